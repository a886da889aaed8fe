/*
 * Connects the tuning list, the capo arrows and the guitar's pegs to the tuning logic, and runs
 * the tuner's sounding string. Outside the tuner each command runs on a GuitarTuning made for that
 * one call; from StartTuner to FinishTuner one GuitarTuning is kept in m_tuning and every command
 * goes to it. While the tuner runs, one open string at a time sounds: the m_blink timer switches
 * its note on for TuningNoteLength and off for SilenceBetweenNotes. m_string, m_noteOn and
 * m_soundingNote are shared by SoundString, Blink, StopString and LightString, and StopString must
 * run before m_string moves to another string.
 */
#include "app/GuitarEvents.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "app/RootButton.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/ArrowSpin.h"
#include "guitar/ui/CapoSpinner.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TuningPanel.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace fingrove {

namespace {

// The tuning logic on this run's guitar, tuner panel and tutorial.
std::unique_ptr<GuitarTuning> NewTuning(RunContext& c, TuningView& view, ExpertClass& expert)
{
    // Each call builds a new GuitarTuning; only Tuning() keeps one.
    return std::make_unique<GuitarTuning>(c, c, c.Run, c.Texts, c.Filer, c.Dialog(), c.Board(),
                                          c.Tuning, view, expert);
}

// The note length used when TuningNoteLength is still 0 as the tuner starts.
constexpr int FirstNoteLength = 1200;    // ms
constexpr int SilenceBetweenNotes = 300; // ms
// A string number (1..6); SoundString takes it less one.
constexpr int HighEString = 6;
// The tab FinishTuner turns to when StopTuner asks for a change of task.
constexpr int DesignerChordsTab = TabOf(Task::DesignerChords);

} // namespace

GuitarEvents::GuitarEvents(RunContext& context, MainWindow& window, ExpertClass& expert)
    : QObject(&window), m_context(context), m_window(window), m_expert(expert),
      m_panel(std::make_unique<TuningPanel>(window, *window.GuitarWindow()))
{
    QComboBox* tunings = window.TuningList();
    TuningPanel::FillTuningTypes(tunings);
    connect(tunings, &QComboBox::activated, this, [this] {
        m_context.Run.CommandCode = Command::ChooseTuning;
        // While the tuner runs, the choice goes through Executive to the kept tuning logic;
        // otherwise ChangeTuning applies it on a fresh one.
        if (m_context.Tuning.TunerActive)
            Executive();
        else
            ChangeTuning();
    });
    // Parented to this object, so Qt deletes it with it.
    m_capo = new CapoSpinner(context, context.Board(), this);
    m_capo->Attach(window.CapoArrows());
    connect(m_capo, &CapoSpinner::CapoChanged, this, [this] {
        m_context.Run.CommandCode = Command::MoveCapo;
        Executive();
    });
    connect(window.GuitarWindow(), &Guitar::PegClicked, this, &GuitarEvents::Executive);
    // A turned peg sounds its string: the tuner's way while it runs (a click
    // on the button of the string sounding would silence it), else the button's.
    m_panel->SoundString = [this](int string) {
        // Pegs count strings from 1, while SoundString and StringButton take 0-based indices: peg
        // 6 gives index 5.
        if (TunerRunning())
            SoundString(string - 1);
        else
            m_window.StringButton(string - 1)->click();
    };

    // A single timer whose interval Blink sets again on every tick, so that on and off phases can
    // differ in length.
    m_blink = new QTimer(this);
    m_blink->setObjectName(QStringLiteral("Timer2"));
    connect(m_blink, &QTimer::timeout, this, &GuitarEvents::Blink);
    connect(window.SetupButtons().Tuner, &QPushButton::clicked, this, &GuitarEvents::StartTuner);
    connect(window.Menus().SetupEntries().Tuner, &QAction::triggered, this,
            &GuitarEvents::StartTuner);
    connect(window.TunerFinishButton(), &QPushButton::clicked, this, &GuitarEvents::FinishTuner);
    AttachArrows(window.NoteLengthArrows(), this, [this](bool up) { NoteLengthArrow(up); });
}

GuitarEvents::~GuitarEvents() = default;

GuitarTuning& GuitarEvents::Tuning()
{
    // Made on first use; StartTuner and FinishTuner reset it so that each tuner run gets its own.
    if (!m_tuning) {
        m_tuning = NewTuning(m_context, *m_panel, m_expert);
    }
    return *m_tuning;
}

void GuitarEvents::ChangeTuning()
{
    // Outside the tuner the temporary GuitarTuning is destroyed as soon as Change returns.
    if (TunerRunning())
        Tuning().Change();
    else
        NewTuning(m_context, *m_panel, m_expert)->Change();
}

void GuitarEvents::Executive()
{
    if (TunerRunning())
        Tuning().Executive();
    else
        NewTuning(m_context, *m_panel, m_expert)->Executive();
}

bool GuitarEvents::TunerRunning() const
{
    return m_context.Tuning.TunerActive != 0;
}

void GuitarEvents::StartTuner()
{
    RunContext& c = m_context;
    // A second press while the tuner runs does nothing.
    if (TunerRunning())
        return;
    if (c.Tuning.TuningNoteLength == 0)
        c.Tuning.TuningNoteLength = FirstNoteLength;
    ShowNoteLength();
    c.Run.CommandCode = Command::StartTuner;
    // Made now, it remembers the task and the chord to come back to.
    m_tuning.reset();
    GuitarTuning& tuning = Tuning();

    // The task's controls rest; nothing else sounds while tuning.
    GUIClass(m_window, c).ApplyTaskControls(Task::None);
    m_window.Menus().HelpEntries().StandardChordsDemo->setEnabled(false);
    if (c.MCI().MIDIToggle)
        c.MCI().StartStopStrum();
    m_window.StrumButton()->setEnabled(false);
    m_window.SoundButton()->setEnabled(false);

    // The panel beside the guitar's head: on the left of a right-handed guitar.
    QWidget* panel = m_window.TunerPanel();
    const QWidget* host = panel->parentWidget();
    // An orientation of -1 is left-handed; its panel goes to the right edge of its parent, e.g. a
    // host 800 wide and a panel 200 wide give x = 600, else x = 0, with y kept.
    const bool leftHanded = c.Board().Orientation() == -1;
    panel->move(leftHanded ? host->width() - panel->width() : 0, panel->y());
    panel->show();
    panel->raise();

    tuning.StartTuner();
    // The windows may not have set this callback, so it is checked first.
    if (PositionGuitar)
        PositionGuitar();
    m_window.ChordPicturesPanel()->show();
    SoundString(HighEString - 1);
    // Set again just before Executive so that the logic reads StartTuner whatever the calls above
    // left in CommandCode.
    c.Run.CommandCode = Command::StartTuner;
    tuning.Executive();
}

void GuitarEvents::FinishTuner()
{
    RunContext& c = m_context;
    if (!TunerRunning())
        return;
    // The note and its blinking stop before anything else, so no note is left on while the tuner
    // closes.
    StopString();
    // Nothing on the panel may act while the tuner closes.
    m_window.TunerPanel()->hide();
    // Pending events run now, with the panel already hidden, before StopTuner.
    QCoreApplication::processEvents();
    // StopTuner reports through this; it starts at 0 so that no change of task is asked for unless
    // StopTuner sets one.
    int16_t changeTask = 0;
    Tuning().StopTuner(changeTask);
    // After the tuner, commands go back to a fresh GuitarTuning each.
    m_tuning.reset();
    if (PositionGuitar)
        PositionGuitar();
    m_window.ChordPicturesPanel()->setTitle(c.UiText(TextId::FretPositions));

    GUIClass gui(m_window, c);
    gui.EnableSetup(true);
    gui.EnableFileChoice(true);
    gui.EnableOpenPrint(true);
    m_window.SoundButton()->setEnabled(true);
    // Strum takes clicks only when there is a player.
    m_window.StrumButton()->setEnabled(c.MCI().HasPlayer());
    if (changeTask == -1) {
        // A non-standard tuning was taken for a task that needs standard tuning.
        m_window.TaskTabs()->setCurrentIndex(DesignerChordsTab);
    } else if (c.Run.CurrentTask) {
        // With no current task nothing is re-initialized.
        c.Run.CurrentTask->Initialize();
        // The root in use before the tuner is the one pressed again.
        if (ShowSelectedRoot && m_window.Root(0)->isEnabled())
            ShowSelectedRoot();
    }
}

void GuitarEvents::TuneString(int index)
{
    // The button of the string sounding lets it go quiet.
    if (m_string == index + 1) {
        StopString();
        return;
    }
    SoundString(index);
}

void GuitarEvents::SoundString(int index)
{
    // The old string's note and lights go off before m_string changes, since StopString reads
    // m_string.
    StopString();
    m_string = index + 1;
    m_context.Board().PegNumber = static_cast<int16_t>(m_string);
    // Cleared so that the Blink below flips it to on and the note sounds at once.
    m_noteOn = false;
    Blink();
}

void GuitarEvents::Blink()
{
    // A tick with no string chosen does nothing.
    if (m_string == 0)
        return;
    RunContext& c = m_context;
    m_noteOn = !m_noteOn;
    LightString(m_noteOn);
    if (m_noteOn) {
        // The note is read from the chord at every on-phase, so a retuned string sounds its new
        // note at the next blink; it is kept so the off-phase switches off the same note.
        m_soundingNote = c.Chord().Note(m_string);
        c.MCI().PlayNote(m_soundingNote, -1);
    } else {
        c.MCI().PlayNote(m_soundingNote, 0);
    }
    // With the first length of 1200 ms a cycle is 1200 ms on then 300 ms off.
    m_blink->start(m_noteOn ? c.Tuning.TuningNoteLength : SilenceBetweenNotes);
}

void GuitarEvents::StopString()
{
    if (m_string == 0)
        return;
    m_blink->stop();
    // An off message is sent only for a note that is on.
    if (m_noteOn)
        m_context.MCI().PlayNote(m_soundingNote, 0);
    m_noteOn = false;
    LightString(false);
    // The open string's dot stays on the neck.
    Fretboard& board = m_context.Board();
    // LightString(false) just hid the dot at the capo fret of this string; this shows it again.
    // m_string is cleared only after, as both calls read it.
    board.SetMarkerVisible(board.ShapeFromFretString(board.CapoFretPosition, m_string), true);
    m_string = 0;
}

void GuitarEvents::LightString(bool on)
{
    Fretboard& board = m_context.Board();
    // m_string must be 1..6 here: it picks the marker, the mark and button m_string - 1.
    board.SetMarkerVisible(board.ShapeFromFretString(board.CapoFretPosition, m_string), on);
    m_window.StringMark(m_string)->setVisible(on);
    m_window.StringButton(m_string - 1)->setDown(on);
}

void GuitarEvents::NoteLengthArrow(bool up)
{
    int& length = m_context.Tuning.TuningNoteLength;
    length = GuitarTuning::NoteLengthAfterArrow(length, up);
    ShowNoteLength();
    // The timer restarts with the new length so the change is heard within the phase under way;
    // with no string sounding the timer is left alone.
    if (m_string != 0)
        m_blink->start(m_noteOn ? length : SilenceBetweenNotes);
}

void GuitarEvents::ShowNoteLength()
{
    const int length = m_context.Tuning.TuningNoteLength;
    QLabel* gauge = m_window.NoteLengthLabel();
    // Milliseconds shown as seconds with one decimal: 1200 becomes "1.2 s".
    gauge->setText(QStringLiteral("%1 s").arg(length / 1000.0, 0, 'f', 1));
    // The tooltip shows the length as the percentage NoteLengthGauge gives.
    gauge->setToolTip(QStringLiteral("%1%").arg(GuitarTuning::NoteLengthGauge(length)));
}

} // namespace fingrove
