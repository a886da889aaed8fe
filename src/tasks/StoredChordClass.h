#pragma once

#include "app/TaskBase.h"

#include <cstdint>
#include <memory>

namespace fingrove {

class SequenceFileEvents;
class StoredChordBank;

// The Stored chords task (4), in which the user looks at, strums and deletes
// the stored chords and saves them with their sequence. The task is made by
// the task dispatch and shared, so that a reset that switches to another task
// does not pull it from under its own Exec.
class StoredChordClass : public TaskBase, public std::enable_shared_from_this<StoredChordClass> {
public:
    StoredChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                     StoredChordBank& bank, SequenceFileEvents& files);
    ~StoredChordClass() override;

    void Exec() override;
    void Initialize() override;

private:
    void ChooseFirstStoredChord();
    void TutorialMessage();

    StoredChordBank& m_bank;
    SequenceFileEvents& m_files;
};

} // namespace fingrove
