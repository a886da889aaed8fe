#include "util/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace fingrove {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("the folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    return CommitWhole(file, reason);
}

bool CommitWhole(QSaveFile& file, QString* reason)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        // cancelWriting() only marks the file; commit() then removes it.
        file.commit();
        return false;
    }
    // When the rename fails the temporary file is removed and the target left
    // as it was.
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool WriteTextFileAtomically(const QString& path, const QString& text)
{
    return WriteFileAtomically(path, text.toUtf8());
}

} // namespace fingrove
