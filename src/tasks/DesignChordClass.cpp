/*
 * Runs the Designer chords task. Exec dispatches on the run's command code, then, unless strum
 * setup is active, Help checks the chord and drives the tutorial. ChordComplete, CompleteCount and
 * IncompleteCount carry state from one call to the next: Help sets them, and Store reads
 * ChordComplete to decide whether to ask before saving. Restart lets the neck and the root choice
 * take clicks again and presses the chosen root once more.
 */
#include "tasks/DesignChordClass.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/Fretboard.h"
#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <algorithm>

namespace fingrove {

namespace {

// Once the chord is complete the tutorial says what it says of a chord-book chord.
// Incomplete checks that start the sentences afresh before they just roll on.
constexpr int FreshIncompleteChecks = 2;

} // namespace

DesignChordClass::DesignChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                                   StoredChordBank& bank)
    : ChordTask(Task::DesignerChords, context, window, expert, bank)
{
}

void DesignChordClass::Exec()
{
    RunContext& c = m_context;
    // Pressing the root below runs this task again with code 4.
    switch (c.Run.CommandCode) {
    case Command::StartTask:
        SetStoringTips();
        Initialize();
        break;
    case Command::ChooseChord: OfferChordTones(); break;
    case Command::Restart: Restart(); break;
    case Command::Store: Store(); break;
    // Returns before Help, so showing the stored chords leaves the tutorial message as it was.
    case Command::ShowStoredChord: ShowStoredChords(); return;
    default: break;
    }
    if (!c.Run.StrumSetupActive)
        Help();
}

void DesignChordClass::OfferChordTones()
{
    RunContext& c = m_context;
    Fretboard& board = c.Board();
    // The strings are cleared without sound and every note is hidden. SetNotes then works out the
    // chord's notes before SeeChordNotes shows them, so the rings match the current root and name.
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(0);
    c.Chord().SetNotes();
    board.SeeChordNotes(-1);
    m_window.WriteNotes(-1);
}

void DesignChordClass::Restart()
{
    RunContext& c = m_context;
    EnableGuitar(true);
    GUIClass(m_window, c).EnableRootChoice(true);
    // SelectedRoot is clamped to 1..12 and made 0-based: 0 or -3 presses root 0, and 15 presses
    // root 11.
    m_window.PressRoot(std::clamp<int>(c.Chord().SelectedRoot, 1, 12) - 1);
}

void DesignChordClass::Store()
{
    RunContext& c = m_context;
    // ChordComplete is whatever the last Help left. When it is not -1, a chord with no sounding
    // string stops here, and an incomplete one is stored only after a Yes.
    if (ChordComplete != -1) {
        if (!CheckSavedChord())
            return;
        if (c.Dialog().MessageBox(c.UiText(TextId::IncompleteChordQuestion),
                                  c.UiText(TextId::IncompleteChordTitle), DialogButtons::YesNo,
                                  DialogIcon::Warning) != DialogAnswer::Yes)
            return;
    }
    SaveSequenceChord(-1);
}

void DesignChordClass::Help()
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    // Choosing a chord restarts the incomplete count, so the next checks set up the tutorial ring
    // afresh.
    if (c.Run.CommandCode == Command::ChooseChord)
        IncompleteCount = 0;
    QString completeness;
    int16_t success = -1;
    chord.ChordCompleteness(completeness, 1, success);
    if (success == -1) {
        ChordComplete = -1;
        ++CompleteCount;
        const QString message = c.Filer.Notes(chord.Root()) + u' ' +
                                c.Filer.ShortName(chord.Subscript) + QStringLiteral(" FOUND - ") +
                                completeness;
        // Only the first complete check in a row sets up the Standard chords ring and passes 0.
        // Later complete checks pass -1 and keep the ring.
        if (CompleteCount <= 1) {
            m_expert.Init(Ring(Task::StandardChords), HelpContext(m_mode));
            m_expert.MainMessage(message, 0);
        } else {
            m_expert.MainMessage(message, -1);
        }
        IncompleteCount = 0;
    } else {
        ChordComplete = 0;
        CompleteCount = 0;
        // With FreshIncompleteChecks at 2, the checks made at IncompleteCount 0 and 1 set up the
        // ring again. The third and later ones only roll it on.
        if (IncompleteCount < FreshIncompleteChecks)
            m_expert.Init(Ring(m_mode), HelpContext(m_mode));
        m_expert.RollHelp();
        ++IncompleteCount;
    }
    c.Run.CommandCode = Command::None;
    m_window.SetMainHelpContext(HelpContext(m_mode));
}

void DesignChordClass::Initialize()
{
    RunContext& c = m_context;
    // While strum setup is active, starting the task changes nothing.
    if (c.Run.StrumSetupActive)
        return;
    PrepareBuilding();
    c.Chord().SetName(QString());
    Restart();
}

} // namespace fingrove
