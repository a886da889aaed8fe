#pragma once

#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "util/ProgramFolder.h"
#include "util/SettingsStore.h"

#include <QString>
#include <cstdint>

namespace fingrove {

class Dialogs;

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

private:
    QString m_textsError;

public:

    ProgramFolder Folder;
    SettingsStore Settings;
    UiTextTable Texts; // loaded from the program folder when the context is made
    ChordFiler Filer{Texts};
    // Set by the windows (the desktop's dialogs) or by a test (a scripted one).
    Dialogs* Dialog = nullptr;

    // Start-up and layout.
    QString VersionTag;
    long FormWidth = 1;
    long FullFormWidth = 1;
    long CaptionHeight = 0;
    int16_t NoteOffset = 32;
    QString CustomStrumFile;
    int16_t StartUpDone = 0;
    // Empty-loop iterations a millisecond, measured at start-up for the sound engine.
    long DelayCalibration = 0;
    // Screen scaling: all scaled fonts are multiplied by FontScale; chord
    // diagrams start DiagramTop twips down.
    double FontScale = 1.0;
    int DiagramTop = 220;
    // Tasks and commands.
    int16_t CommandCode = 0;
    int16_t TaskMode = 0;
    int16_t PreviousTask = 0;
    int16_t StrumSetupActive = 0;
    int16_t ChordSelectorState = 0;
    int16_t DemoActive = 0;
    int16_t DialogOpen = 0;
    int16_t OutputMode = 0;
};

} // namespace fingrove
