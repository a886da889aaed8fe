/*
 * Parses a tab-separated keyword index into entries and answers prefix searches over it. Pages is
 * Matching with duplicate pages dropped, keeping the order in which each page first appears.
 */
#include "text/HelpKeywords.h"

#include <QFile>

namespace fingrove {

namespace {

// A page is a file of the help folder itself, never a path leading elsewhere.
bool IsHelpPage(const QString& page)
{
    return !page.isEmpty() && !page.contains(u'/') && !page.contains(u'\\') &&
           page != QStringLiteral("..") && page != QStringLiteral(".");
}

} // namespace

HelpKeywords HelpKeywords::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(QString::fromUtf8(file.readAll()));
}

HelpKeywords HelpKeywords::Parse(const QString& text)
{
    HelpKeywords index;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // A line with no tab, or with a tab as its first character, is skipped. Only the first tab
        // splits the line, and trimming removes the carriage return of CRLF files.
        if (tab <= 0)
            continue;
        Entry entry{line.left(tab).trimmed().toString(), line.mid(tab + 1).trimmed().toString()};
        if (!entry.Keyword.isEmpty() && IsHelpPage(entry.Page))
            index.m_entries.append(std::move(entry));
    }
    return index;
}

QList<HelpKeywords::Entry> HelpKeywords::Matching(const QString& text) const
{
    const QString wanted = text.trimmed();
    QList<Entry> found;
    for (const Entry& entry : m_entries) {
        // Only a case-insensitive prefix matches; a keyword that contains the text further along
        // does not.
        if (entry.Keyword.startsWith(wanted, Qt::CaseInsensitive))
            found.append(entry);
    }
    return found;
}

QStringList HelpKeywords::Pages(const QString& text) const
{
    QStringList pages;
    for (const Entry& entry : Matching(text)) {
        if (!pages.contains(entry.Page))
            pages.append(entry.Page);
    }
    return pages;
}

} // namespace fingrove
