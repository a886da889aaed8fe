// The test's mouse goes through the window system, as a real one does, so that
// the window under it gets the enter and move events, not whichever window the
// cursor happens to be tracked in.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/MidiSetupWindow.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class MidiSetupRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    MCIClass& Engine() { return run.context.MCI(); }
    template <typename T = QWidget>
    T* Find(MidiSetupWindow& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    // The window on the screen, on the accompaniment page or the guitar page.
    void Open(MidiSetupWindow& window, bool jazz)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The mouse comes in over the window's corner, where nothing stands.
        QTest::mouseMove(&window, QPoint(1, 1));
        QTest::mouseClick(Find(window, jazz ? "JazzOption" : "GuitarOption"), Qt::LeftButton);
        ASSERT_EQ(Engine().Jazz.JazzOnly, jazz);
    }
    // The label that reads `text`, as the user finds it.
    static QLabel* LabelReading(const QWidget& window, const QString& text)
    {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

// Drags a slider's handle with the mouse to `x` along the slider.
void DragSlider(QSlider* slider, int x)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_All;
    const QPoint handle =
        slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    const QPoint end(x, handle.y());
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    QMouseEvent drag(QEvent::MouseMove, QPointF(end), slider->mapToGlobal(QPointF(end)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &drag);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, end);
}

// A point of `panel` with none of its controls under it.
QPoint FreeSpot(const QWidget* panel)
{
    for (int y = 1; y < panel->height(); y += 2) {
        for (int x = 1; x < panel->width(); x += 2) {
            if (!panel->childAt(x, y))
                return {x, y};
        }
    }
    return {-1, -1};
}

} // namespace

TEST_F(MidiSetupRun, TheGuitarPageListsTheInstrumentsAndHoldingOneSoundsIt)
{
    MidiSetupWindow window(run.context, run.window);
    auto* tree = Find<QTreeWidget>(window, "Outline1");
    // The sixteen guitars and basses, every other program under the last of them.
    ASSERT_EQ(tree->topLevelItemCount(), 16);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Acoustic Guitar (steel)"));
    EXPECT_EQ(tree->topLevelItem(15)->childCount(), 127 - 16);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1)); // the guitar in use, program 25

    const size_t before = run.SentCount();
    QTreeWidgetItem* nylon = tree->topLevelItem(0);
    emit tree->itemPressed(nylon, 0);
    EXPECT_EQ(Engine().Sound.InstrumentType, 24);
    EXPECT_EQ(run.SentNotes(before), (std::vector<int>{48, 64, 67}));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
    EXPECT_EQ(run.SentNotes(before), (std::vector<int>{48, 64, 67, -48, -64, -67}));

    // OK keeps the new guitar in the settings, at its list position.
    window.Ok();
    EXPECT_EQ(
        run.context.Settings.GetNumber(QStringLiteral("MIDI"), QStringLiteral("Instrument"), 0),
        24);
    EXPECT_EQ(run.context.Settings.GetNumber(QStringLiteral("MIDI"),
                                             QStringLiteral("InstrumentIndex"), 0),
              1);
}

TEST_F(MidiSetupRun, TheAccompanimentPageChangesTheRhythmsAndCancelPutsThemBack)
{
    MidiSetupWindow window(run.context, run.window);
    window.ShowJazzPage(true);
    EXPECT_TRUE(Engine().Jazz.JazzOnly);

    // Six slots a bar: the masks of the 6/4 set; up again: the 4/4 set.
    auto* slotArrows = Find<QSpinBox>(window, "SlotArrows");
    slotArrows->stepBy(-1);
    EXPECT_EQ(Engine().Jazz.NumberNotes, 6);
    EXPECT_EQ(Engine().Jazz.NoteMask, (std::array<int32_t, 4>{1, 21, 13, 29}));
    auto* grid = Find<QTableWidget>(window, "Grid1");
    EXPECT_EQ(grid->columnCount(), 6);
    slotArrows->stepBy(-1); // already 6: nothing
    EXPECT_EQ(Engine().Jazz.NumberNotes, 6);
    // A click on a cell of the first rhythm adds that slot.
    emit grid->cellClicked(0, 3);
    EXPECT_EQ(Engine().Jazz.NoteMask[0], 1 + 8);

    // The octave goes two octaves either way, no further.
    auto* octave = Find<QSpinBox>(window, "OctaveArrows");
    for (int i = 0; i < 3; ++i)
        octave->stepBy(1);
    EXPECT_EQ(Engine().Jazz.JazzOctave, 24);

    // Right of the middle the guitar gets softer.
    Find<QSlider>(window, "Balance")->setValue(254 - 64);
    EXPECT_FLOAT_EQ(Engine().Sound.GuitarVol, 64 / 127.0f);
    EXPECT_EQ(Engine().Sound.JazzVol, 127);

    // Holding an instrument plays the accompaniment alone on it; letting go ends it.
    auto* tree = Find<QTreeWidget>(window, "Outline1");
    // Under the last guitar: programs 1..23, then 40 on.
    QTreeWidgetItem* strings = tree->topLevelItem(15)->child(23 + 49 - 40);
    ASSERT_EQ(strings->text(0), QStringLiteral("String Ensemble 2"));
    Engine().SetPlayer(&run.windows.Player); // the program's own player
    const size_t queuedBefore = run.world.Backend->QueuedLog().size();
    emit tree->itemPressed(strings, 0);
    EXPECT_EQ(Engine().Sound.JazzInstrType, 49);
    EXPECT_TRUE(Engine().MIDIToggle);
    run.world.Run(100);
    EXPECT_GT(run.world.Backend->QueuedLog().size(), queuedBefore);
    for (const auto& sent : run.world.Backend->QueuedLog())
        EXPECT_EQ(sent.Message.Channel(), Engine().Channel - 1); // the accompaniment's
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
    EXPECT_FALSE(Engine().MIDIToggle);
    EXPECT_FALSE(run.world.Backend->IsOpen());

    window.reject();
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("SSTab1"))->isEnabled());
    EXPECT_EQ(Engine().Sound.JazzInstrType, 50);
    EXPECT_EQ(Engine().Jazz.NumberNotes, 8);
    EXPECT_EQ(Engine().Jazz.NoteMask, (std::array<int32_t, 4>{17, 25, 85, 49}));
    EXPECT_EQ(Engine().Jazz.JazzOctave, 0);
    EXPECT_FLOAT_EQ(Engine().Sound.GuitarVol, 1.0f);
    EXPECT_FALSE(Engine().Jazz.JazzOnly);
    EXPECT_TRUE(run.context.Run.MIDIJazzSelected);
    EXPECT_EQ(run.context.Run.DialogOpen, 0);
}

TEST_F(MidiSetupRun, TheBalanceSliderFavoursTheSoundNamedAtTheEndItIsMovedTo)
{
    const struct {
        int label; // the end label the handle is dragged to
        bool guitarSofter;
    } cases[] = {{TextId::JazzSound, true}, {TextId::GuitarSound, false}};
    for (const auto& c : cases) {
        Engine().Sound.GuitarVol = 1.0f;
        Engine().Sound.JazzVol = 127;
        MidiSetupWindow window(run.context, run.window);
        Open(window, true);
        auto* balance = Find<QSlider>(window, "Balance");
        const QLabel* label = LabelReading(window, run.context.UiText(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        // The handle goes to the end of the slider on the side the label stands.
        const int labelX = label->mapTo(&window, label->rect().center()).x();
        const int sliderX = balance->mapTo(&window, balance->rect().center()).x();
        DragSlider(balance, labelX > sliderX ? balance->width() - 1 : 0);

        const float guitar = Engine().Sound.GuitarVol;
        const int jazz = Engine().Sound.JazzVol;
        if (c.guitarSofter) {
            EXPECT_LT(guitar, 0.1f) << "toward " << c.label;
            EXPECT_EQ(jazz, 127) << "toward " << c.label;
        } else {
            EXPECT_FLOAT_EQ(guitar, 1.0f) << "toward " << c.label;
            EXPECT_LT(jazz, 13) << "toward " << c.label;
        }
        window.reject();
    }
}

TEST_F(MidiSetupRun, EachControlExplainsItselfInTheMainWindowsMessageBoxWhileTheMouseIsOverIt)
{
    const struct {
        bool jazzPage;
        const char* control;
        double down; // how far down the control the mouse stands, 0 to 1
        int text;
    } cases[] = {
        {true, "Probability_0", 0.5, TextId::ProbabilityHint},
        {true, "Grid1", 0.5, TextId::PickPatternsHint},
        {true, "Probability_3", 0.5, TextId::ProbabilityHint},
        {true, "ScaleChance", 0.5, TextId::ArpeggioHint},
        {true, "Balance", 0.5, TextId::BalanceHint},
        {true, "JazzPanel", -1, TextId::JazzInstrumentHint}, // its free area
        {true, "SlotsLabel", 0.5, TextId::TimeSlotsHint},
        {true, "OctaveLabel", 0.5, TextId::OctaveHint},
        {true, "Outline1", 0.5, TextId::HoldForAccompanimentHint},
        {true, "Balance", 0.5, TextId::BalanceHint},
        {false, "Outline1", 0.5, TextId::ExternalKeyboardHint},
        {false, "List1", 0.2, TextId::SoundCardNeededHint},
        {false, "List1", 0.8, TextId::NoSoundHint},
        {false, "List1", 0.3, TextId::SoundCardNeededHint},
    };
    MidiSetupWindow window(run.context, run.window);
    bool page = true;
    Open(window, page);
    for (const auto& c : cases) {
        if (c.jazzPage != page) {
            page = c.jazzPage;
            Open(window, page);
        }
        QWidget* control = Find(window, c.control);
        ASSERT_NE(control, nullptr) << c.control;
        const QPoint at =
            c.down < 0 ? FreeSpot(control)
                       : QPoint(control->width() / 2, static_cast<int>(control->height() * c.down));
        ASSERT_GE(at.x(), 0) << c.control;
        run.window.ShowTutorialText(QString());
        QTest::mouseMove(control, at);
        EXPECT_EQ(run.window.TutorialText(), run.context.UiText(c.text))
            << c.control << " at " << c.down;
    }
}

TEST_F(MidiSetupRun, TheWindowScalesWithTheScreenAndStandsAtTheTopMiddleOfTheMainWindow)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The main window as recorded at full width, then narrowed by the user.
    for (const int mainWidth : {screen.width(), screen.width() * 3 / 4}) {
        run.window.setGeometry(40, 30, mainWidth, screen.height() - 60);
        run.context.Run.FullFormWidth = screen.width() * 15;
        run.context.Run.FormWidth = mainWidth * 15;
        // The design screen is 800 x 600 pixels; the main window's share of it.
        const double k = double(mainWidth) / screen.width();
        const double x = screen.width() / 800.0 * k;
        const double y = screen.height() / 600.0 * k;

        MidiSetupWindow window(run.context, run.window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_NEAR(window.width(), MidiSetupWindow::DesignWidth / 15.0 * x, 1) << mainWidth;
        EXPECT_NEAR(window.height(), MidiSetupWindow::DesignHeight / 15.0 * y, 1) << mainWidth;
        // Its controls and their writing grow and shrink with it.
        const QWidget* cancel = Find(window, "Cancel");
        EXPECT_NEAR(cancel->mapTo(&window, QPoint(cancel->width(), 0)).x(),
                    window.width() * (1 - 8.0 / 560), 2)
            << mainWidth;
        EXPECT_NEAR(cancel->font().pointSizeF(), 8.25 * y, 0.01) << mainWidth;

        const QRect main = run.window.frameGeometry();
        const QRect self = window.frameGeometry();
        EXPECT_EQ(self.top(), main.top()) << mainWidth;
        EXPECT_NEAR(self.center().x(), main.center().x(), 1) << mainWidth;
        window.reject();
    }
}
