/*
 * Reads a UTF-8 table of "id<TAB>text" lines into a map from number to string and answers lookups
 * from it. Load opens the file and passes its decoded contents to Parse. Parse builds a new map
 * and swaps it in only after every line has parsed, so a failed load leaves the earlier texts in
 * place. UiText returns a bracketed id for unknown numbers and records each one once in a mutable
 * set, which MissingIds reads. IdsInUse is a fixed list built without looking at any loaded table.
 */
#include "text/UiTextTable.h"

#include "text/UiTextId.h"

#include <QFile>
#include <QtDebug>
#include <algorithm>

namespace fingrove {

namespace {

// Turns "\n" into a newline and "\t" into a tab. Any other escaped character stands for itself, so
// two backslashes yield one. A backslash at the very end is kept, because of the i + 1 bound.
QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

bool UiTextTable::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return Parse(QString::fromUtf8(file.readAll()), error);
}

bool UiTextTable::Parse(const QString& text, QString* error)
{
    QHash<int, QString> texts;
    // Splits on '\n' only, so lines from CRLF files still end in '\r', which is removed just
    // below.
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // Requiring tab > 0 rejects lines with no tab (indexOf gives -1) and lines that start with
        // a tab. Further tabs after the first stay in the text.
        const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (!ok) {
            if (error)
                *error = QStringLiteral("Line %1 of the text table has no id").arg(n + 1);
            return false;
        }
        // A repeated id replaces the text of the earlier line.
        texts.insert(id, Unescape(line.mid(tab + 1)));
    }
    m_texts = std::move(texts);
    return true;
}

QString UiTextTable::UiText(int id) const
{
    const auto found = m_texts.constFind(id);
    if (found != m_texts.constEnd())
        return *found;
    // m_reported is mutable so that this const lookup can remember which ids it has already
    // reported, and report each one only once.
    if (!m_reported.contains(id)) {
        m_reported.insert(id);
        qCritical("UI text %d is missing from the text table", id);
    }
    // For example, a missing id 42 is shown as "[42]".
    return QStringLiteral("[%1]").arg(id);
}

QList<int> UiTextTable::Ids() const
{
    QList<int> ids = m_texts.keys();
    // QHash keys come in no set order, so they are sorted ascending here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<int> UiTextTable::IdsInUse()
{
    QList<int> ids;
    // Both ends of each range are included.
    const auto addRange = [&ids](int first, int last) {
        for (int id = first; id <= last; ++id)
            ids.append(id);
    };
    addRange(16, 20);
    addRange(22, 143);
    addRange(200, 320);
    addRange(322, 461);
    addRange(496, 499);
    // Note names: the first spelling of pitch class k at 491 + 10k, the second
    // spelling of the five black keys at 493 + 10k.
    for (int k = 1; k <= 12; ++k) {
        ids.append(TextId::NoteName(k));
        if (k == 2 || k == 5 || k == 7 || k == 10 || k == 12)
            ids.append(TextId::NoteName(k, TextId::SecondSpelling));
    }
    ids.append(TextId::MutedStringTip);
    return ids;
}

} // namespace fingrove
