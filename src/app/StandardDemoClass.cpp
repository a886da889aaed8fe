#include "app/StandardDemoClass.h"

#include "app/MainWindow.h"
#include "app/MainWindowEvents.h"
#include "app/RootButton.h"
#include "guitar/ui/Guitar.h"
#include "program/TaskCodes.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "tasks/ChordSelector.h"
#include "tasks/StoredChordBank.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>
#include <cmath>
#include <cstdlib>

namespace fingrove {

namespace {

// A glide: 30 equal steps, 7 delay units each, then a rest.
constexpr int GlideSteps = 30;
constexpr double GlideStepDelay = 7;
constexpr double GlideRest = 170;
// The pause before and after pressing a control.
constexpr double ControlPause = 300;
// A strum of n passes waits |n| x 2000 ms; a chord chosen in the chord
// selector is listened to as long.
constexpr double PassWait = 2000;

// The script's chords: root buttons (0 = A), chord-book pictures, passes.
constexpr int RootC = 3;
constexpr int RootF = 8;
constexpr int RootE = 7;

} // namespace

StandardDemoClass::StandardDemoClass(RunContext& context, MainWindow& window,
                                     MainWindowEvents& events, ExpertClass& expert,
                                     StoredChordBank& bank)
    : m_context(context), m_window(window), m_events(events), m_expert(expert), m_bank(bank),
      m_pointer(window)
{
    m_context.MCI().DemoFlag = -1;
    m_pointer.EscapePressed = [this] {
        Stop();
        if (Escaped)
            Escaped();
    };
}

StandardDemoClass::~StandardDemoClass()
{
    // Whatever happened, the pointer is the user's again.
    m_pointer.Free();
    m_context.Run.DemoActive = 0;
    m_context.MCI().Mode.Demonstration = false;
    m_context.MCI().DemoFlag = 0;
}

void StandardDemoClass::Starter()
{
    const QPoint centre = m_window.screen()->geometry().center();
    m_pointer.ConfineTo(centre);
    m_context.Run.DemoActive = -1;
    m_context.MCI().Mode.Demonstration = true;
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(true);
}

void StandardDemoClass::Stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_pointer.Free();
    m_context.Run.DemoActive = 0;
    MCIClass& mci = m_context.MCI();
    mci.Mode.Demonstration = false;
    if (mci.MIDIToggle)
        mci.StartStopStrum();
    // The neck of the Standard chords task only shows the chord.
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
}

void StandardDemoClass::Proceed(int buttonY)
{
    // The pointer's arrival is the signal to start; the offset below is taken
    // from the window itself, which also holds where the pointer is only drawn.
    Q_UNUSED(buttonY);
    if (m_stopped)
        return;
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
    m_window.setEnabled(true);
    // The window's controls start below its caption and menu bar.
    m_offset =
        m_window.centralWidget()->mapToGlobal(QPoint(0, 0)).y() - m_window.frameGeometry().top();
    try {
        Script();
    } catch (...) {
        Stop();
    }
}

void StandardDemoClass::Script()
{
    // C major, the first picture, strummed twice, stored.
    if (!PressRoot(RootC) || !ChoosePicture(0) || !Strum(-3) || !Store())
        return;
    // F major, the second picture.
    if (!PressRoot(RootF) || !ChoosePicture(1) || !Strum(-3) || !Store())
        return;
    // E, made minor in the chord selector.
    if (!PressRoot(RootE) || !SelectorEntry(m_context.Filer.NumberMajor) || !ChoosePicture(1) ||
        !Strum(-2) || !Store())
        return;
    // The three chords in the Stored chords task.
    const int stored = TabOf(Task::StoredChords);
    if (!GlideToTab(stored))
        return;
    ClickTab(stored);
    for (int picture : {1, 2, 0}) {
        if (!StoredPicture(picture) || !Strum(-2))
            return;
    }
    // Cleared again, back in the Standard chords task.
    const int standard = TabOf(Task::StandardChords);
    if (!Pause(ControlPause) || !GlideToTab(standard))
        return;
    RunContext& c = m_context;
    c.Run.SequenceLoading = -1;
    m_bank.DeleteAll();
    ClickTab(standard);
    c.Run.SequenceLoading = 0;
}

bool StandardDemoClass::Pause(double msecs)
{
    if (m_stopped)
        return false;
    m_context.MCI().TimerDelay(msecs);
    return !m_stopped;
}

bool StandardDemoClass::Glide(QPoint to)
{
    const QPoint from = m_pointer.Position();
    MCIClass& mci = m_context.MCI();
    for (int step = 1; step <= GlideSteps; ++step) {
        if (m_stopped)
            return false;
        const double part = double(step) / GlideSteps;
        const QPoint at(int(std::lround(from.x() + (to.x() - from.x()) * part)),
                        int(std::lround(from.y() + (to.y() - from.y()) * part)));
        m_pointer.ConfineTo(at);
        mci.Delay(GlideStepDelay);
    }
    return Pause(GlideRest);
}

bool StandardDemoClass::GlideTo(const QWidget* control)
{
    if (!control)
        return false;
    return Glide(control->mapToGlobal(control->rect().center()));
}

void StandardDemoClass::Click(QWidget* control, QPoint at)
{
    const QPointF local(at);
    const QPointF global(control->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    m_pointer.Deliver(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    m_pointer.Deliver(control, &release);
}

void StandardDemoClass::Click(QWidget* control)
{
    Click(control, control->rect().center());
}

void StandardDemoClass::LetEventsRun()
{
    QCoreApplication::processEvents();
}

bool StandardDemoClass::PressRoot(int index)
{
    RootButton* root = m_window.Root(index);
    if (!Pause(ControlPause) || !GlideTo(root))
        return false;
    Click(root);
    LetEventsRun();
    return Pause(ControlPause);
}

bool StandardDemoClass::ChoosePicture(int index)
{
    QLabel* picture = m_window.StandardPicture(index);
    if (!Pause(ControlPause) || !GlideTo(picture))
        return false;
    // Pressing the picture gives it the focus, which shows its shape.
    Click(picture);
    return Pause(ControlPause);
}

bool StandardDemoClass::Strum(int passes)
{
    if (!GlideTo(m_window.StrumButton()))
        return false;
    MCIClass& mci = m_context.MCI();
    mci.DemoFlag = static_cast<int16_t>(passes);
    mci.StartStopStrum();
    // Without sound the strum has run its passes already.
    if (!mci.MIDIError.isEmpty())
        return !m_stopped;
    return Pause(std::abs(passes) * PassWait);
}

bool StandardDemoClass::Store()
{
    QPushButton* store = m_window.TaskButtons().Store;
    if (!Pause(ControlPause) || !GlideTo(store))
        return false;
    store->setFocus();
    RunContext& c = m_context;
    c.Run.CommandCode = Command::Store;
    if (c.Run.CurrentTask)
        c.Run.CurrentTask->Exec();
    LetEventsRun();
    return Pause(ControlPause);
}

bool StandardDemoClass::StoredPicture(int index)
{
    StoredChordPicture* picture = m_window.StoredChords().Picture(index);
    if (!picture || !Pause(ControlPause) || !GlideTo(picture))
        return false;
    Click(picture);
    LetEventsRun();
    return Pause(ControlPause);
}

bool StandardDemoClass::SelectorEntry(int type)
{
    QLabel* caption = m_window.ChordNamePanel();
    if (!Pause(ControlPause) || !GlideTo(caption))
        return false;
    // A click on the chord's name opens the chord selector.
    Click(caption);
    if (!Pause(ControlPause))
        return false;
    ChordSelector* selector = m_events.Selector();
    if (!selector)
        return false;
    const QTreeWidget* tree = selector->Tree();
    // Some lines down the tree.
    const int down = int(std::lround(90 * tree->font().pointSizeF() / 15));
    const QPoint treeTop = tree->mapToGlobal(QPoint(0, 0));
    if (!Glide(QPoint(selector->mapToGlobal(selector->rect().center()).x(), treeTop.y() + down)))
        return false;
    selector->ChooseChordType(type);
    // The chord plays once, on its own: a pass's end must not stop or restart it.
    m_context.Run.DemoActive = 0;
    m_context.MCI().Mode.Demonstration = false;
    m_context.MCI().TimerDelay(PassWait);
    if (m_stopped)
        return false;
    // Then to the selector's close box and closed.
    const QRect frame = selector->frameGeometry();
    if (!Glide(QPoint(frame.right() - m_offset / 4, frame.top() + m_offset / 4)) ||
        !Pause(ControlPause))
        return false;
    selector->close();
    if (!Pause(ControlPause))
        return false;
    m_context.Run.DemoActive = -1;
    m_context.MCI().Mode.Demonstration = true;
    return true;
}

bool StandardDemoClass::GlideToTab(int tab)
{
    QTabBar* tabs = m_window.TaskTabs();
    return Glide(tabs->mapToGlobal(tabs->tabRect(tab).center()));
}

void StandardDemoClass::ClickTab(int tab)
{
    QTabBar* tabs = m_window.TaskTabs();
    Click(tabs, tabs->tabRect(tab).center());
    LetEventsRun();
}

} // namespace fingrove
