#pragma once

#include "program/QuietDialogs.h"
#include "run/HeadlessRun.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace fingrove {

class SettingsStore;

// A run of the program for a command-line job (an export, a printout): the
// user's settings are read from a copy and a scratch folder stands for the
// user's data folder, so the job changes nothing of theirs. No dialog is
// ever shown; what would have been asked or said is kept in Dialogs.
class ScratchRun {
public:
    // Sets the run up on `device`, first letting `adjust` change the settings
    // copy. Returns why it could not, or an empty text.
    QString Start(HeadlessDevice device, const std::function<void(SettingsStore&)>& adjust = {});

    // The run and its context; only after a successful Start.
    HeadlessRun& Headless() { return *m_run; }
    RunContext& Context() { return m_run->Context; }

    QuietDialogs Dialogs;

private:
    QTemporaryDir m_scratch;
    std::unique_ptr<HeadlessRun> m_run;
};

} // namespace fingrove
