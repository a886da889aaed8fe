#pragma once

#include "guitar/SongPlace.h"
#include "guitar/TuningState.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "program/StorageReport.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordListeners.h"
#include "util/ProgramFolder.h"
#include "util/SettingsStore.h"

#include <QString>
#include <functional>
#include <memory>

namespace fingrove {

class Dialogs;
class Fretboard;
class MCIClass;
class PickSequenceHost;
class ScalePlayerClass;

// Everything one run of the program shares: the program folder, the settings
// store, the text table, the dialogs, the run's variables and the single model
// instances. Made once at start-up, which installs the sound engine; a test
// makes its own. Classes take from it only the parts they use.
class RunContext final : public RunModels, public SongPlace {
public:
    RunContext(ProgramFolder folder, SettingsStore settings, Dialogs& dialogs);
    ~RunContext() override;
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // Why the text table could not be loaded from the program folder (empty when it was).
    const QString& TextsError() const { return m_textsError; }
    QString UiText(int id) const { return Texts.UiText(id); }
    Dialogs& Dialog() const { return m_dialogs; }

    // RunModels
    ChordObject& Chord() override;
    SequenceClass& Sequence() override;
    PickSequenceClass& Picks() override;
    StrumListClass& Strums() override;
    void ResetChordObject() override;

    // The song's place, set aside while the tuning works.
    int SetSongPlaceAside() override;
    void GiveSongPlaceBack(int cell) override;

    // The sound engine, installed at start-up (or by a test) before first use.
    MCIClass& MCI();
    bool HasMCI() const { return m_mci != nullptr; }
    void SetMCI(std::unique_ptr<MCIClass> engine);
    // The accompaniment's player, made with the engine.
    ScalePlayerClass& ScalePlayer();

    // The fretboard model of the guitar window: strings, frets and markers.
    Fretboard& Board();
    // The Standard, Designer and Unknown chords tasks play the working chord:
    // cell 0 current and holding no stored chord, the play range 0..0.
    void PlayWorkingChord();

private:
    QString m_textsError;
    Dialogs& m_dialogs;
    std::unique_ptr<ChordObject> m_chord;
    std::unique_ptr<MCIClass> m_mci;
    std::unique_ptr<ScalePlayerClass> m_scalePlayer;
    std::unique_ptr<Fretboard> m_board;
    std::unique_ptr<SequenceClass> m_sequence;
    std::unique_ptr<PickSequenceClass> m_picks;
    std::unique_ptr<StrumListClass> m_strums;

public:
    ProgramFolder Folder;
    SettingsStore Settings;
    // What cannot be kept (settings, the user's data folder), told to the user.
    StorageReport Storage{m_dialogs};
    UiTextTable Texts; // loaded from the program folder when the context is made
    ChordFiler Filer{Texts};
    // The tuning values kept for the whole run.
    TuningState Tuning;
    // Who the chord model tells what it changes; set by the windows.
    ChordListeners ChordViews;
    // The windows' side of the pick table (strum list, tempo slider); set by
    // the main window.
    PickSequenceHost* PickHost = nullptr;
    // Drops the reference to a demonstration in progress; set by the windows.
    std::function<void()> ReleaseDemonstration;
    // The task, the command and the flags of the run.
    RunVariables Run;
};

} // namespace fingrove
