#pragma once

#include "song/SequenceLoadHost.h"

#include <QObject>
#include <QString>

namespace fingrove {

class ExpertClass;
class GuitarEvents;
class StoredChordBank;
class StrumListEvents;
class MainWindow;
class RunContext;
class SequenceSaverClass;

// The File menu's sequence commands (New, Open, Save, Save As), the Help
// menu's lessons and backing-track demonstration, the offer to save when the
// program closes and a file named on the command line: each runs a fresh
// sequence saver, and the windows show what a loaded file holds.
class SequenceFileEvents : public QObject, public SequenceLoadHost {
    Q_OBJECT
public:
    SequenceFileEvents(RunContext& context, MainWindow& window, ExpertClass& expert,
                       GuitarEvents& tuning, StrumListEvents& strums, StoredChordBank& bank);

    // New: offers to save, then empties the stored chords and the sequence.
    void New();
    // Loads the file `name` (a path, or "\Sequences\..." in the program
    // folder), or asks for one when it is empty.
    bool Open(const QString& name = QString());
    bool Save();
    bool SaveAs();
    // Offers to save unsaved chords (the program is closing).
    void TestSave();

    // SequenceLoadHost
    void ClearSequencerGrid() override;
    void BankEmptied() override;
    void StrumListRebuilt(int position) override;
    void AccompanimentLoaded() override {}
    void RetuneGuitar() override;
    void InitializeSequencer() override;
    void ShowSequencerTab() override;
    void ShowTutorial(const QString& notes) override;

    // The demonstration file of the Help menu.
    static const QString BackingTrackFile;

private:
    SequenceSaverClass Saver();
    void StopPlaying();

    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    GuitarEvents& m_tuning;
    StrumListEvents& m_strums;
    StoredChordBank& m_bank;
};

} // namespace fingrove
