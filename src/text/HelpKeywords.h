#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace fingrove {

// The help book's keyword index (keywords.txt): a line for each keyword, the
// keyword and the page it leads to separated by a tab. Lines without a tab,
// with an empty keyword or with a page outside the help folder are skipped.
class HelpKeywords {
public:
    struct Entry {
        QString Keyword;
        QString Page;
    };

    // An index from the file at `path`; empty when it cannot be read.
    static HelpKeywords Read(const QString& path);
    static HelpKeywords Parse(const QString& text);

    const QList<Entry>& Entries() const { return m_entries; }
    // The entries whose keyword starts with `text` (trimmed, without regard to
    // case), in the file's order.
    QList<Entry> Matching(const QString& text) const;
    // The pages of those entries, each once.
    QStringList Pages(const QString& text) const;

private:
    QList<Entry> m_entries;
};

} // namespace fingrove
