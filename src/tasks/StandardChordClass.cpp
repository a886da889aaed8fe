/*
 * Runs the Standard chords task: it checks the tuning when the task starts, then reads the
 * chord-book fingerings for the chosen root and chord type, draws them as pictures and puts the
 * selected one on the neck. Exec dispatches on Run.CommandCode. ChooseChord reads the chord file
 * and calls SelectAllChordButtons(-1) to refill every picture; ChooseShape calls
 * SelectAllChordButtons(0) to move to the user's pick. m_shownStandard remembers which picture
 * carries the selection border and is compared with Run.SelectedStandard. Help reads CommandCode
 * and then resets it to None, so it runs after the command has been handled.
 */
#include "tasks/StandardChordClass.h"

#include "app/ControlEnabling.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/ChordDiagram.h"
#include "guitar/Fretboard.h"
#include "guitar/ui/ChordGraphics.h"
#include "guitar/ui/Guitar.h"
#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "run/RunContext.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace fingrove {

StandardChordClass::StandardChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                                       StoredChordBank& bank)
    : ChordTask(Task::StandardChords, context, window, expert, bank)
{
}

// Tuning list index 0 is standard tuning; any other index means the task must either refuse or
// retune. The actual retune happens later in Initialize.
bool StandardChordClass::CheckTuning()
{
    RunContext& c = m_context;
    const QComboBox* tunings = m_window.TuningList();
    if (tunings->currentIndex() == 0)
        return true;
    // Stored chords were stored under the current special tuning, so the task refuses and goes
    // back to the previous task's tab instead of retuning.
    if (c.Chord().Count() > 0) {
        c.Dialog().MessageBox(c.UiText(TextId::StoredWithSpecialTunings) + u'\n' +
                                  c.UiText(TextId::DeleteToUseStandardChords),
                              c.UiText(TextId::TuningAdviceTitle), DialogButtons::Ok,
                              DialogIcon::Warning);
        SelectTab(TabOf(c.Run.PreviousTask));
        return false;
    }
    // With an empty bank the user is asked to retune; any answer but Yes returns to the previous
    // task.
    if (c.Dialog().MessageBox(c.UiText(TextId::StandardChordsNeedStandardTuning) + u'\n' +
                                  c.UiText(TextId::RetuneToStandardQuestion),
                              c.UiText(TextId::TuningAdviceTitle), DialogButtons::YesNo,
                              DialogIcon::Warning) != DialogAnswer::Yes) {
        SelectTab(TabOf(c.Run.PreviousTask));
        return false;
    }
    return true;
}

void StandardChordClass::Exec()
{
    RunContext& c = m_context;
    // The tooltips are set before CheckTuning, so they are in place even when the task is refused.
    switch (c.Run.CommandCode) {
    case Command::StartTask:
        m_window.TaskButtons().Store->setToolTip(c.UiText(TextId::StoreChordTip));
        m_window.StrumButton()->setToolTip(c.UiText(TextId::StrumChordTip));
        if (!CheckTuning())
            return;
        Initialize();
        break;
    case Command::ChooseChord: {
        // A file error is reported, but the pictures are still rebuilt from whatever the filer now
        // holds.
        const FileError error =
            c.Filer.GetChordFile(c.Folder, c.Chord(), c.Board().CapoFretPosition);
        if (error.Number != 0)
            ErrorClass::ErrorMessage(c.Dialog(), error.Number, error.Description);
        SelectAllChordButtons(-1);
        break;
    }
    case Command::ChooseShape: SelectAllChordButtons(0); break;
    case Command::Store: SaveSequenceChord(-1); break;
    // ShowStoredChord and unknown commands return early, skipping the demonstration release and
    // Help.
    case Command::ShowStoredChord: ShowStoredChords(); return;
    default: return;
    }
    // The release call is made only while a demonstration runs and a release callback is set.
    if (c.Run.DemoActive && c.ReleaseDemonstration)
        c.ReleaseDemonstration();
    if (!c.Run.StrumSetupActive)
        Help();
}

void StandardChordClass::Initialize()
{
    RunContext& c = m_context;
    if (c.Run.StrumSetupActive)
        return;
    QAction* demo = m_window.Menus().HelpEntries().StandardChordsDemo;
    // The demonstration entry is enabled only with an empty bank and a maximized window.
    Enable(demo, c.Chord().Count() == 0 && m_window.isMaximized());
    m_expert.Init(Ring(Task::StandardChords), HelpContext(Task::StandardChords));
    // The working chord, not a stored one, is played; it loses its name.
    c.PlayWorkingChord();
    c.Chord().SetName(QString());
    TaskBase::Initialize();
    m_window.TaskButtons().Store->setEnabled(true);
    // Standard tuning, then the root button of the chosen root fills the pictures.
    QComboBox* tunings = m_window.TuningList();
    if (tunings->currentIndex() != 0) {
        tunings->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to make the
        // tuning handlers retune the neck.
        emit tunings->activated(0);
    }
    // SelectedRoot is clamped into 1..12 and made 0-based for the root buttons. For example, 0 and
    // 1 both give button 0, and 13 gives button 11.
    const int root = std::clamp<int>(c.Chord().SelectedRoot, 1, 12) - 1;
    m_window.PressRoot(root);
    // In this task the neck only shows the chord.
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
}

void StandardChordClass::Help()
{
    RunContext& c = m_context;
    if (c.Run.CommandCode == Command::None || c.Run.CommandCode == Command::ChooseChord) {
        const ChordObject& chord = c.Chord();
        const QString message = c.UiText(TextId::ShowFormsOf) + u' ' + c.Filer.Notes(chord.Root()) +
                                u' ' + c.Filer.LongName(chord.Subscript) +
                                c.UiText(TextId::ByClickingChordPictures);
        // The second argument is -1 right after ChooseChord and 0 otherwise.
        m_expert.MainMessage(message, c.Run.CommandCode == Command::ChooseChord ? -1 : 0);
    } else {
        m_expert.RollHelp();
    }
    c.Run.CommandCode = Command::None;
    m_window.SetMainHelpContext(HelpContext(Task::StandardChords));
}

void StandardChordClass::DrawPicture(int picture, bool selected)
{
    // The pixmap shows whatever fingering the chord object holds right now, so each caller loads
    // the matching record before calling this.
    QLabel* label = m_window.StandardPicture(picture);
    label->setProperty("selected", selected);
    label->setStyleSheet(selected
                             ? QStringLiteral("border: 2px solid #2c5fa8; background: white;")
                             : QStringLiteral("border: 1px solid #c8c0a8; background: white;"));
    // Drawing at the label's device pixel ratio keeps the picture sharp on high-DPI screens.
    label->setPixmap(ChordGraphics(m_context, m_context.Board().CapoFretPosition)
                         .DrawChordNoLabel(label->size(), label->devicePixelRatioF()));
}

void StandardChordClass::SelectAllChordButtons(int all)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    Fretboard& board = c.Board();
    const int capo = board.CapoFretPosition;
    QWidget* saver = m_window.TaskButtons().Store;
    // Store stays disabled while the chord object is overwritten picture by picture. It is enabled
    // again at the end.
    saver->setEnabled(false);
    bool found = false;
    if (all == -1) {
        int first = -1;
        for (int j = 0; j < ChordFiler::ChordPictures; ++j) {
            QLabel* label = m_window.StandardPicture(j);
            label->clear();
            // Book records are 1-based, so picture j reads record j+1.
            c.Filer.GetChord(j + 1, chord, capo);
            int min = 0;
            int minPlus = 0;
            int max = 0;
            ChordDiagram::FindMinFret(chord, capo, min, minPlus, max);
            // Without a book nothing is offered; a shape that does not fit on this
            // neck with this capo is not offered either.
            if (!c.Filer.HasBookRecord() || min < capo || max > board.NumberFrets()) {
                label->hide();
                label->setFocusPolicy(Qt::NoFocus);
                continue;
            }
            label->show();
            label->setFocusPolicy(Qt::StrongFocus);
            // The first picture that fits becomes the selection, both in Run.SelectedStandard and
            // in m_shownStandard.
            if (first < 0) {
                first = j;
                c.Run.SelectedStandard = static_cast<int16_t>(j);
                m_shownStandard = j;
            }
            DrawPicture(j, first == j);
        }
        if (first >= 0) {
            // The loop left the chord holding the last picture's fingering, so the first fitting
            // one is read again.
            c.Filer.GetChord(first + 1, chord, capo);
            found = true;
        }
    } else {
        found = true;
        // This redraws only when the pick changed. For example, with shown 0 and selected 2,
        // picture 0 is drawn unselected while the chord still holds its fingering, then record 3
        // is loaded and picture 2 is drawn selected.
        if (m_shownStandard != c.Run.SelectedStandard) {
            DrawPicture(m_shownStandard, false);
            c.Filer.GetChord(c.Run.SelectedStandard + 1, chord, capo);
            DrawPicture(c.Run.SelectedStandard, true);
            m_shownStandard = c.Run.SelectedStandard;
        }
    }
    if (!found) {
        // When no picture fits, the strings are silenced with no note shown.
        board.InitialiseStringsSilent(StringState::NoNote);
    } else {
        chord.SetNotes();
        board.SeeChordNotes(0);
        m_window.WriteNotes(-1);
    }
    // Runs whether or not a shape was found.
    board.AutoHoldString();
    saver->setEnabled(true);
}

} // namespace fingrove
