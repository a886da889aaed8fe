#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace fingrove {

// The text of a profile file (section lines "[name]" and key lines "key=value")
// held in memory. Section and key names compare without regard to case; spaces
// around the "=" and around the value do not count. Setting a value keeps every
// other line exactly as it was.
class ProfileText {
public:
    // Values longer than this are cut, as the catalogue readers have always done.
    static constexpr int MaxValueLength = 254;

    ProfileText() = default;
    explicit ProfileText(const QString& text);

    std::optional<QString> Value(const QString& section, const QString& key) const;
    QString Value(const QString& section, const QString& key, const QString& fallback) const;

    // Replaces the key's line, or adds the key at the end of its section, or adds
    // the section at the end of the text.
    void SetValue(const QString& section, const QString& key, const QString& value);

    // The whole text with the line ending it was read with (CR LF for new text).
    QString Text() const;

private:
    struct KeyLine {
        QString key;
        QString value;
    };
    static std::optional<QString> SectionName(const QString& line);
    static std::optional<KeyLine> ParseKeyLine(const QString& line);
    // Index of the section's header line, or -1.
    qsizetype FindSection(const QString& section) const;
    // Builds m_values from the lines.
    void Reindex();
    // Keeps the value of the key line just set in the section whose first
    // header is line `header`.
    void Remember(qsizetype header, const QString& section, const QString& line,
                  const QString& key);

    QStringList m_lines;
    // Every value by case-folded section and key, the first in the text where
    // a key comes more than once, so that a lookup does not read the whole
    // text again (a strum file is read hundreds of times as a list is built).
    QHash<QString, QHash<QString, QString>> m_values;
    QString m_lineEnd = QStringLiteral("\r\n");
    bool m_endsWithLineEnd = true;
};

} // namespace fingrove
