#pragma once

#include "tasks/ChordTask.h"

namespace fingrove {

// The Standard chords task: for the chosen root and chord name it shows up to
// five chord-book fingerings as pictures and puts the chosen one on the neck.
class StandardChordClass : public ChordTask {
public:
    StandardChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                       StoredChordBank& bank);

    void Exec() override;
    void Initialize() override;
    void Help() override;

    // all -1: reads the five pictures afresh from the book record and chooses the
    // first that fits the neck; all 0: shows the picture the user chose.
    void SelectAllChordButtons(int all);

private:
    // The book's fingerings need standard tuning; false when the task must not run.
    bool CheckTuning();
    void DrawPicture(int picture, bool selected);

    int m_shownStandard = 0;
};

} // namespace fingrove
