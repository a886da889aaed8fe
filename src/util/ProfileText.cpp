/*
 * Parses profile text into lines, keeps an index of its values and edits one key in place. The
 * constructor splits the text and records its line ending. Reindex rebuilds m_values from m_lines,
 * SetValue changes m_lines and updates the index through Remember, and Text joins the lines back.
 * Value reads only the index, so every change to m_lines has to go through these steps for lookups
 * to see it.
 */
#include "util/ProfileText.h"

namespace fingrove {

ProfileText::ProfileText(const QString& text)
{
    if (text.isEmpty())
        return;
    const qsizetype firstBreak = text.indexOf(u'\n');
    // The first line break decides the ending for the whole text: "a\r\nb\n" is written back with
    // CR LF on both lines.
    m_lineEnd = (firstBreak > 0 && text[firstBreak - 1] == u'\r') ? QStringLiteral("\r\n")
                                                                  : QStringLiteral("\n");
    m_endsWithLineEnd = text.endsWith(u'\n');
    m_lines = text.split(u'\n');
    // A final line end leaves an empty last part after split; it is dropped here and put back by
    // Text.
    if (m_endsWithLineEnd)
        m_lines.removeLast();
    for (QString& line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    Reindex();
}

void ProfileText::Reindex()
{
    // Keys before the first section belong to none, and a section may come
    // more than once: its keys are read from all of its parts.
    m_values.clear();
    QHash<QString, QString>* section = nullptr;
    for (const QString& line : m_lines) {
        if (const auto name = SectionName(line)) {
            section = &m_values[name->toCaseFolded()];
            continue;
        }
        if (!section)
            continue;
        if (auto entry = ParseKeyLine(line)) {
            const QString key = entry->key.toCaseFolded();
            // Only the first occurrence of a key is indexed, so a later duplicate, even in a later
            // part of the section, is never read.
            if (!section->contains(key))
                section->insert(key, entry->value.left(MaxValueLength));
        }
    }
}

std::optional<QString> ProfileText::SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<ProfileText::KeyLine> ProfileText::ParseKeyLine(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QString key = line.left(equals).trimmed();
    // A key starting with ";" marks a comment line, and lines without "=" are skipped too.
    if (key.isEmpty() || key.startsWith(u';'))
        return std::nullopt;
    // The line is split at the first "=", so "a=b=c" has the key "a" and the value "b=c".
    return KeyLine{key, line.mid(equals + 1).trimmed()};
}

qsizetype ProfileText::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i]);
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> ProfileText::Value(const QString& section, const QString& key) const
{
    const auto found = m_values.constFind(section.toCaseFolded());
    if (found == m_values.cend())
        return std::nullopt;
    const auto value = found->constFind(key.toCaseFolded());
    if (value == found->cend())
        return std::nullopt;
    return *value;
}

QString ProfileText::Value(const QString& section, const QString& key,
                           const QString& fallback) const
{
    return Value(section, key).value_or(fallback);
}

void ProfileText::SetValue(const QString& section, const QString& key, const QString& value)
{
    const QString newLine = key + u'=' + value;
    const qsizetype header = FindSection(section);
    if (header < 0) {
        // A new section is set off from the text before it by one blank line, unless the text
        // already ends in one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(newLine);
        // m_lines.size() - 2 is the header line just appended.
        Remember(m_lines.size() - 2, section, newLine, key);
        return;
    }
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i]))
            break;
        const auto entry = ParseKeyLine(m_lines[i]);
        if (entry && entry->key.compare(key, Qt::CaseInsensitive) == 0) {
            m_lines[i] = newLine;
            Remember(header, section, newLine, key);
            return;
        }
        // The new key goes after the section's last nonblank line, so blank lines before the next
        // section stay there. Example: in "[A]", "x=1", "", "[B]", setting y in A gives "[A]",
        // "x=1", "y=…", "", "[B]".
        if (!m_lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, newLine);
    Remember(header, section, newLine, key);
}

void ProfileText::Remember(qsizetype header, const QString& section, const QString& line,
                           const QString& key)
{
    // The line just set is the first of its key in the section's first part,
    // so it is the one read, unless the names do not read back as they were
    // given (a key with "=" in it, a section name with "]"): then the whole
    // index is made again.
    const auto name = SectionName(m_lines[header]);
    const auto entry = ParseKeyLine(line);
    if (!name || name->compare(section, Qt::CaseInsensitive) != 0 || !entry ||
        entry->key.compare(key, Qt::CaseInsensitive) != 0) {
        Reindex();
        return;
    }
    m_values[name->toCaseFolded()].insert(entry->key.toCaseFolded(),
                                          entry->value.left(MaxValueLength));
}

QString ProfileText::Text() const
{
    QString text = m_lines.join(m_lineEnd);
    if (m_endsWithLineEnd && !m_lines.isEmpty())
        text += m_lineEnd;
    return text;
}

} // namespace fingrove
