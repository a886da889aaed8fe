#include "util/ProfileFile.h"

#include "util/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fingrove {

QString ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool WriteTextFileAtomically(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ProfileFile::Read(const QString& section, const QString& key, const QString& fallback) const
{
    return ProfileText(ReadTextFile(m_path)).Value(section, key, fallback);
}

bool ProfileFile::Write(const QString& section, const QString& key, const QString& value) const
{
    ProfileText text(ReadTextFile(m_path));
    text.SetValue(section, key, value);
    return WriteTextFileAtomically(m_path, text.Text());
}

} // namespace fingrove
