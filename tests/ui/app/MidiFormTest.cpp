// The test's mouse goes through the window system, as a real one does, so that
// the control under it gets the enter and move events.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/MidiForm.h"
#include "app/MidiPlaybackControls.h"
#include "app/MidiTargetPage.h"
#include "midifile/MidiFileReader.h"
#include "midifile/MidiStatus.h"
#include "sequence/SequenceClass.h"
#include "sequence/ui/SequencerGrid.h"
#include "sequence/ui/StoredChordDrag.h"
#include "tasks/Sequencer.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace fingrove;
using test::FindNamed;

namespace {

// Root button indices pressed in SetUp in this order, each followed by Store.
constexpr int RootC = 3;
constexpr int RootG = 10;

// A channel message of the instrument track: status, key or program, and its
// time in ticks.
struct Played {
    // Status byte with the channel in its low four bits: 0xCC is a program change on channel index
    // 12.
    int Status;
    int Data1;
    int Data2;
    long Time;
    // The defaulted equality lets EXPECT_EQ compare single events and whole vectors of them.
    friend bool operator==(const Played&, const Played&) = default;
};

// The sequencer holding C and G major, stored from the Standard chords task
// and dropped on cells 1 and 2, ready to be exported.
class MidiFormRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        for (int root : {RootC, RootG}) {
            run.window.PressRoot(root);
            FindNamed<QPushButton>(run.window, QStringLiteral("Saver"))->click();
        }
        QTabBar* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
        // A real mouse click on the centre of tab 4, so the sequencer starts the way a user
        // reaches it.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        auto* sequencer = dynamic_cast<Sequencer*>(run.context.Run.CurrentTask);
        ASSERT_NE(sequencer, nullptr);
        // Bank index p - 1 goes to cell p, bank 0 to cell 1 and bank 1 to cell 2, which makes Last
        // equal 2.
        for (int p = 1; p <= 2; ++p)
            Drop(sequencer->Grid(), p - 1, p);
        ASSERT_EQ(run.context.Sequence().Last, 2);
        run.dialogs.Messages.clear();
    }

    static void Drop(SequencerGrid& grid, int bankIndex, int p)
    {
        // The mime data is owned here and only lent to the three events, which are all sent and
        // handled before it is freed.
        std::unique_ptr<QMimeData> data(StoredChordDrag::Make(bankIndex));
        const QPoint at = grid.CellArea(p).center();
        // Enter, move and drop go to the viewport in the order a real drag delivers them, all at
        // the cell's centre.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid.viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid.viewport(), &drop);
    }

    // The window writing to `name` in the user's folder, on the screen.
    std::unique_ptr<MidiForm> Open(const QString& name = QStringLiteral("Song.mid"))
    {
        // Built directly with its target path, so unlike Export no file question is asked first.
        auto form =
            std::make_unique<MidiForm>(run.context, run.window, run.windows.Player, Path(name));
        form->show();
        // Mouse events need the window exposed; the pointer then starts inside the form at (1, 1).
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseMove(form.get(), QPoint(1, 1));
        return form;
    }
    QString Path(const QString& name) const { return run.run.user.Path(name); }

    template <typename T = QWidget>
    static T* Find(const QWidget& form, const char* name)
    {
        T* control = form.findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, so a missing control is recorded and null goes back to the
        // caller.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static void Click(const QWidget& form, const char* name)
    {
        QTest::mouseClick(Find(form, name), Qt::LeftButton);
    }
    static void ShowTab(const QWidget& form, int tab)
    {
        QTabBar* bar = Find<QTabWidget>(form, "SSTab1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    // Replaces what a box holds by typing, then presses Enter.
    static void Type(QLineEdit* box, const QString& text)
    {
        // Ctrl+A then Backspace empties the box whatever it held, and Return commits the text so
        // the form can put it right.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QLineEdit* Box(const QWidget& form, const char* name)
    {
        // Editable combo boxes are typed into through their line edit; any other name must be a
        // plain line edit.
        if (auto* combo = form.findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->lineEdit();
        return Find<QLineEdit>(form, name);
    }

    static MidiFileReader Read(const QString& path)
    {
        MidiFileReader reader;
        // A failed read reports the reader's error text, and the reader is returned either way.
        EXPECT_TRUE(reader.ReadFile(path)) << reader.Error().toStdString();
        return reader;
    }
    static long TempoOf(const MidiFileReader& file)
    {
        // Track 0 holds the meta events; value(0) gives an empty track when the file has none, and
        // the result is then -1.
        for (const MidiFileEvent& e : file.Tracks().value(0).Events) {
            // A tempo is three big-endian bytes of microseconds per quarter: 0x07, 0xA1, 0x20 make
            // 7·65536 + 161·256 + 32 = 500000.
            if (e.IsMeta() && e.Data1 == MidiStatus::MetaTempo && e.Data.size() == 3)
                return (uint8_t(e.Data[0]) << 16) | (uint8_t(e.Data[1]) << 8) | uint8_t(e.Data[2]);
        }
        return -1;
    }
    static int NumeratorOf(const MidiFileReader& file)
    {
        for (const MidiFileEvent& e : file.Tracks().value(0).Events) {
            // The first of the four time-signature bytes is the numerator, 4 for 4/4.
            if (e.IsMeta() && e.Data1 == MidiStatus::MetaTimeSignature && e.Data.size() == 4)
                return uint8_t(e.Data[0]);
        }
        return -1;
    }
    // The channel messages of the instrument track.
    static std::vector<Played> ChannelEvents(const MidiFileReader& file)
    {
        std::vector<Played> played;
        // Track 2 is the instrument track; meta events are left out so only channel messages
        // remain.
        for (const MidiFileEvent& e : file.Tracks().value(2).Events) {
            if (!e.IsMeta())
                played.push_back({e.Status, e.Data1, e.Data2, static_cast<long>(e.Time)});
        }
        return played;
    }
    bool MainWindowEnabled() const
    {
        // The tab bar serves as the sign: it is disabled while the form is open and enabled again
        // after it closes.
        return FindNamed(run.window, QStringLiteral("SSTab1"))->isEnabled();
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

TEST_F(MidiFormRun, TheFileMenuExportWritesTheSequenceAtTheDefaultTiming)
{
    const QString path = Path(QStringLiteral("Blues.mid"));
    // The queued answer to the save-file question Export asks before the form opens.
    run.dialogs.Files.append(path);
    // What the user sees while the window is open, then OK.
    bool seen = false;
    // Export shows the form modally, so this timer fires inside its event loop; the checks read
    // the form as it opened, then OK ends the loop.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<MidiForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Export Midi"));
        EXPECT_EQ(Find<QTabWidget>(*form, "SSTab1")->currentIndex(), 2); // "Target output"
        EXPECT_EQ(run.context.Run.DialogOpen, -1);
        EXPECT_EQ(run.context.Run.MidiFileWindowOpen, -1);
        EXPECT_TRUE(run.context.MCI().Mode.MidiFile);
        EXPECT_FALSE(MainWindowEnabled());
        EXPECT_TRUE(Find<QRadioButton>(*form, "Option1")->isChecked());
        // The selection is the whole sequence: there is no other to choose.
        EXPECT_FALSE(Find<QRadioButton>(*form, "Option2")->isEnabled());
        // Ticks per quarter 500 and tempo 500000 are the default timing that Check1 marks.
        EXPECT_EQ(Box(*form, "Combo2")->text(), QStringLiteral("500"));
        EXPECT_EQ(Box(*form, "Text1")->text(), QStringLiteral("500000"));
        EXPECT_TRUE(Find<QCheckBox>(*form, "Check1")->isChecked());
        EXPECT_EQ(Find<QComboBox>(*form, "Combo3")->currentText(),
                  QStringLiteral("25-Acoustic Guitar (steel)"));
        EXPECT_EQ(Find<QComboBox>(*form, "Combo4")->currentText(), QStringLiteral("13"));
        EXPECT_EQ(Find<QComboBox>(*form, "Combo5")->currentText(), QStringLiteral("4/4"));
        // Two chords of one bar each: 32 sixteenths.
        EXPECT_EQ(Find<QLabel>(*form, "TargetLabel")->text(), QStringLiteral("32"));
        Click(*form, "OK");
    });
    MidiForm::Export(run.context, run.window, run.windows.Player);
    ASSERT_TRUE(seen);

    ASSERT_EQ(run.dialogs.FileRequests.size(), 1);
    const FileDialogRequest& asked = run.dialogs.FileRequests[0];
    EXPECT_EQ(asked.Title, QStringLiteral("Export as Midi File"));
    EXPECT_FALSE(asked.Open);
    EXPECT_EQ(asked.Filter, QStringLiteral("MIDI(*.mid)|*.mid"));
    EXPECT_EQ(asked.StartFolder, run.context.Folder.UserDir());
    EXPECT_EQ(asked.SuggestedName, QStringLiteral("Untitled.mid"));

    const MidiFileReader file = Read(path);
    EXPECT_EQ(file.Format(), 1);
    ASSERT_EQ(file.Tracks().size(), 3);
    // At 500 ticks and 500000 microseconds per quarter, one tick lasts a millisecond and a 4/4 bar
    // takes 2000 ticks.
    EXPECT_EQ(file.Division(), MidiFileDivision::Metrical(500));
    EXPECT_EQ(TempoOf(file), 500000);
    EXPECT_EQ(NumeratorOf(file), 4);
    const std::vector<Played> played = ChannelEvents(file);
    ASSERT_GE(played.size(), 4u);
    // Program 25 and centre pan on channel 13, then the strings of both chords.
    EXPECT_EQ(played[0], (Played{0xCC, 25, 0, 0}));
    EXPECT_EQ(played[1], (Played{0xBC, 10, 64, 0}));
    // Every string that sounds is stopped again (a note-on of velocity 0 ends
    // a note too).
    std::map<int, int> sounding;
    long last = 0;
    for (size_t i = 2; i < played.size(); ++i) {
        const Played& p = played[i];
        ASSERT_TRUE(p.Status == 0x9C || p.Status == 0x8C) << p.Status;
        // A note-on with velocity above 0 adds one to its key; a note-off, or a note-on of
        // velocity 0, takes one away. A count below 0 means a stop with no matching start.
        sounding[p.Data1] += p.Status == 0x9C && p.Data2 > 0 ? 1 : -1;
        EXPECT_GE(sounding[p.Data1], 0) << "key " << p.Data1 << " at " << p.Time;
        last = p.Time;
    }
    for (const auto& [key, count] : sounding)
        EXPECT_EQ(count, 0) << "key " << key;
    // The notes reach into the second bar and end as it closes (the first
    // pick sounds a few ticks after its beat).
    EXPECT_GT(last, 2000);
    EXPECT_LT(last, 4100);

    // Closing sets both open flags back to 0 and leaves MIDI-file mode.
    EXPECT_EQ(run.context.Run.DialogOpen, 0);
    EXPECT_EQ(run.context.Run.MidiFileWindowOpen, 0);
    EXPECT_FALSE(run.context.MCI().Mode.MidiFile);
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(MidiFormRun, CancellingTheFileQuestionOrTheWindowWritesNothing)
{
    // No name chosen: no window.
    bool opened = false;
    // Records whether a modal window is up when the timer fires; with no file queued the question
    // gets no name.
    QTimer::singleShot(0, [&] { opened = QApplication::activeModalWidget() != nullptr; });
    MidiForm::Export(run.context, run.window, run.windows.Player);
    // Lets the timer fire after Export has returned, when a form left open would still be the
    // modal window.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(run.dialogs.FileRequests.size(), 1);

    // A name chosen, the window cancelled.
    const QString path = Path(QStringLiteral("Cancelled.mid"));
    run.dialogs.Files.append(path);
    QTimer::singleShot(0, [] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        Click(*form, "Cancel");
    });
    MidiForm::Export(run.context, run.window, run.windows.Player);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(MidiFormRun, TypedValuesArePutRightAndTheFileTakesThem)
{
    // Each row types into one box and gives the text it must show after Enter. Empty, non-numeric
    // and out-of-range entries are replaced; valid ones stay.
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Text1", "0", "240000"},      {"Text1", "", "240000"},         {"Text1", "abc", "240000"},
        {"Text1", "123456", "123456"}, {"Text1", "8388608", "2000000"}, {"Combo2", "40000", "500"},
        {"Combo2", "0", "1"},          {"Combo2", "x", "500"},          {"Combo2", "768", "768"},
        {"Text2", "0", "4"},           {"Text2", "40", "32"},
    };
    auto form = Open(QStringLiteral("Typed.mid"));
    ShowTab(*form, 0);
    for (const auto& c : cases) {
        // Text2 lies on tab 2; every earlier row is on tab 0.
        if (QString::fromLatin1(c.box) == QStringLiteral("Text2"))
            ShowTab(*form, 2);
        QLineEdit* box = Box(*form, c.box);
        Type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.box << " typed " << c.typed;
    }
    // Typing into the timing leaves the default timing.
    EXPECT_FALSE(Find<QCheckBox>(*form, "Check1")->isChecked());
    // 768 ticks a quarter: the same two bars are 2000 x 768 / 500 x 4 / 768 = 16 x 2.
    EXPECT_EQ(Find<QLabel>(*form, "TargetLabel")->text(), QStringLiteral("21"));

    Click(*form, "OK");
    const MidiFileReader file = Read(Path(QStringLiteral("Typed.mid")));
    // The file carries the last value each box kept: tempo 2000000 from the capped 8388608,
    // numerator 32 from 40, and 768 ticks.
    EXPECT_EQ(TempoOf(file), 2000000);
    EXPECT_EQ(NumeratorOf(file), 32);
    EXPECT_EQ(file.Division(), MidiFileDivision::Metrical(768));
}

TEST_F(MidiFormRun, FrameTimingCutsTicksPerFrameTo255AndShowsSeconds)
{
    auto form = Open(QStringLiteral("Frames.mid"));
    ShowTab(*form, 0);
    auto* formats = Find<QComboBox>(*form, "Combo1");
    // Three Down presses from the default entry land on the 25-frame format; the ASSERT confirms
    // the list order.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(formats, Qt::Key_Down);
    ASSERT_EQ(formats->currentText(), QStringLiteral("25 frames per sec"));
    EXPECT_EQ(Find<QGroupBox>(*form, "TimingFrame")->title(),
              run.context.UiText(TextId::TicksPerFrame));
    EXPECT_EQ(Find<QGroupBox>(*form, "TargetFrame")->title(),
              run.context.UiText(TextId::TargetSeconds));
    // In frame timing the ticks box holds ticks per frame, 40 on switching.
    EXPECT_EQ(Box(*form, "Combo2")->text(), QStringLiteral("40"));

    // A frame division keeps ticks per frame in one byte, so 300 is cut to 255.
    Type(Box(*form, "Combo2"), QStringLiteral("300"));
    EXPECT_EQ(Box(*form, "Combo2")->text(), QStringLiteral("255"));
    // A length in seconds with one decimal.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$"))
                    .match(Find<QLabel>(*form, "TargetLabel")->text())
                    .hasMatch())
        << Find<QLabel>(*form, "TargetLabel")->text().toStdString();

    Click(*form, "OK");
    // Written as SMPTE timing: 25 frames per second, 255 ticks each.
    EXPECT_EQ(Read(Path(QStringLiteral("Frames.mid"))).Division(),
              MidiFileDivision::SmpteFrames(25, 255));
}

TEST_F(MidiFormRun, AFileThatCannotBeWrittenIsReportedOnceAndTheWindowStaysOpen)
{
    // A folder that is a file: nothing can be written below it.
    const QString blocker = run.run.user.Write(QStringLiteral("NotAFolder"), "x");
    auto form = std::make_unique<MidiForm>(run.context, run.window, run.windows.Player,
                                           blocker + QStringLiteral("/Song.mid"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Click(*form, "OK");
    // A single error naming the file. The form stays open with DialogOpen still -1, so the user
    // can retry or cancel.
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Title, QStringLiteral("Error"));
    EXPECT_TRUE(run.dialogs.Messages[0].Text.contains(QStringLiteral("Song.mid")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(run.context.Run.DialogOpen, -1);
    Click(*form, "Cancel");
    // Cancel adds no second message and gives the main window back.
    EXPECT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(MidiFormRun, EveryWayOfClosingLeavesTheEngineOnChannel13AndTheMainWindowEnabled)
{
    // Each row closes the form one way; all three must restore the same engine and window state.
    const struct {
        const char* name;
        std::function<void(MidiForm&)> close;
    } cases[] = {
        {"Cancel", [](MidiForm& form) { Click(form, "Cancel"); }},
        {"OK", [](MidiForm& form) { Click(form, "OK"); }},
        {"Escape", [](MidiForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        auto form = Open(QString::fromLatin1(c.name) + QStringLiteral(".mid"));
        ShowTab(*form, 1);
        auto* channels = Find<QComboBox>(*form, "Combo4");
        // End picks the last channel, 16. The engine follows at once with index 15, and closing
        // puts it back to 12.
        QTest::keyClick(channels, Qt::Key_End);
        ASSERT_EQ(channels->currentText(), QStringLiteral("16")) << c.name;
        EXPECT_EQ(run.context.MCI().Channel, 15) << c.name;
        c.close(*form);
        EXPECT_FALSE(form->isVisible()) << c.name;
        EXPECT_EQ(run.context.MCI().Channel, 12) << c.name;
        EXPECT_TRUE(MainWindowEnabled()) << c.name;
        EXPECT_EQ(run.context.Run.DialogOpen, 0) << c.name;
        EXPECT_EQ(run.context.Run.MidiFileWindowOpen, 0) << c.name;
        EXPECT_FALSE(run.context.MCI().Mode.MidiFile) << c.name;
    }
    // The file OK wrote plays on the channel chosen.
    const std::vector<Played> played = ChannelEvents(Read(Path(QStringLiteral("OK.mid"))));
    ASSERT_FALSE(played.empty());
    // Every status byte has 15, the index of channel 16, in its low nibble.
    for (const Played& p : played)
        EXPECT_EQ(p.Status & 0x0F, 15);
}

TEST_F(MidiFormRun, PlayQueuesTheFileFromThePositionChosenAndStopsAtItsEnd)
{
    auto form = Open();
    ShowTab(*form, 2);
    Click(*form, "OK"); // writes the default file, to compare with
    const std::vector<Played> file = ChannelEvents(Read(Path(QStringLiteral("Song.mid"))));
    // Opened again on the same file, so playback can be compared with what OK wrote.
    form = Open();
    ShowTab(*form, 2);

    // Halfway along: the notes of the second bar.
    auto* position = Find<QSlider>(*form, "PositionSlider");
    // PageUp moves by pageStep, so PositionMaximum / 2 / pageStep presses reach half; the ASSERT
    // catches a remainder.
    for (int i = 0; i < MidiTargetPage::PositionMaximum / 2 / position->pageStep(); ++i)
        QTest::keyClick(position, Qt::Key_PageUp);
    ASSERT_EQ(position->value(), MidiTargetPage::PositionMaximum / 2);
    // Log entries before this index came from earlier steps and are skipped.
    const size_t before = run.world.Backend->Log.size();
    Click(*form, "PlayButton");
    EXPECT_TRUE(Find<QPushButton>(*form, "PlayButton")->isChecked());
    EXPECT_TRUE(Find<QPushButton>(*form, "PauseButton")->isEnabled());
    run.world.Run(5000);

    std::vector<Played> heard;
    for (size_t i = before; i < run.world.Backend->Log.size(); ++i) {
        const auto& sent = run.world.Backend->Log[i];
        // Only queued messages count, and their time is read as -Tag to match the file's ticks.
        if (sent.Queued)
            heard.push_back(
                {sent.Message.Status, sent.Message.Data1, sent.Message.Data2, -sent.Tag});
    }
    std::vector<Played> expected;
    for (const Played& p : file) {
        // Masking with 0xE0 matches both 0x8_ note-offs and 0x9_ note-ons. Other messages are
        // expected whatever the start, while notes before tick 2000, half of the default two bars,
        // are skipped.
        const bool note = (p.Status & 0xE0) == 0x80;
        if (!note || p.Time >= 2000)
            expected.push_back(p);
    }
    EXPECT_EQ(heard, expected);
    // The engine's stage ends at the file's last event time.
    EXPECT_EQ(std::labs(run.context.MCI().Stage), file.back().Time);

    // The position timer sees the end and presses Stop.
    auto* play = Find<QPushButton>(*form, "PlayButton");
    // Allows ten position periods for the timer to see the end and release Play.
    EXPECT_TRUE(QTest::qWaitFor([play] { return !play->isChecked(); },
                                MidiPlaybackControls::PositionPeriod * 10));
    EXPECT_FALSE(Find<QPushButton>(*form, "PauseButton")->isEnabled());
    EXPECT_FALSE(run.world.Backend->IsOpen());
    // The slider goes back to where playback started, not to the end.
    EXPECT_EQ(position->value(), MidiTargetPage::PositionMaximum / 2);
    Click(*form, "Cancel");
}

TEST_F(MidiFormRun, TheTimingTempoAndSignatureFramesExplainThemselvesInTheMessageBox)
{
    // Each row hovers over one control of one tab and names the hint the main window's tutorial
    // box must then show; hovering a page itself clears the box.
    const struct {
        int tab;
        const char* control;
        double across; // how far along the control the mouse stands, 0 to 1
        int text;      // 0: the box is cleared
    } cases[] = {
        {0, "Combo1", 0.5, TextId::TimingFormatHint},
        {0, "Combo2", 0.5, TextId::TicksAndClockHint},
        {0, "TimingFrame", 0.98, TextId::TicksAndClockHint},
        {0, "Text1", 0.5, TextId::TempoHint},
        {0, "TempoFrame", 0.02, TextId::TempoHint},
        {0, "TimingPage", -1, 0},
        {2, "Combo5", 0.5, TextId::TimeSignatureHint},
        {2, "Text2", 0.5, TextId::TimeSignatureHint},
        {2, "TargetPage", -1, 0},
    };
    auto form = Open();
    // The mouse comes from the main window below, as a user's does, whatever
    // window stood here before.
    QTest::mouseMove(&run.window, run.window.rect().bottomRight() - QPoint(2, 2));
    // Starts at -1 so the first row always shows its tab.
    int tab = -1;
    for (const auto& c : cases) {
        if (c.tab != tab) {
            tab = c.tab;
            ShowTab(*form, tab);
        }
        QWidget* control = Find(*form, c.control);
        QPoint at(static_cast<int>(control->width() * c.across), control->height() / 2);
        // A negative fraction selects the page itself: a corner spot with no child, so the page
        // rather than a control is under the mouse.
        if (c.across < 0) {
            // A spot of the page with nothing on it.
            at = QPoint(control->width() - 4, control->height() - 4);
            ASSERT_EQ(control->childAt(at), nullptr) << c.control;
        }
        // Putting "-" in the box first means a hint left over from the previous row cannot pass
        // the check.
        run.window.ShowTutorialText(QStringLiteral("-"));
        // Leaving to the form's corner before each target makes the control get a fresh enter
        // event.
        QTest::mouseMove(form.get(), QPoint(1, 1));
        QTest::mouseMove(control, at);
        EXPECT_EQ(run.window.TutorialText(), c.text ? run.context.UiText(c.text) : QString())
            << c.control;
    }
    // reject closes the form without OK, so no file is written.
    form->reject();
}

} // namespace
