/*
 * Applies tunings and the capo to the guitar while the tuner panel is in use, and refuses these
 * changes while chords are stored. The constructor remembers the task and chord in force and sets
 * the song's place aside; StopTuner gives both back, so these two calls bracket one use of the
 * object. Executive sends each command to a list, peg or capo handler. Each handler that goes
 * ahead calls Change, which refills the fretboard, turns the open strings into the working chord
 * (ShowOpenStrings) and rebuilds the captions (Labels). TuningState carries the strings and entry
 * last taken from the list (SavedTuning) and the tuner flag between uses.
 */
#include "guitar/GuitarTuning.h"
#include "guitar/SongPlace.h"
#include "text/UiTextId.h"

#include "guitar/Fretboard.h"
#include "guitar/TuningPresets.h"
#include "guitar/TuningState.h"
#include "guitar/TuningView.h"
#include "program/Dialogs.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "text/ExpertClass.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"

namespace fingrove {

namespace {

// The main window's caption starts with the program's title.
const char* const ProgramTitle = "Fingrove -";

constexpr int TuningHelpContext = 80;

} // namespace

GuitarTuning::GuitarTuning(RunModels& models, SongPlace& song, const RunVariables& run,
                           const UiTextTable& texts, const ChordFiler& filer, Dialogs& dialogs,
                           Fretboard& board, TuningState& state, TuningView& view,
                           ExpertClass& expert)
    : m_models(models), m_song(song), m_run(run), m_texts(texts), m_filer(filer),
      m_dialogs(dialogs), m_board(board), m_state(state), m_view(view), m_expert(expert)
{
    ChordObject& chord = models.Chord();
    // These values are kept only so StopTuner can put the chord back as it was when the tuner
    // opened.
    m_startTask = run.TaskMode;
    m_selection = chord.Selection();
    m_root = chord.Root();
    m_selectedRoot = chord.SelectedRoot;
    m_transposedRoot = chord.TransposedRoot;
    m_subscript = chord.Subscript;
    // The tuning works on the working chord.
    m_sequencePointer = song.SetSongPlaceAside();
    // Pointer 0 is the working chord, which ShowOpenStrings fills with the open strings.
    chord.SetPointer(0);
    m_expert.Init(QList<int>{TextId::TuneRealGuitarHint, TextId::HearComputerGuitarHint,
                             TextId::PlectrumHint},
                  TuningHelpContext);
}

int GuitarTuning::CapoAfterArrow(int capo, bool up, int orientation, int storedChords)
{
    // While chords are stored, the capo keeps its fret.
    if (storedChords > 0)
        return capo;
    // A move that leaves 0..HighestCapo keeps the old fret. For example, capo 0 with up and
    // orientation -1 gives -1, so the result stays 0.
    const int moved = capo + (up ? orientation : -orientation);
    return moved < 0 || moved > Fretboard::HighestCapo ? capo : moved;
}

void GuitarTuning::FillPresetTuning(int choice)
{
    // The "Custom" entry and out-of-range indices give no strings, so the open strings stay as
    // they are and only the entry number below is recorded.
    if (const auto strings = TuningPresets::Strings(choice)) {
        for (int s = 1; s <= Neck::Strings; ++s)
            m_board.SetOpenString(s, (*strings)[size_t(s - 1)]);
    }
    // Slot 7 of SavedTuning holds the list entry, and the board's string 7 is given the same
    // number.
    m_state.SavedTuning[7] = int16_t(choice);
    m_board.SetOpenString(7, choice);
    // SavedTuning is copied back from the board, so for "Custom" it records the strings as the
    // pegs left them. StopTuner later compares against these values.
    for (int s = 1; s <= Neck::Strings; ++s)
        m_state.SavedTuning[size_t(s)] = int16_t(m_board.OpenString(s));
}

void GuitarTuning::Change()
{
    const int entry = m_view.TuningListIndex();
    // Only "Custom" can ever enable the pegs. Every preset disables them and overwrites the
    // strings.
    if (entry == TuningPresets::Custom) {
        // The pegs tune the guitar only while no chord depends on its tuning.
        m_view.EnableGuitarAndPegs(m_models.Chord().Count() == 0);
    } else {
        m_view.EnableGuitarAndPegs(false);
        FillPresetTuning(entry);
    }
    // The fretboard is rebuilt from the new open strings before the working chord is looked up and
    // the captions are rebuilt.
    m_board.FillFretboardWithNotes();
    ShowOpenStrings();
    Labels();
}

void GuitarTuning::ShowOpenStrings()
{
    ChordObject& chord = m_models.Chord();
    // The note is cleared first, so it stays empty unless the open strings form a chord.
    m_openTuningNote.clear();
    m_board.SeeAllNotes(0);
    chord.SetPointer(0);
    m_board.InitialiseStringsSilent(StringState::Sounds);

    QString message;
    int16_t found = 0;
    // `found` stays 0 when no chord matches the open strings. In that case the root and chord
    // choice are switched off instead of naming the tuning.
    chord.FindChord(message, found);
    chord.FillBaseFromStore();
    if (found != 0)
        m_openTuningNote = m_texts.UiText(TextId::OpenStringTuning);
    else
        m_view.DisableRootAndChordChoice();

    m_board.SeeChordNotes(0);
    m_board.AutoHoldString();
}

QString GuitarTuning::CapoText() const
{
    const int capo = m_board.CapoFretPosition;
    return capo > 0 ? m_texts.UiText(TextId::CapoOnFret) + QString::number(capo)
                    : m_texts.UiText(TextId::NoCapo);
}

void GuitarTuning::Labels()
{
    QString openNotes;
    for (int s = 1; s <= Neck::Strings; ++s) {
        // Each string's note is prefixed with a space, so the list starts with a space.
        openNotes += u' ' + m_filer.Notes(ChordObject::RelativeNoteNumber(m_board.OpenString(s)));
    }
    const int capo = m_board.CapoFretPosition;
    m_view.ShowCapoLabel(capo > 0 ? m_texts.UiText(TextId::CapoFret) + QString::number(capo)
                                  : m_texts.UiText(TextId::NoCapo));
    const QString capoText = CapoText();
    const QString entry = m_view.TuningListText();
    // The tuner caption is updated only while the tuner runs. TunerActive is set to -1 by
    // StartTuner and to 0 by StopTuner.
    if (m_state.TunerActive != 0) {
        m_view.ShowTunerCaption(entry + m_texts.UiText(TextId::TuningSuffix) + openNotes +
                                QStringLiteral(" / ") + capoText);
    }
    // The trailing ')' closes the " (" that the main caption puts before TuningCaption.
    m_state.TuningCaption = entry + u' ' + openNotes + QStringLiteral(", ") + capoText + u')';
    m_view.ShowMainCaption(QLatin1String(ProgramTitle) + m_view.SequenceName() +
                           QStringLiteral(" (") + m_state.TuningCaption);
}

void GuitarTuning::StartTuner()
{
    // The flag is set before Change, so the Labels call inside Change already writes the tuner
    // caption.
    m_state.TunerActive = -1;
    Change();
}

void GuitarTuning::StopTuner(int16_t& changeTask)
{
    bool retuned = false;
    // Any string that differs from the strings last applied from the list marks the tuning as
    // retuned by the pegs.
    for (int s = 1; s <= Neck::Strings; ++s)
        retuned = retuned || m_board.OpenString(s) != m_state.SavedTuning[size_t(s)];
    if (retuned) {
        m_state.SavedTuning[7] = TuningPresets::Custom;
        m_board.SetOpenString(7, TuningPresets::Custom);
    }
    m_view.SetTuningListIndex(m_state.SavedTuning[7]);
    // TuningListClicked switches m_startTask to DesignerChords when the user accepts a
    // non-standard tuning in Standard chords. The run's task mode then differs from m_startTask,
    // and with a non-standard entry the result is -1.
    changeTask =
        m_run.TaskMode != m_startTask && m_view.TuningListIndex() != TuningPresets::Standard ? -1
                                                                                             : 0;
    m_state.TunerActive = 0;
    // The song place is given back before the chord is restored, so the chord fields below land on
    // the chord the song returns to.
    m_song.GiveSongPlaceBack(m_sequencePointer);
    ChordObject& chord = m_models.Chord();
    chord.SetSelection(m_selection);
    chord.SetRoot(m_root);
    // Naming the open strings chose their root; the root buttons come back too.
    chord.SelectedRoot = static_cast<int16_t>(m_selectedRoot);
    chord.TransposedRoot = static_cast<int16_t>(m_transposedRoot);
    chord.Subscript = m_subscript;
}

int GuitarTuning::NoteLengthAfterArrow(int length, bool up)
{
    constexpr int Step = 800;
    constexpr int Shortest = 400;
    constexpr int Longest = 4800;
    if (up) {
        // Up shortens the note. For example, 800 gives 0, which becomes 400, and 4800 gives 4000.
        const int shorter = length - Step;
        return shorter <= 0 ? Shortest : shorter;
    }
    // Down lengthens the note. For example, 4400 gives 5200, which is capped at 4800, and 4000
    // gives exactly 4800.
    const int longer = length + Step;
    return longer > Longest - 1 ? Longest : longer;
}

void GuitarTuning::PositionCapo()
{
    m_board.PositionCapo();
}

void GuitarTuning::Executive()
{
    const Command code = m_run.CommandCode;
    switch (code) {
    case Command::ChooseTuning: TuningListClicked(); break;
    case Command::TurnPeg: PegClicked(); break;
    case Command::MoveCapo: CapoChanged(); break;
    default: break;
    }
    // The tutorial message follows every command, including ones the switch above ignores and
    // handlers that refused the change.
    Tutorial(code);
}

void GuitarTuning::TuningListClicked()
{
    const int entry = m_view.TuningListIndex();
    const int saved = m_state.SavedTuning[7];
    // While chords are stored, choosing the entry already in force does nothing. Any other entry
    // is refused with a warning, and the list is set back to the saved entry.
    if (m_models.Chord().Count() > 0) {
        if (entry == saved)
            return;
        m_dialogs.MessageBox(m_texts.UiText(TextId::StoredWithAnotherTuning),
                             m_texts.UiText(TextId::TuningAdviceTitle), DialogButtons::Ok,
                             DialogIcon::Warning);
        m_view.SetTuningListIndex(saved);
    } else if (m_startTask == Task::StandardChords && entry != TuningPresets::Standard) {
        const DialogAnswer answer = m_dialogs.MessageBox(
            m_texts.UiText(TextId::UsingStandardChords) + u'\n' +
                m_texts.UiText(TextId::TuneToNonStandardQuestion),
            m_texts.UiText(TextId::TuningAdviceTitle), DialogButtons::YesNo, DialogIcon::Warning);
        if (answer == DialogAnswer::Yes) {
            Change();
            // The chords of another tuning are made in Designer chords.
            m_startTask = Task::DesignerChords;
        } else {
            // Refusing puts the list back to "Standard" without applying anything, since setting
            // the list from code raises no click.
            m_view.SetTuningListIndex(TuningPresets::Standard);
        }
    } else {
        Change();
    }
}

void GuitarTuning::PegClicked()
{
    // Stored chords keep the tuning they were made in.
    if (m_models.Chord().Count() > 0) {
        m_dialogs.MessageBox(m_texts.UiText(TextId::StoredWithAnotherTuning),
                             m_texts.UiText(TextId::TuningAdviceTitle), DialogButtons::Ok,
                             DialogIcon::Warning);
        return;
    }
    const int string = m_board.PegNumber;
    // A peg turn moves the open string up or down by one note number.
    m_board.SetOpenString(string, m_board.OpenString(string) + (m_board.PegUp != 0 ? 1 : -1));
    // The tip numbers strings from the other side, so with six strings, string 1 is called string
    // 6. It names the sounding note, which includes the capo's fret.
    const QString tip =
        m_texts.UiText(TextId::YouHaveTunedString) + QString::number(Neck::Strings + 1 - string) +
        m_texts.UiText(TextId::TunedTo) +
        m_filer.Notes(
            ChordObject::RelativeNoteNumber(m_board.OpenString(string) + m_board.CapoFretPosition));
    Change();
    // Sounded once the working chord holds the string's new note.
    m_view.PressStringButton(string);
    m_view.SetPegTip(string, tip);
}

void GuitarTuning::CapoChanged()
{
    // The warning names the fret the capo is set on, or that no capo is set.
    if (m_models.Chord().Count() > 0) {
        const int capo = m_board.CapoFretPosition;
        const QString where = capo > 0
                                  ? m_texts.UiText(TextId::CapoSetOnFret) + QString::number(capo)
                                  : m_texts.UiText(TextId::NoCapoSet);
        m_dialogs.MessageBox(m_texts.UiText(TextId::StoredChordsWith) + where +
                                 m_texts.UiText(TextId::DeleteToMoveCapo),
                             m_texts.UiText(TextId::TuningAdviceTitle), DialogButtons::Ok,
                             DialogIcon::Warning);
        return;
    }
    Change();
    // Change runs first, so the notes and captions follow the new capo before the capo bar is
    // placed.
    PositionCapo();
}

void GuitarTuning::Tutorial(Command code)
{
    switch (code) {
    case Command::StartTuner: m_expert.RollHelp(); break;
    case Command::TurnPeg:
        // The open-tuning note is non-empty only when ShowOpenStrings found a chord, so the peg
        // hint gets a lead-in only then.
        m_expert.MainMessage(m_openTuningNote + m_texts.UiText(TextId::CustomiseTuningHint), 0);
        break;
    case Command::ChooseTuning:
        if (m_view.TuningListIndex() == TuningPresets::Custom)
            m_expert.MainMessage(m_texts.UiText(TextId::CustomiseTuningHint), -1);
        else
            m_expert.RollHelp();
        break;
    case Command::MoveCapo:
        m_expert.MainMessage(m_texts.UiText(TextId::TuneWithoutCapoHint), -1);
        break;
    default: break;
    }
}

} // namespace fingrove
