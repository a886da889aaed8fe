/*
 * Runs the Unknown chords task from the command code that Exec reads out of the run context.
 * Restart clears the neck, choosing a reading shows its tones, and Store saves the fingering,
 * asking the user to name it when no chord was found. Help answers each handled code with a
 * tutorial sentence and then clears the command code, so the same code is not handled twice.
 */
#include "tasks/UnknownChordClass.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/Fretboard.h"
#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "tasks/AnonChords.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QListWidget>

namespace fingrove {

UnknownChordClass::UnknownChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                                     StoredChordBank& bank)
    : ChordTask(Task::UnknownChords, context, window, expert, bank)
{
}

void UnknownChordClass::Exec()
{
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::StartTask:
        // StartTask returns before Help, because Initialize has already set up and rolled the
        // tutorial ring.
        SetStoringTips();
        Initialize();
        return;
    case Command::ChooseFoundChord: ShowFoundChord(); break;
    case Command::Restart: ClearFingering(); break;
    case Command::Store: Store(); break;
    // Showing a stored chord skips Help and leaves the command code as it is.
    case Command::ShowStoredChord: ShowStoredChords(); return;
    default: return;
    }
    // While the strum set-up is open, the tutorial box and the command code are left untouched.
    if (!c.Run.StrumSetupActive)
        Help();
}

void UnknownChordClass::ClearFingering()
{
    RunContext& c = m_context;
    EnableGuitar(true);
    m_window.HideRootPicture();
    m_window.ShowFoundChords({});
    GUIClass gui(m_window, c);
    gui.EnableChordChoice(false);
    gui.EnableRootChoice(false);
    c.Board().InitialiseStringsSilent(StringState::NoNote);
    c.Chord().SetName(QString());
    // ChordFound 0 means no reading is known, so a Store made before the next identification asks
    // for a name.
    ChordFound = 0;
    c.Board().SeeAllNotes(-1);
}

void UnknownChordClass::ShowFoundChord()
{
    RunContext& c = m_context;
    Fretboard& board = c.Board();
    ChordObject& chord = c.Chord();
    board.SeeAllNotes(0);
    chord.SetFromList(m_window.FoundChordsList()->currentRow());
    chord.SetNotes();
    m_window.WriteNotes(-1);
    board.SeeChordNotes(0);
    board.AutoHoldString();
    // The rings just given the chord tones are not offered: until Restart the
    // neck only shows this reading.
    board.CloseToClicks();
}

void UnknownChordClass::Store()
{
    RunContext& c = m_context;
    // An identified fingering (ChordFound -1) goes straight to SaveSequenceChord(-1), with no
    // check and no naming.
    if (ChordFound == -1) {
        SaveSequenceChord(-1);
        return;
    }
    if (!CheckSavedChord())
        return;
    if (c.Dialog().MessageBox(c.UiText(TextId::UnlistedChordQuestion),
                              c.UiText(TextId::UnlistedChordTitle), DialogButtons::YesNo,
                              DialogIcon::Warning) != DialogAnswer::Yes)
        return;
    // A cancelled naming sets AbortSave. A -1 already stored there also stops the save, and in
    // both cases it is reset to 0 so the next Store starts afresh.
    if (!NameChord())
        AbortSave = -1;
    if (AbortSave == -1) {
        AbortSave = 0;
        return;
    }
    SaveSequenceChord(0);
}

bool UnknownChordClass::NameChord()
{
    AnonChords window(m_context, &m_window);
    // Closing it any other way than by OK (the Escape key) is a cancel too.
    return window.exec() == QDialog::Accepted;
}

void UnknownChordClass::Identify()
{
    RunContext& c = m_context;
    QString message;
    c.Chord().SetSelection(0);
    // FindChord fills the message and sets ChordFound. With -1 the message is shown with the hint
    // that the chord can be stored; otherwise the ring rolls on.
    c.Chord().FindChord(message, ChordFound);
    if (ChordFound == -1)
        m_expert.MainMessage(message + c.UiText(TextId::CanStoreChordHint), 0);
    else
        m_expert.RollHelp();
}

void UnknownChordClass::Help()
{
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::Restart:
        m_expert.Init(Ring(m_mode), HelpContext(m_mode));
        m_expert.RollHelp();
        ChordFound = 0;
        break;
    // With withRoll 0 the sentence is shown alone and the ring's pointer stays where it was.
    case Command::Store: m_expert.MainMessage(c.UiText(TextId::ContinueOrRestartHint), 0); break;
    case Command::ChooseFoundChord:
        m_expert.MainMessage(
            c.UiText(TextId::OtherWaysToPlayHint) +
                QStringLiteral("To start a new chord, click the Restart button . "),
            0);
        break;
    // Exec never passes other codes to Help, so this branch runs only when Help is called with
    // some other code.
    default: Identify(); break;
    }
    c.Run.CommandCode = Command::None;
    m_window.SetMainHelpContext(HelpContext(m_mode));
}

void UnknownChordClass::Initialize()
{
    RunContext& c = m_context;
    if (c.Run.StrumSetupActive)
        return;
    PrepareBuilding();
    m_window.FoundChordsList()->setEnabled(true);
    ClearFingering();
    m_expert.Init(Ring(m_mode), HelpContext(m_mode));
    m_expert.RollHelp();
}

} // namespace fingrove
