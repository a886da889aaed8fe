#include "sound/backends/FluidSynthBackend.h"
#include "sound/backends/MidiPortClient.h"
#include "sound/backends/RtMidiBackend.h"
#include "sound/backends/SystemMidiBackend.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"
#include "util/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>

using namespace fingrove;

namespace {

// The keys of C major (x32010) as the strum plays it, low string to high.
const std::vector<int> ChordKeys = {13 + 3 + 32, 18 + 2 + 32, 23 + 32, 27 + 1 + 32, 32 + 32};
// The strings the first strum lights on x32010, pass after pass (string 1 is
// the low E, not played).
const std::vector<int> TwoPasses = {2, 3, 4, 5, 6, 2, 3, 4, 5, 6};

// One MIDI port of the system, which the test can unplug and plug in again. It
// is driven from the port's scheduler thread while it plays.
class UnpluggablePort : public MidiPortClient {
public:
    static inline const QString GoneText =
        QStringLiteral("MidiOutAlsa::sendMessage: error sending MIDI message to port.");

    // The port goes away once it has taken `notes` more note-ons.
    void UnplugAfter(int notes)
    {
        std::lock_guard lock(m_mutex);
        m_notesLeft = notes;
    }
    void PlugIn()
    {
        std::lock_guard lock(m_mutex);
        m_plugged = true;
        m_vanishing = false;
        m_notesLeft = -1;
    }
    // The port is listed but gone by the time it is opened.
    void VanishWhenOpened()
    {
        std::lock_guard lock(m_mutex);
        m_vanishing = true;
    }
    // The keys of the note-ons the port took, and of those it was sent while gone.
    std::vector<int> Heard()
    {
        std::lock_guard lock(m_mutex);
        return m_heard;
    }
    std::vector<int> SentWhileGone()
    {
        std::lock_guard lock(m_mutex);
        return m_lost;
    }

    QStringList PortNames() override
    {
        std::lock_guard lock(m_mutex);
        return m_plugged ? QStringList{QStringLiteral("USB MIDI")} : QStringList{};
    }
    MidiResult OpenPort(int index) override
    {
        std::lock_guard lock(m_mutex);
        if (m_vanishing)
            m_plugged = false;
        if (!m_plugged || index != 0)
            return MidiResult::Failure(
                QStringLiteral("MIDI output port %1 is no longer there.").arg(index));
        return MidiResult::Success();
    }
    void ClosePort() override {}
    MidiResult Send(const unsigned char* bytes, std::size_t length) override
    {
        std::lock_guard lock(m_mutex);
        const bool noteOn = length == 3 && (bytes[0] & 0xF0) == 0x90 && bytes[2] > 0;
        if (!m_plugged) {
            if (noteOn)
                m_lost.push_back(bytes[1]);
            return MidiResult::Failure(GoneText);
        }
        if (noteOn) {
            m_heard.push_back(bytes[1]);
            if (m_notesLeft > 0 && --m_notesLeft == 0)
                m_plugged = false;
        }
        return MidiResult::Success();
    }

private:
    std::mutex m_mutex;
    bool m_plugged = true;
    bool m_vanishing = false;
    int m_notesLeft = -1;
    std::vector<int> m_heard;
    std::vector<int> m_lost;
};

// What the user sees of a strum on the neck: the number of each string whose
// mark lights up, in order. After `stopAfter` of them it presses Stop Strum.
class NeckWatcher : public QObject {
public:
    explicit NeckWatcher(MainWindow& window) : m_window(window)
    {
        for (int s = 1; s <= 6; ++s)
            window.StringMark(s)->installEventFilter(this);
    }
    void StopAfter(size_t count) { m_stopAfter = count; }
    std::vector<int> Lit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent)
            return false;
        for (int s = 1; s <= 6; ++s)
            if (watched == m_window.StringMark(s))
                Lit.push_back(s);
        if (Lit.size() == m_stopAfter) {
            // The user's click comes while the player waits between picks.
            QTimer::singleShot(
                0, this, [this] { QTest::mouseClick(m_window.StrumButton(), Qt::LeftButton); });
        }
        return false;
    }

private:
    MainWindow& m_window;
    size_t m_stopAfter = 0;
};

bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 30000)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class SoundDeviceFaults : public ::testing::Test {
protected:
    // The program started on `device`, C major chosen, strumming at the fastest tempo.
    void Start(std::unique_ptr<MidiBackend> device)
    {
        run = std::make_unique<test::AppRun>(settings, std::move(device));
        ASSERT_TRUE(run->Start());
        run->context.MCI().SetPlayer(&run->windows.Player);
        run->window.PressRoot(3);
        run->window.TempoSlider()->setValue(run->window.TempoSlider()->maximum());
        neck = std::make_unique<NeckWatcher>(run->window);
        // What start-up says (the guitar's orientation) is not about sound.
        run->dialogs.Messages.clear();
        ASSERT_TRUE(Sound()->isEnabled());
    }
    MCIClass& Engine() { return run->context.MCI(); }
    QPushButton* Sound() { return run->window.SoundButton(); }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A strum of two passes, stopped by the user; what the neck showed.
    std::vector<int> StrumTwoPasses()
    {
        neck->Lit.clear();
        neck->StopAfter(TwoPasses.size());
        Click(run->window.StrumButton());
        EXPECT_TRUE(WaitFor([this] { return !Engine().MIDIToggle; }));
        EXPECT_EQ(run->window.StrumButton()->text(), run->context.UiText(TextId::StrumButtonStart));
        return neck->Lit;
    }
    // The string marks still lit on the neck.
    std::vector<int> LitMarks()
    {
        std::vector<int> lit;
        for (int s = 1; s <= 6; ++s)
            if (!run->window.StringMark(s)->isHidden())
                lit.push_back(s);
        return lit;
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& message : run->dialogs.Messages)
            texts << message.Text;
        return texts;
    }

    test::TempDir scratch;
    QString settings = scratch.Path(QStringLiteral("fingrove.ini"));
    std::unique_ptr<test::AppRun> run;
    std::unique_ptr<NeckWatcher> neck;
};

// The root mean square of raw 16-bit samples.
// The loudness of the loudest 50 ms of a 16-bit stereo recording at 44.1 kHz
// (RMS, full scale 1): how long the output ran silent around the notes, which
// depends on how busy the machine was, does not count.
double Loudness(const QByteArray& raw)
{
    const auto count = static_cast<size_t>(raw.size()) / 2;
    constexpr size_t Window = 44100 / 20 * 2;
    double loudest = 0;
    for (size_t start = 0; start < count; start += Window / 2) {
        const size_t end = std::min(count, start + Window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) {
            int16_t sample = 0;
            std::memcpy(&sample, raw.constData() + 2 * i, 2);
            sum += static_cast<double>(sample) * sample;
        }
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(end - start)) / 32768.0);
    }
    return loudest;
}

} // namespace

TEST_F(SoundDeviceFaults, APortUnpluggedMidStrumIsReportedOnceAndTheStrumGoesOnSilently)
{
    SettingsStore(settings).SaveNumber(QStringLiteral("MIDI"), QStringLiteral("Device"), 0);
    auto owned = std::make_unique<UnpluggablePort>();
    UnpluggablePort& port = *owned;
    ASSERT_NO_FATAL_FAILURE(Start(
        std::make_unique<SystemMidiBackend>(std::make_unique<test::RecordingBackend>(),
                                            std::make_unique<RtMidiBackend>(std::move(owned)))));
    ASSERT_TRUE(Engine().MIDIError.isEmpty()) << Engine().MIDIError.toStdString();

    // How the strum looks with MIDI switched off.
    Click(Sound());
    ASSERT_FALSE(Sound()->isChecked());
    const std::vector<int> silent = StrumTwoPasses();
    EXPECT_EQ(silent, TwoPasses);
    EXPECT_TRUE(LitMarks().empty());
    Click(Sound());
    ASSERT_TRUE(Engine().MIDIError.isEmpty()) << Engine().MIDIError.toStdString();
    EXPECT_TRUE(port.Heard().empty());

    // The port goes away after the second note of the strum.
    port.UnplugAfter(2);
    EXPECT_EQ(StrumTwoPasses(), silent);
    EXPECT_EQ(Messages(), QStringList{UnpluggablePort::GoneText});
    EXPECT_EQ(Engine().MIDIError, UnpluggablePort::GoneText);
    // The sound toggle and the menu show the sound gone.
    EXPECT_FALSE(Sound()->isChecked());
    EXPECT_EQ(run->window.Menus().SoundMenuEntry()->text(),
              run->context.UiText(TextId::MenuMidiOn));
    EXPECT_EQ(port.Heard(), std::vector<int>(ChordKeys.begin(), ChordKeys.begin() + 2));
    // What was already queued of the first pass was lost; the second pass,
    // played with the error known, sent nothing.
    EXPECT_EQ(port.SentWhileGone(), std::vector<int>(ChordKeys.begin() + 2, ChordKeys.end()));

    // Plugged in again and switched on with one click: the next strum sounds the chord.
    port.PlugIn();
    Click(Sound());
    ASSERT_TRUE(Sound()->isChecked());
    EXPECT_EQ(run->window.Menus().SoundMenuEntry()->text(),
              run->context.UiText(TextId::MenuMidiOff));
    ASSERT_TRUE(Engine().MIDIError.isEmpty()) << Engine().MIDIError.toStdString();
    EXPECT_EQ(StrumTwoPasses(), silent);
    std::vector<int> expected(ChordKeys.begin(), ChordKeys.begin() + 2);
    for (int pass = 0; pass < 2; ++pass)
        expected.insert(expected.end(), ChordKeys.begin(), ChordKeys.end());
    EXPECT_EQ(port.Heard(), expected);
    EXPECT_EQ(Messages().size(), 1);
    // Stopped with sound on, the neck shows no string sounding, as without sound.
    EXPECT_TRUE(LitMarks().empty()) << LitMarks().size();
}

// The stored port is listed at start-up but gone when it is opened: the
// program starts silent with the sound toggle off, and one click brings the
// sound back once the port is there again.
TEST_F(SoundDeviceFaults, APortVanishingAsItIsOpenedAtStartUpLeavesTheProgramSilentUntilSwitchedOn)
{
    SettingsStore(settings).SaveNumber(QStringLiteral("MIDI"), QStringLiteral("Device"), 0);
    auto owned = std::make_unique<UnpluggablePort>();
    UnpluggablePort& port = *owned;
    port.VanishWhenOpened();
    ASSERT_NO_FATAL_FAILURE(Start(
        std::make_unique<SystemMidiBackend>(std::make_unique<test::RecordingBackend>(),
                                            std::make_unique<RtMidiBackend>(std::move(owned)))));
    EXPECT_EQ(Engine().MIDIError, QStringLiteral("MIDI output port 0 is no longer there."));
    EXPECT_FALSE(Sound()->isChecked());
    EXPECT_EQ(StrumTwoPasses(), TwoPasses);
    EXPECT_TRUE(port.Heard().empty());

    port.PlugIn();
    Click(Sound());
    ASSERT_TRUE(Engine().MIDIError.isEmpty()) << Engine().MIDIError.toStdString();
    EXPECT_EQ(StrumTwoPasses(), TwoPasses);
    std::vector<int> expected;
    for (int pass = 0; pass < 2; ++pass)
        expected.insert(expected.end(), ChordKeys.begin(), ChordKeys.end());
    EXPECT_EQ(port.Heard(), expected);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SoundDeviceFaults, TheBuiltInSynthesizerWithoutSoundOutputOrSoundFontSaysWhyAndComesBack)
{
    const QString soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    ASSERT_TRUE(QFile::exists(soundFont));
    const struct Case {
        const char* fault;
        bool soundFontMissing;
        // Part of the reason the user is given.
        QString reason;
    } cases[] = {
        {"no sound output", false, QStringLiteral("found no sound output (tried file)")},
        {"no SoundFont", true, QStringLiteral("has no SoundFont")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        test::TempDir folder;
        const QString output = folder.Path(QStringLiteral("sound"));
        FluidSynthBackend::Options options;
        options.AudioDrivers = {QStringLiteral("file")};
        options.AudioFile = output + QStringLiteral("/out.raw");
        options.SoundFont = c.soundFontMissing ? folder.Path(QStringLiteral("GM.sf2")) : soundFont;
        if (c.soundFontMissing) {
            ASSERT_TRUE(QDir().mkpath(output));
        }
        ASSERT_NO_FATAL_FAILURE(
            Start(std::make_unique<SystemMidiBackend>(std::make_unique<FluidSynthBackend>(options),
                                                      std::make_unique<test::RecordingBackend>())));

        // The program starts silent, MIDI shown off, and strums on the neck.
        EXPECT_TRUE(Engine().MIDIError.contains(c.reason)) << Engine().MIDIError.toStdString();
        EXPECT_FALSE(Sound()->isChecked());
        EXPECT_EQ(StrumTwoPasses(), TwoPasses);
        EXPECT_TRUE(Messages().isEmpty());

        // Switching MIDI on while the fault lasts says why it stays off, once.
        Click(Sound());
        EXPECT_FALSE(Sound()->isChecked());
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains(c.reason)) << Messages()[0].toStdString();

        // Mended, switched on: the strum sounds.
        if (c.soundFontMissing) {
            ASSERT_TRUE(QFile::copy(soundFont, options.SoundFont));
        } else {
            ASSERT_TRUE(QDir().mkpath(output));
        }
        Click(Sound());
        ASSERT_TRUE(Sound()->isChecked());
        ASSERT_TRUE(Engine().MIDIError.isEmpty()) << Engine().MIDIError.toStdString();
        EXPECT_EQ(StrumTwoPasses(), TwoPasses);
        EXPECT_EQ(Messages().size(), 1);

        // The synthesizer's sound output is complete once it has closed.
        neck.reset();
        run.reset();
        QFile written(options.AudioFile);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_GT(Loudness(written.readAll()), 0.001);
    }
}
