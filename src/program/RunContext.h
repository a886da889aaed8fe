#pragma once

#include "guitar/Fretboard.h"
#include "guitar/TuningState.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "strums/StrumListClass.h"
#include "sound/MCIClass.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordListeners.h"
#include "theory/ChordObject.h"
#include "util/ProgramFolder.h"
#include "util/SettingsStore.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace fingrove {

class Dialogs;
class TaskObject;

// Everything one run of the program shares: the program folder, the settings
// store, the text table, the single model instances and the run's variables.
// Made once at start-up and handed to whoever needs it; a test makes its own.
class RunContext {
public:
    RunContext(ProgramFolder folder, SettingsStore settings);
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // Why the text table could not be loaded from the program folder (empty when it was).
    const QString& TextsError() const { return m_textsError; }
    QString UiText(int id) const { return Texts.UiText(id); }

    // The working chord and the stored-chord bank, made on first use.
    ChordObject& Chord();
    // Resetting the stored chords: the chord object, the sequence and the pick
    // table are discarded and fresh ones made (empty bank, page 1, first
    // spellings, no transposition, no sequence, no strum placed).
    void ResetChordObject();

    // The sound engine, made on first use with the desktop's devices (a test
    // installs its own first).
    MCIClass& MCI();
    void SetMCI(std::unique_ptr<MCIClass> engine) { m_mci = std::move(engine); }

    // The fretboard model of the guitar window: strings, frets and markers.
    Fretboard& Board();
    // The chord sequence, made on first use; it follows the stored chord picked.
    SequenceClass& Sequence();
    // The pick table of the strums in use, made on first use.
    PickSequenceClass& Picks();
    // The strum catalogue behind the strum list, made on first use.
    StrumListClass& Strums();
    // The Standard, Designer and Unknown chords tasks play the working chord:
    // cell 0 current and holding no stored chord, the play range 0..0.
    void PlayWorkingChord();

private:
    QString m_textsError;
    std::unique_ptr<ChordObject> m_chord;
    std::unique_ptr<MCIClass> m_mci;
    std::unique_ptr<Fretboard> m_board;
    std::unique_ptr<SequenceClass> m_sequence;
    std::unique_ptr<PickSequenceClass> m_picks;
    std::unique_ptr<StrumListClass> m_strums;

public:

    ProgramFolder Folder;
    SettingsStore Settings;
    UiTextTable Texts; // loaded from the program folder when the context is made
    ChordFiler Filer{Texts};
    // The tuning values kept for the whole run.
    TuningState Tuning;
    // Who the chord model tells what it changes; set by the windows.
    ChordListeners ChordViews;
    // Set by the windows (the desktop's dialogs) or by a test (a scripted one).
    Dialogs* Dialog = nullptr;

    // Start-up and layout.
    QString VersionTag;
    long FormWidth = 1;
    long FullFormWidth = 1;
    long CaptionHeight = 0;
    int16_t NoteOffset = 32;
    // The strum chosen in the strum list and the attack it was loaded with.
    int16_t StrumListIndex = 0;
    int16_t StrumAttack = 128;
    // A chord-sequence file is being read.
    int16_t SequenceLoading = 0;
    int16_t StartUpDone = 0;
    // Empty-loop iterations a millisecond, measured at start-up for the sound engine.
    long DelayCalibration = 0;
    // Screen scaling: all scaled fonts are multiplied by FontScale; chord
    // diagrams start DiagramTop twips down.
    double FontScale = 1.0;
    int DiagramTop = 220;
    // Tasks and commands. The running task (owned by the task dispatch).
    TaskObject* CurrentTask = nullptr;
    int16_t CommandCode = 0;
    int16_t TaskMode = 0;
    int16_t PreviousTask = 0;
    int16_t StrumSetupActive = 0;
    int16_t ChordSelectorState = 0;
    int16_t DemoActive = 0;
    int16_t DialogOpen = 0;
    // The MIDI setup window last closed on its accompaniment page.
    bool MIDIJazzSelected = false;
    // The chord-book picture chosen last.
    int16_t SelectedStandard = 0;
    int16_t MidiFileWindowOpen = 0;
    int16_t OutputMode = 0;
};

} // namespace fingrove
