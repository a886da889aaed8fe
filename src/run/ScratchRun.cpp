/*
 * Starts a headless run whose data folder lies inside a temporary folder and whose settings are a
 * private copy of the default settings file. The job therefore writes nothing to the user's own
 * files. Start reports failure as text; only after an empty result may Context and Headless be
 * used.
 */
#include "run/ScratchRun.h"

#include "program/Version.h"
#include "util/ProgramFolder.h"
#include "util/SettingsStore.h"

#include <QFile>

namespace fingrove {

QString ScratchRun::Start(HeadlessDevice device, const std::function<void(SettingsStore&)>& adjust)
{
    if (!m_scratch.isValid())
        return QStringLiteral("no temporary folder: %1").arg(m_scratch.errorString());
    const QString settingsCopy = m_scratch.filePath(QStringLiteral("fingrove.ini"));
    QFile::copy(SettingsStore::DefaultPath(), settingsCopy);
    // The copy is made readable and writable by its owner so the run can change it.
    QFile::setPermissions(settingsCopy, QFile::ReadOwner | QFile::WriteOwner);
    SettingsStore settings(settingsCopy);
    if (adjust)
        adjust(settings);
    const ProgramFolder installed = ProgramFolder::FromEnvironment();
    m_run = std::make_unique<HeadlessRun>(
        ProgramFolder(installed.ShippedDir(), m_scratch.filePath(QStringLiteral("data"))),
        SettingsStore(settingsCopy), Dialogs, std::move(device));
    RunContext& context = m_run->Context;
    if (!context.TextsError().isEmpty())
        return QStringLiteral("cannot start: %1 (data folder %2)")
            .arg(context.TextsError(), installed.ShippedDir());
    // The tag is set only after the text table has loaded.
    context.Run.VersionTag = ProgramVersionTag();
    return {};
}

} // namespace fingrove
