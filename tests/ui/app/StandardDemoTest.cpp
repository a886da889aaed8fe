#include "app/DemoEvents.h"
#include "app/RootButton.h"
#include "app/StandardDemoClass.h"
#include "guitar/ui/Guitar.h"
#include "support/MouseEvents.h"
#include "tasks/ChordSelector.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "ui/app/AppRun.h"

#include <QAction>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace fingrove;
using test::FindNamed;
using test::Mouse;

namespace {

using KeySet = std::set<int>;

// Calls `what` for every event of one kind that reaches `target`.
class EventWatch : public QObject {
public:
    EventWatch(QObject* target, QEvent::Type type, std::function<void(QEvent*)> what)
        : m_target(target), m_type(type), m_what(std::move(what))
    {
        target->installEventFilter(this);
    }
    ~EventWatch() override { m_target->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == m_type)
            m_what(event);
        return false;
    }

private:
    QObject* m_target;
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_what;
};

class StandardDemoRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // The program's own strum player, on the recording device.
        run.context.MCI().SetPlayer(&run.windows.Player);
        // The demonstration is offered in the Standard chords task of a
        // maximized window with no chord stored.
        run.window.showMaximized();
        ClickTab(1);
        ClickTab(0);
        ASSERT_TRUE(DemoEntry()->isEnabled());
    }

    QAction* DemoEntry() { return run.window.Menus().HelpEntries().StandardChordsDemo; }
    QWidget* Arrow() { return run.window.findChild<QWidget*>(QStringLiteral("DemoPointer")); }
    // The drawn pointer is on show (it goes with the demonstration).
    bool ArrowShown()
    {
        const QWidget* arrow = Arrow();
        return arrow && arrow->isVisible();
    }
    ChordObject& Chord() { return run.context.Chord(); }
    void ClickTab(int index)
    {
        QTabBar* tabs = run.window.TaskTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The keys of the working chord's sounding strings.
    KeySet Sounding()
    {
        KeySet keys;
        for (int s = 1; s <= 6; ++s) {
            if (Chord().Mute(s) == StringState::Sounds)
                keys.insert(Chord().Note(s) + run.context.Run.NoteOffset);
        }
        return keys;
    }
    // What the user gets by pressing a root button and a chord-book picture
    // (and, for a minor chord, choosing it in the Chord menu).
    KeySet Fingered(int root, int picture, const char* type = "Major")
    {
        run.window.Root(root)->click();
        FindNamed<QAction>(run.window, QString::fromLatin1(type), 0)->trigger();
        Mouse(run.window.StandardPicture(picture), QEvent::MouseButtonPress, QPointF(5, 5));
        return Sounding();
    }
    // The strum passes heard, in order: the queued note-ons, a pass ending
    // where more than a second passes without one.
    std::vector<KeySet> Passes(size_t from = 0)
    {
        std::vector<KeySet> passes;
        double last = -1e9;
        const auto log = run.world.Backend->QueuedLog();
        for (size_t i = from; i < log.size(); ++i) {
            const auto& sent = log[i];
            if (!sent.Message.IsNoteOn())
                continue;
            if (sent.At - last > 1000)
                passes.emplace_back();
            passes.back().insert(sent.Message.Data1);
            last = sent.At;
        }
        return passes;
    }
    // The user moves the mouse onto the guitar, where the pointer is held.
    void MoveOntoGuitar()
    {
        Guitar* guitar = run.window.GuitarWindow();
        Mouse(guitar, QEvent::MouseMove, QPointF(guitar->rect().center()));
    }
    void PressEscape()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&run.window, &press);
    }
    // Each time the drawn arrow stops over `control` during a run.
    int Visits(const std::vector<QPoint>& path, const QWidget* control)
    {
        const QPoint centre = control->mapToGlobal(control->rect().center());
        return int(std::count(path.begin(), path.end(), centre));
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

// What the Stored chords task showed when the tour opened it.
struct StoredView {
    QStringList Names;
    int Pictures = 0;
};

StoredView LookAtStoredChords(test::AppRun& run)
{
    StoredView view;
    const ChordObject& chord = run.context.Chord();
    for (int slot = 1; slot <= chord.Count(); ++slot) {
        view.Names.append(run.context.UiText(TextId::NoteName(chord.Record(slot).Root)).trimmed() +
                          chord.Record(slot).Name.trimmed());
        const StoredChordPicture* picture = run.window.StoredChords().Picture(slot - 1);
        if (picture && picture->isVisibleTo(&run.window))
            ++view.Pictures;
    }
    return view;
}

} // namespace

TEST_F(StandardDemoRun, TheTourStoresStrumsShowsAndClearsCFAndEMinor)
{
    const KeySet c = Fingered(3, 0);
    const KeySet f = Fingered(8, 1);
    // The chord selector makes E minor in its first shape, picture 1 the second.
    const KeySet em0 = Fingered(7, 0, "Minor");
    const KeySet em = Fingered(7, 1, "Minor");
    ASSERT_EQ(c.size(), 5u);
    ASSERT_FALSE(f.empty());
    ASSERT_FALSE(em.empty());
    ASSERT_TRUE(c != f && f != em && em != c);
    const std::map<KeySet, QString> names{{c, "C"}, {f, "F"}, {em0, "Em"}, {em, "Em"}};

    // The pointer is held at the screen's centre (drawn: the offscreen
    // platform cannot place the real one) until the user moves onto the guitar.
    const size_t before = run.world.Backend->QueuedLog().size();
    DemoEntry()->trigger();
    EXPECT_EQ(run.context.Run.DemoActive, -1);
    EXPECT_TRUE(run.context.MCI().Mode.Demonstration);
    ASSERT_NE(Arrow(), nullptr);
    EXPECT_TRUE(Arrow()->isVisible());
    EXPECT_EQ(Arrow()->mapToGlobal(QPoint(0, 0)), run.window.screen()->geometry().center());

    std::vector<QPoint> path;
    EventWatch moves(Arrow(), QEvent::Move,
                     [&](QEvent*) { path.push_back(Arrow()->mapToGlobal(QPoint(0, 0))); });
    StoredView stored;
    QObject::connect(run.window.TaskTabs(), &QTabBar::currentChanged, &run.window, [&](int tab) {
        if (tab == TabOf(Task::StoredChords))
            stored = LookAtStoredChords(run);
    });
    MoveOntoGuitar();

    // Heard: C and F twice each, E minor once from the chord selector and once
    // strummed, then the stored F, E minor and C once each.
    QStringList heard;
    for (const KeySet& pass : Passes(before))
        heard.append(names.count(pass) ? names.at(pass) : QStringLiteral("?"));
    EXPECT_EQ(heard.join(u' '), QStringLiteral("C C F F Em Em F Em C"));
    EXPECT_EQ(stored.Names, (QStringList{"Cmaj", "Fmaj", "Em"}));
    EXPECT_EQ(stored.Pictures, 3);

    // The pointer went to the controls it pressed.
    EXPECT_EQ(Visits(path, run.window.TaskButtons().Store), 3);
    EXPECT_EQ(Visits(path, run.window.StrumButton()), 6);
    for (int root : {3, 8, 7})
        EXPECT_EQ(Visits(path, run.window.Root(root)), 1) << root;

    // Cleared, back in Standard chords, the pointer free and the tour offered again.
    EXPECT_EQ(Chord().Count(), 0);
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_EQ(run.window.TaskTabs()->currentIndex(), 0);
    EXPECT_EQ(run.context.Run.DemoActive, 0);
    EXPECT_FALSE(run.context.MCI().Mode.Demonstration);
    EXPECT_EQ(run.context.Run.SequenceLoading, 0);
    EXPECT_EQ(run.windows.Demos.Demo(), nullptr);
    EXPECT_FALSE(ArrowShown());
    EXPECT_TRUE(DemoEntry()->isEnabled());
    EXPECT_FALSE(run.context.MCI().MIDIToggle);
}

// A scale chosen in the chord selector lists that scale's chords; File - New
// goes back to the chord types, and the tour chooses E minor by its type
// whatever list the selector shows.
TEST_F(StandardDemoRun, TheTourStoresEMinorAfterTheSelectorShowedAScale)
{
    QLabel* chordName = run.window.ChordNamePanel();
    run.window.Root(7)->click();
    FindNamed<QAction>(run.window, QStringLiteral("Major"), 0)->trigger();
    Mouse(chordName, QEvent::MouseButtonPress, QPointF(5, 5));
    ChordSelector* selector = run.windows.Events.Selector();
    ASSERT_NE(selector, nullptr);
    auto* scales = FindNamed<QComboBox>(*selector, QStringLiteral("Combo1"));
    ASSERT_GT(scales->count(), 1);
    scales->setCurrentIndex(1);
    const int scaleLines = selector->TreeLineCount();
    // A chord stored and File - New (its question answered No).
    FindNamed<QPushButton>(run.window, QStringLiteral("Saver"))->click();
    ASSERT_EQ(Chord().Count(), 1);
    ASSERT_TRUE(run.window.Menus().NewEntry()->isEnabled());
    run.window.Menus().NewEntry()->trigger();
    ASSERT_EQ(Chord().Count(), 0);
    EXPECT_EQ(scales->currentIndex(), 0);
    EXPECT_NE(selector->TreeLineCount(), scaleLines);

    scales->setCurrentIndex(1);
    StoredView stored;
    QObject::connect(run.window.TaskTabs(), &QTabBar::currentChanged, &run.window, [&](int tab) {
        if (tab == TabOf(Task::StoredChords))
            stored = LookAtStoredChords(run);
    });
    DemoEntry()->trigger();
    MoveOntoGuitar();
    EXPECT_EQ(stored.Names, (QStringList{"Cmaj", "Fmaj", "Em"}));
}

TEST_F(StandardDemoRun, EscapeEndsTheTourAtOnceAndFreesThePointer)
{
    DemoEntry()->trigger();
    // The user presses Escape as the second chord appears at the foot.
    size_t atEscape = 0;
    EventWatch foot(run.window.StoredChordsPanel(), QEvent::ChildPolished, [&](QEvent* event) {
        auto* picture =
            qobject_cast<StoredChordPicture*>(static_cast<QChildEvent*>(event)->child());
        if (picture && picture->Index() == 1 && atEscape == 0) {
            atEscape = run.world.Backend->QueuedLog().size();
            PressEscape();
        }
    });
    MoveOntoGuitar();
    ASSERT_GT(atEscape, 0u);

    // Nothing more happens: two chords stored, nothing more played.
    run.world.Run(20000);
    QCoreApplication::processEvents();
    EXPECT_EQ(Chord().Count(), 2);
    EXPECT_TRUE(Passes(atEscape).empty());
    EXPECT_EQ(run.context.Run.DemoActive, 0);
    EXPECT_FALSE(run.context.MCI().Mode.Demonstration);
    EXPECT_EQ(run.windows.Demos.Demo(), nullptr);
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The user's clicks work again: the root button A makes the chord A.
    QTest::mouseClick(run.window.Root(0), Qt::LeftButton);
    EXPECT_EQ(Chord().SelectedRoot, 1);
}

TEST_F(StandardDemoRun, EscapeBeforeTheTourStartsLetsThePointerGo)
{
    DemoEntry()->trigger();
    ASSERT_EQ(run.context.Run.DemoActive, -1);
    EXPECT_TRUE(run.context.MCI().Mode.Demonstration);
    // While held, the user's clicks rest.
    QTest::mouseClick(run.window.Root(5), Qt::LeftButton);
    EXPECT_NE(Chord().SelectedRoot, 6);

    PressEscape();
    QCoreApplication::processEvents();
    EXPECT_EQ(run.context.Run.DemoActive, 0);
    EXPECT_FALSE(run.context.MCI().Mode.Demonstration);
    EXPECT_EQ(run.windows.Demos.Demo(), nullptr);
    EXPECT_FALSE(ArrowShown());
    // Moving over the guitar now starts nothing.
    MoveOntoGuitar();
    EXPECT_EQ(Chord().Count(), 0);
    QTest::mouseClick(run.window.Root(5), Qt::LeftButton);
    EXPECT_EQ(Chord().SelectedRoot, 6);
}

TEST_F(StandardDemoRun, WithoutSoundTheTourStillStoresButSkipsItsStrumWaits)
{
    StoredView stored;
    QObject::connect(run.window.TaskTabs(), &QTabBar::currentChanged, &run.window, [&](int tab) {
        if (tab == TabOf(Task::StoredChords))
            stored = LookAtStoredChords(run);
    });
    // The tour's virtual time, from the menu entry to its end.
    const auto tour = [this] {
        const double before = run.world.Waited;
        DemoEntry()->trigger();
        MoveOntoGuitar();
        return run.world.Waited - before;
    };
    const double withSound = tour();
    ASSERT_EQ(stored.Names, (QStringList{"Cmaj", "Fmaj", "Em"}));
    ASSERT_TRUE(DemoEntry()->isEnabled());
    const size_t heard = run.world.Backend->QueuedLog().size();

    // Then again with the sound device failing to open.
    stored = {};
    run.world.Backend->OpenFailure = QStringLiteral("No such device");
    run.context.MCI().MIDIError = run.world.Backend->OpenFailure;
    const double silent = tour();
    EXPECT_EQ(stored.Names, (QStringList{"Cmaj", "Fmaj", "Em"}));
    EXPECT_EQ(stored.Pictures, 3);
    EXPECT_EQ(Chord().Count(), 0);
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_EQ(run.context.Run.DemoActive, 0);
    EXPECT_FALSE(run.context.MCI().Mode.Demonstration);
    EXPECT_TRUE(Passes(heard).empty());
    // Silent strums play their passes in real time; the tour adds none of its
    // own waits after them, so it ends sooner than with sound (where it waits
    // 2000 ms a pass), not later.
    EXPECT_LT(silent, withSound);
}
