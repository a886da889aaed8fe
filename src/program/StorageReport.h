#pragma once

#include <QString>
#include <QStringList>

namespace fingrove {

class Dialogs;

// Tells the user what the program cannot keep: a settings file or a data
// folder it may not write (a read-only home, a full disk). Each is told once a
// run. During start-up the findings wait and are shown together when the main
// window is up; afterwards a failed settings save is shown when it happens.
class StorageReport {
public:
    explicit StorageReport(Dialogs& dialogs) : m_dialogs(dialogs) {}

    // At start-up: whether the settings file's folder and the user's data
    // folder can be written.
    void CheckFolders(const QString& settingsPath, const QString& dataFolder);
    // A save of the settings file failed for `reason`.
    void SettingsNotSaved(const QString& path, const QString& reason);
    // Start-up is over: shows what was found, in one message.
    void StartUpDone();

private:
    void Tell(const QString& text);

    Dialogs& m_dialogs;
    bool m_started = false;
    bool m_settingsTold = false;
    QStringList m_waiting;
};

} // namespace fingrove
