#include "guitar/GuitarTuning.h"

#include "program/Dialogs.h"
#include "program/RunContext.h"
#include "guitar/Fretboard.h"
#include "guitar/TuningPresets.h"
#include "guitar/TuningState.h"
#include "guitar/TuningView.h"
#include "text/ExpertClass.h"

namespace fingrove {

namespace {

// The main window's caption starts with the program's title.
const char* const ProgramTitle = "Fingrove -";

constexpr int TuningHelpContext = 80;

// Command codes handled here.
constexpr int TunerStarted = 101;
constexpr int TuningListCommand = 110;
constexpr int CapoCommand = 111;
constexpr int PegCommand = 205;

// UI texts.
constexpr int CustomiseTuning = 38;
constexpr int TuneWithoutCapo = 39;
constexpr int TuningAdvice = 58;
constexpr int StandardChordsNeedStandard = 63;
constexpr int TuneToNonStandard = 64;
constexpr int StoredWithOtherTuning = 65;
constexpr int NoCapoSet = 66;
constexpr int CapoSetOnFret = 67;
constexpr int StoredChordsWith = 68;
constexpr int DeleteToMoveCapo = 69;
constexpr int YouHaveTuned = 111;
constexpr int TunedTo = 112;
constexpr int NoCapo = 117;
constexpr int CapoFret = 118;
constexpr int CapoOnFret = 119;
constexpr int TuningWord = 120;
constexpr int OpenStringTuning = 273;

constexpr int StandardChordsTask = 1;
constexpr int DesignerChordsTask = 2;

} // namespace

GuitarTuning::GuitarTuning(RunContext& context, Fretboard& board, TuningState& state,
                           TuningView& view, ExpertClass& expert)
    : m_context(context), m_board(board), m_state(state), m_view(view), m_expert(expert) {
    ChordObject& chord = context.Chord();
    m_startTask = context.TaskMode;
    m_selection = chord.Selection();
    m_root = chord.Root();
    m_subscript = chord.Subscript;
    m_sequencePointer = context.Sequence().Pointer();
    // The tuning works on the working chord.
    context.Sequence().ResetPlayRange();
    chord.SetPointer(0);
    m_expert.Init(QStringLiteral("037 040 436"), TuningHelpContext);
}

int GuitarTuning::CapoAfterArrow(int capo, bool up, int orientation, int storedChords) {
    if (storedChords > 0)
        return capo;
    const int moved = capo + (up ? orientation : -orientation);
    return moved < 0 || moved > Fretboard::HighestCapo ? capo : moved;
}

void GuitarTuning::FillPresetTuning(int choice) {
    if (const auto strings = TuningPresets::Strings(choice)) {
        for (int s = 1; s <= Neck::Strings; ++s)
            m_board.SetOpenString(s, (*strings)[size_t(s - 1)]);
    }
    m_state.SavedTuning[7] = int16_t(choice);
    m_board.SetOpenString(7, choice);
    for (int s = 1; s <= Neck::Strings; ++s)
        m_state.SavedTuning[size_t(s)] = int16_t(m_board.OpenString(s));
}

void GuitarTuning::Change() {
    const int entry = m_view.TuningListIndex();
    if (entry == TuningPresets::Custom) {
        // The pegs tune the guitar only while no chord depends on its tuning.
        m_view.EnableGuitarAndPegs(m_context.Chord().Count() == 0);
    } else {
        m_view.EnableGuitarAndPegs(false);
        FillPresetTuning(entry);
    }
    m_board.FillFretboardWithNotes();
    ShowOpenStrings();
    Labels();
}

void GuitarTuning::ShowOpenStrings() {
    ChordObject& chord = m_context.Chord();
    m_openTuningNote.clear();
    m_board.SeeAllNotes(0);
    chord.SetPointer(0);
    m_board.InitialiseStringsSilent(StringState::Sounds);

    QString message;
    int16_t found = 0;
    chord.FindChord(message, found);
    chord.FillBaseFromStore();
    if (found != 0)
        m_openTuningNote = m_context.UiText(OpenStringTuning);
    else
        m_view.DisableRootAndChordChoice();

    m_board.SeeChordNotes(0);
    m_board.AutoHoldString();
}

QString GuitarTuning::CapoText() const {
    const int capo = m_board.CapoFretPosition;
    return capo > 0 ? m_context.UiText(CapoOnFret) + QString::number(capo)
                    : m_context.UiText(NoCapo);
}

void GuitarTuning::Labels() {
    QString openNotes;
    for (int s = 1; s <= Neck::Strings; ++s) {
        openNotes +=
            u' ' + m_context.Filer.Notes(ChordObject::RelativeNoteNumber(m_board.OpenString(s)));
    }
    const int capo = m_board.CapoFretPosition;
    m_view.ShowCapoLabel(capo > 0 ? m_context.UiText(CapoFret) + QString::number(capo)
                                  : m_context.UiText(NoCapo));
    const QString capoText = CapoText();
    const QString entry = m_view.TuningListText();
    if (m_state.TunerActive != 0) {
        m_view.ShowTunerCaption(entry + m_context.UiText(TuningWord) + openNotes +
                                QStringLiteral(" / ") + capoText);
    }
    m_state.TuningCaption = entry + u' ' + openNotes + QStringLiteral(", ") + capoText + u')';
    m_view.ShowMainCaption(QLatin1String(ProgramTitle) + m_view.SequenceName() +
                           QStringLiteral(" (") + m_state.TuningCaption);
}

void GuitarTuning::StartTuner() {
    m_state.TunerActive = -1;
    Change();
}

void GuitarTuning::StopTuner(int16_t& changeTask) {
    bool retuned = false;
    for (int s = 1; s <= Neck::Strings; ++s)
        retuned = retuned || m_board.OpenString(s) != m_state.SavedTuning[size_t(s)];
    if (retuned) {
        m_state.SavedTuning[7] = TuningPresets::Custom;
        m_board.SetOpenString(7, TuningPresets::Custom);
    }
    m_view.SetTuningListIndex(m_state.SavedTuning[7]);
    changeTask = m_context.TaskMode != m_startTask &&
                         m_view.TuningListIndex() != TuningPresets::Standard
                     ? -1
                     : 0;
    m_state.TunerActive = 0;
    m_context.Sequence().SetPointer(m_sequencePointer);
    ChordObject& chord = m_context.Chord();
    chord.SetSelection(m_selection);
    chord.SetRoot(m_root);
    chord.Subscript = m_subscript;
}

int GuitarTuning::NoteLengthAfterArrow(int length, bool up) {
    constexpr int Step = 800;
    constexpr int Shortest = 400;
    constexpr int Longest = 4800;
    if (up) {
        const int shorter = length - Step;
        return shorter <= 0 ? Shortest : shorter;
    }
    const int longer = length + Step;
    return longer > Longest - 1 ? Longest : longer;
}

void GuitarTuning::PositionCapo() {
    m_board.PositionCapo();
}

void GuitarTuning::Executive() {
    const int code = m_context.CommandCode;
    switch (code) {
    case TuningListCommand:
        TuningListClicked();
        break;
    case PegCommand:
        PegClicked();
        break;
    case CapoCommand:
        CapoChanged();
        break;
    default:
        break;
    }
    Tutorial(code);
}

void GuitarTuning::TuningListClicked() {
    const int entry = m_view.TuningListIndex();
    const int saved = m_state.SavedTuning[7];
    Dialogs* dialog = m_context.Dialog;
    if (m_context.Chord().Count() > 0) {
        if (entry == saved)
            return;
        if (dialog) {
            dialog->MessageBox(m_context.UiText(StoredWithOtherTuning),
                               m_context.UiText(TuningAdvice), DialogButtons::Ok,
                               DialogIcon::Warning);
        }
        m_view.SetTuningListIndex(saved);
    } else if (m_startTask == StandardChordsTask && entry != TuningPresets::Standard) {
        const DialogAnswer answer =
            dialog ? dialog->MessageBox(m_context.UiText(StandardChordsNeedStandard) + u'\n' +
                                            m_context.UiText(TuneToNonStandard),
                                        m_context.UiText(TuningAdvice), DialogButtons::YesNo,
                                        DialogIcon::Warning)
                   : DialogAnswer::No;
        if (answer == DialogAnswer::Yes) {
            Change();
            // The chords of another tuning are made in Designer chords.
            m_startTask = DesignerChordsTask;
        } else {
            m_view.SetTuningListIndex(TuningPresets::Standard);
        }
    } else {
        Change();
    }
}

void GuitarTuning::PegClicked() {
    // Stored chords keep the tuning they were made in.
    if (m_context.Chord().Count() > 0) {
        if (m_context.Dialog) {
            m_context.Dialog->MessageBox(m_context.UiText(StoredWithOtherTuning),
                                         m_context.UiText(TuningAdvice), DialogButtons::Ok,
                                         DialogIcon::Warning);
        }
        return;
    }
    const int string = m_board.PegNumber;
    m_board.SetOpenString(string, m_board.OpenString(string) + (m_board.PegUp != 0 ? 1 : -1));
    const QString tip =
        m_context.UiText(YouHaveTuned) + QString::number(Neck::Strings + 1 - string) +
        m_context.UiText(TunedTo) +
        m_context.Filer.Notes(
            ChordObject::RelativeNoteNumber(m_board.OpenString(string) + m_board.CapoFretPosition));
    Change();
    // Sounded once the working chord holds the string's new note.
    m_view.PressStringButton(string);
    m_view.SetPegTip(string, tip);
}

void GuitarTuning::CapoChanged() {
    if (m_context.Chord().Count() > 0) {
        const int capo = m_board.CapoFretPosition;
        const QString where = capo > 0 ? m_context.UiText(CapoSetOnFret) + QString::number(capo)
                                       : m_context.UiText(NoCapoSet);
        if (m_context.Dialog) {
            m_context.Dialog->MessageBox(
                m_context.UiText(StoredChordsWith) + where + m_context.UiText(DeleteToMoveCapo),
                m_context.UiText(TuningAdvice), DialogButtons::Ok, DialogIcon::Warning);
        }
        return;
    }
    Change();
    PositionCapo();
}

void GuitarTuning::Tutorial(int code) {
    switch (code) {
    case TunerStarted:
        m_expert.RollHelp();
        break;
    case PegCommand:
        m_expert.MainMessage(m_openTuningNote + m_context.UiText(CustomiseTuning), 0);
        break;
    case TuningListCommand:
        if (m_view.TuningListIndex() == TuningPresets::Custom)
            m_expert.MainMessage(m_context.UiText(CustomiseTuning), -1);
        else
            m_expert.RollHelp();
        break;
    case CapoCommand:
        m_expert.MainMessage(m_context.UiText(TuneWithoutCapo), -1);
        break;
    default:
        break;
    }
}

} // namespace fingrove
