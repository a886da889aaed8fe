#pragma once

#include "program/QuietDialogs.h"
#include "run/RunContext.h"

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
    // Sets the run up, first letting `adjust` change the settings copy.
    // Returns why it could not, or an empty text.
    QString Start(const std::function<void(SettingsStore&)>& adjust = {});

    QuietDialogs Dialogs;
    // Set by a successful Start.
    std::unique_ptr<RunContext> Context;

private:
    QTemporaryDir m_scratch;
};

} // namespace fingrove
