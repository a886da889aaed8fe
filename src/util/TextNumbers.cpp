/*
 * Reads the leading number of a text leniently. It skips leading spaces, measures the longest
 * prefix made of an optional sign and digits (with one period for reals), and converts only that
 * prefix with Qt, giving 0 when the conversion fails.
 */
#include "util/TextNumbers.h"

namespace fingrove {

QString TrimAtNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return (nul < 0 ? text : text.left(nul)).trimmed();
}

namespace {

// Length of the numeric prefix starting at `start`; `allowFraction` admits one period.
qsizetype NumberEnd(const QString& text, qsizetype start, bool allowFraction)
{
    qsizetype i = start;
    // One sign at most; a second sign ends the prefix, so "--3" measures only "-".
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool seenPoint = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isDigit()) {
            ++i;
        } else if (allowFraction && c == u'.' && !seenPoint) {
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    return i;
}

qsizetype SkipSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

} // namespace

long ValInt(const QString& text)
{
    const qsizetype start = SkipSpaces(text);
    bool ok = false;
    // For "12abc" the prefix is "12", giving 12; for "x" it is empty and for "-x" it is just "-",
    // both fail to convert and give 0.
    const long value = text.mid(start, NumberEnd(text, start, false) - start).toLong(&ok);
    return ok ? value : 0;
}

double ValReal(const QString& text)
{
    const qsizetype start = SkipSpaces(text);
    bool ok = false;
    // A second period ends the prefix: "1.2.3" reads as 1.2.
    const double value = text.mid(start, NumberEnd(text, start, true) - start).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace fingrove
