/*
 * Reads and writes single profile values by loading the whole file into a ProfileText on each
 * call. Write parses the current file, changes one key and replaces the file atomically; a missing
 * or unreadable file starts as empty text.
 */
#include "util/ProfileFile.h"

#include "util/ProfileText.h"

#include <QFile>

namespace fingrove {

QString ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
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
