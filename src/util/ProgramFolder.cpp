/*
 * Maps the program's backslash-style relative names onto real files, looking first in the user's
 * folder and then in the shipped one. ResolvePath walks a name part by part and forgives letter
 * case. ProgramFolder's read and write methods choose which root each name is resolved against.
 */
#include "util/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fingrove {

namespace {

QStringList Parts(const QString& relative)
{
    QString path = relative;
    path.replace(u'\\', u'/');
    // Both separators are accepted and empty parts are skipped, so "\Picks\CUSTOM.STM" and
    // "Picks/CUSTOM.STM" give the same two parts.
    return path.split(u'/', Qt::SkipEmptyParts);
}

} // namespace

QString ResolvePath(const QString& dir, const QString& relative)
{
    QString current = dir;
    for (const QString& part : Parts(relative)) {
        QString next = current + u'/' + part;
        // When the exact part is missing, the first entry that differs only in case is used. With
        // none, the exact name is kept, so later parts below a missing folder stay as given.
        // Example: with "picks/Custom.stm" on disk, "\Picks\CUSTOM.STM" resolves to
        // dir/picks/Custom.stm.
        if (!QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current + u'/' + entry;
                    break;
                }
            }
        }
        current = next;
    }
    return current;
}

ProgramFolder::ProgramFolder(QString shippedDir, QString userDir)
    : m_shippedDir(std::move(shippedDir)), m_userDir(std::move(userDir))
{
}

ProgramFolder ProgramFolder::FromEnvironment()
{
    QString shipped = qEnvironmentVariable("FINGROVE_DATA");
    if (shipped.isEmpty())
        shipped = ShippedDirBeside(QCoreApplication::applicationDirPath());
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/fingrove");
    return ProgramFolder(shipped, user);
}

QString ProgramFolder::ShippedDirBeside(const QString& programDir)
{
    // A build keeps its data beside the program; an installed copy keeps it
    // where the installation put it relative to bin/, whatever the prefix.
    const QStringList candidates = {programDir + QStringLiteral("/data"),
                                    programDir + u'/' + QStringLiteral(FINGROVE_DATA_FROM_BINARY)};
    for (const QString& candidate : candidates) {
        // A candidate counts only when it holds Chords.INI, and the data folder is checked first.
        if (QFileInfo::exists(candidate + QStringLiteral("/Chords.INI")))
            return QDir(candidate).absolutePath();
    }
    return QDir::cleanPath(candidates.last());
}

QString ProgramFolder::ReadPath(const QString& relative) const
{
    const QString user = ResolvePath(m_userDir, relative);
    if (QFileInfo::exists(user))
        return user;
    return ResolvePath(m_shippedDir, relative);
}

QString ProgramFolder::WritePath(const QString& relative) const
{
    const QString path = ResolvePath(m_userDir, relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString ProgramFolder::ReadDir(const QString& relative) const
{
    const QString user = ResolvePath(m_userDir, relative);
    // Unlike ReadPath, only a folder counts here, so a user file of the same name does not hide
    // the shipped folder.
    if (QFileInfo(user).isDir())
        return user;
    return ResolvePath(m_shippedDir, relative);
}

} // namespace fingrove
