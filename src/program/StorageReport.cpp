/*
 * Gathers messages about a settings file or data folder that cannot be written. Before StartUpDone
 * each message is queued. StartUpDone shows the queue as one warning box, with messages separated
 * by blank lines, and from then on each message is shown as it arrives.
 */
#include "program/StorageReport.h"

#include "program/Dialogs.h"
#include "util/WritableFolder.h"

#include <QDir>
#include <QFileInfo>

namespace fingrove {

namespace {

QString SettingsText(const QString& path, const QString& reason)
{
    return QStringLiteral(
               "Fingrove cannot save its settings in %1 (%2). The window layout, the "
               "guitar picture and the other choices you make are kept while Fingrove "
               "runs and written as soon as the file can be written again; if it cannot, "
               "they are lost when Fingrove closes.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString DataText(const QString& folder, const QString& reason)
{
    return QStringLiteral(
               "Fingrove cannot write to its data folder %1 (%2). Strum patterns you edit, "
               "guitar pictures you add and the help page cannot be kept there; save chord "
               "sequences and exports in a folder you can write to.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

} // namespace

void StorageReport::CheckFolders(const QString& settingsPath, const QString& dataFolder)
{
    // The settings file's folder is tested rather than the file itself, and an empty answer counts
    // as writable.
    const QString settingsProblem = FolderWriteProblem(QFileInfo(settingsPath).absolutePath());
    if (!settingsProblem.isEmpty())
        SettingsNotSaved(settingsPath, settingsProblem);
    const QString dataProblem = FolderWriteProblem(dataFolder);
    if (!dataProblem.isEmpty())
        Tell(DataText(dataFolder, dataProblem));
}

void StorageReport::SettingsNotSaved(const QString& path, const QString& reason)
{
    // Only the first settings failure per object is told; later ones, even with other reasons, are
    // dropped.
    if (m_settingsTold)
        return;
    m_settingsTold = true;
    Tell(SettingsText(path, reason));
}

void StorageReport::StartUpDone()
{
    m_started = true;
    if (m_waiting.isEmpty())
        return;
    const QString text = m_waiting.join(QStringLiteral("\n\n"));
    m_waiting.clear();
    m_dialogs.MessageBox(text, QString(), DialogButtons::Ok, DialogIcon::Warning);
}

void StorageReport::Tell(const QString& text)
{
    m_waiting.append(text);
    // Once started, the queue holds just this text, so it is shown alone at once.
    if (m_started)
        StartUpDone();
}

} // namespace fingrove
