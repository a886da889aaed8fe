#pragma once

#include "program/TaskCodes.h"

#include <QString>
#include <cstdint>

namespace fingrove {

class ChordFiler;
class Dialogs;
class ExpertClass;
class Fretboard;
class RunModels;
class SongPlace;
class TuningView;
class UiTextTable;
struct RunVariables;
struct TuningState;

// Tunings and the capo: applies an entry of the tuning list or the pegs to the
// guitar, shows the open strings as the working chord, names the tuning in the
// captions, places the capo bar, and refuses changes while chords are stored
// (they were made in the tuning and capo in force).
//
// Made where it is needed and dropped afterwards; making one remembers the task
// and chord in force and starts the tuning tutorial.
class GuitarTuning {
public:
    GuitarTuning(RunModels& models, SongPlace& song, const RunVariables& run,
                 const UiTextTable& texts, const ChordFiler& filer, Dialogs& dialogs,
                 Fretboard& board, TuningState& state, TuningView& view, ExpertClass& expert);

    // Applies list entry `choice` to the open strings ("Custom" keeps them).
    void FillPresetTuning(int choice);
    // Applies the list's current entry to the guitar.
    void Change();
    // The open strings become the working chord, shown as dots at the capo.
    void ShowOpenStrings();
    // The capo label, the tuner caption and the main window's caption.
    void Labels();
    void PositionCapo();
    // Handles the run's CommandCode: 110 tuning list, 205 peg, 111 capo; then
    // the tutorial message (also for 101, the tuner's start).
    void Executive();

    // The tuner starts: the list's tuning is applied and the tuner's caption shown.
    void StartTuner();
    // The tuner ends: a tuning changed peg by peg becomes "Custom", the chord in
    // force when this object was made comes back. `changeTask` becomes -1 when
    // the user took a non-standard tuning in a task that needs standard tuning
    // (the program then moves on to Designer chords).
    void StopTuner(int16_t& changeTask);

    // The tuner's note length after an arrow of its spin button: up shortens by
    // 800 ms (not below 400), down lengthens by 800 ms (not above 4800).
    static int NoteLengthAfterArrow(int length, bool up);
    // How full the note-length gauge is, in percent.
    static int NoteLengthGauge(int length) { return 100 - length / 48; }

    // The capo after an arrow of its spin button: up moves it by the guitar's
    // orientation (the arrows are reversed on a left-handed guitar), within
    // 0..11, and not at all while chords are stored.
    static int CapoAfterArrow(int capo, bool up, int orientation, int storedChords);

    // What was in force when this object was made.
    Task StartTask() const { return m_startTask; }
    void SetStartTask(Task task) { m_startTask = task; }
    int RememberedSelection() const { return m_selection; }
    int RememberedRoot() const { return m_root; }
    int RememberedSubscript() const { return m_subscript; }
    const QString& OpenTuningNote() const { return m_openTuningNote; }

private:
    void TuningListClicked();
    void PegClicked();
    void CapoChanged();
    void Tutorial(Command code);
    QString CapoText() const;

    RunModels& m_models;
    SongPlace& m_song;
    const RunVariables& m_run;
    const UiTextTable& m_texts;
    const ChordFiler& m_filer;
    Dialogs& m_dialogs;
    Fretboard& m_board;
    TuningState& m_state;
    TuningView& m_view;
    ExpertClass& m_expert;

    Task m_startTask = Task::None;
    int m_sequencePointer = 0;
    int m_selection = 0;
    int m_root = 0;
    int m_selectedRoot = 1;
    int m_transposedRoot = 1;
    int16_t m_subscript = 0;
    QString m_openTuningNote;
};

} // namespace fingrove
