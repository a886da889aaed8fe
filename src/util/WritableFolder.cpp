#include "util/WritableFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fingrove {

QString FolderWriteProblem(const QString& folder)
{
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        // Name the nearest folder that exists: that is the one refusing.
        QFileInfo above(folder);
        while (!above.exists() && above.absolutePath() != above.absoluteFilePath())
            above = QFileInfo(above.absolutePath());
        return QStringLiteral("the folder cannot be made in %1")
            .arg(QDir::toNativeSeparators(above.absoluteFilePath()));
    }
    // A name of this process alone; opened only when new, so nothing is overwritten.
    QFile probe(QDir(folder).filePath(
        QStringLiteral(".write-test-%1").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return probe.errorString();
    probe.remove();
    return QString();
}

} // namespace fingrove
