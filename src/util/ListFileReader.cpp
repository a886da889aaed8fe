/*
 * Reads a list file held wholly in memory, one comma- or line-separated item at a time. Open or
 * the byte constructor fills m_bytes. Each typed Read call takes the next item through NextItem,
 * turns it into a number with ParseNumber where needed and checks the range for its type. The
 * first error is kept in m_error by Fail and makes every later NextItem return false, so a caller
 * may run a chain of reads and check Failed once at the end.
 */
#include "util/ListFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace fingrove {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

ListFileReader::ListFileReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

bool ListFileReader::Open(const QString& path)
{
    // State is reset before anything can fail, so one reader can open file after file without an
    // old error or position carrying over.
    m_bytes.clear();
    m_pos = 0;
    m_error = {};
    if (!QFileInfo::exists(path)) {
        Fail(FileError::FileNotFound, QStringLiteral("File not found: %1").arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(FileError::FileAccess,
             QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    m_bytes = file.readAll();
    return true;
}

void ListFileReader::Fail(int number, const QString& description)
{
    if (!Failed())
        m_error = {number, description};
}

bool ListFileReader::AtEnd() const
{
    return Failed() || m_pos >= m_bytes.size();
}

bool ListFileReader::NextItem(Item& item)
{
    if (Failed())
        return false;
    qsizetype pos = m_pos;
    while (pos < m_bytes.size() && IsBlank(m_bytes[pos]))
        ++pos;
    if (m_pos >= m_bytes.size()) {
        Fail(FileError::InputPastEnd, QStringLiteral("Input past end of file"));
        return false;
    }
    item = {};
    // A quoted item keeps its inner blanks and commas, and with no closing quote it runs to the
    // end of the data. Example: ` "a, b" x,3` gives the text "a, b", drops " x" and leaves the
    // position at "3".
    if (pos < m_bytes.size() && m_bytes[pos] == '"') {
        const qsizetype close = m_bytes.indexOf('"', pos + 1);
        const qsizetype end = close < 0 ? m_bytes.size() : close;
        item.text = m_bytes.mid(pos + 1, end - pos - 1);
        item.quoted = true;
        pos = close < 0 ? end : close + 1;
        // Whatever follows the closing quote up to the separator does not count.
        while (pos < m_bytes.size() && m_bytes[pos] != ',' && !IsLineEnd(m_bytes[pos]))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < m_bytes.size() && m_bytes[pos] != ',' && !IsLineEnd(m_bytes[pos]))
            ++pos;
        item.text = m_bytes.mid(start, pos - start).trimmed();
    }
    // Take the separator: a comma, or one line end (CR LF counts as one).
    if (pos < m_bytes.size()) {
        // Example: in "1\r\n2" the CR LF after "1" is taken as one separator, so the next item is
        // "2" and not an empty one; a lone CR or LF is taken as one too.
        if (m_bytes[pos] == '\r' && pos + 1 < m_bytes.size() && m_bytes[pos + 1] == '\n')
            pos += 2;
        else
            ++pos;
    }
    m_pos = pos;
    return true;
}

bool ListFileReader::ParseNumber(const Item& item, double& value)
{
    const QByteArray text = item.text.trimmed();
    // An empty or blank item is 0, so in "12,,3" the middle item reads as 0 and not as an error.
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    if (text.compare("#TRUE#", Qt::CaseInsensitive) == 0) {
        value = -1;
        return true;
    }
    if (text.compare("#FALSE#", Qt::CaseInsensitive) == 0) {
        value = 0;
        return true;
    }
    // sign, digits with at most one period (at least one digit), optional exponent
    qsizetype i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        int exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    if (i != text.size())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    // An exponent too large for a double, such as "1E+400", is refused here rather than read as
    // infinity.
    return ok && std::isfinite(value);
}

bool ListFileReader::ReadWhole(double& value, double low, double high)
{
    Item item;
    if (!NextItem(item))
        return false;
    double number = 0;
    if (!ParseNumber(item, number)) {
        Fail(FileError::TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number")
                                          .arg(QString::fromLatin1(item.text)));
        return false;
    }
    // nearbyint rounds in the current rounding mode, by default to nearest with halves to even:
    // 2.5 reads as 2 and 3.5 as 4. The range is checked on the rounded value, so 32767.4 fits an
    // int16_t and 32767.6 does not.
    const double whole = std::nearbyint(number);
    if (whole < low || whole > high) {
        Fail(FileError::Overflow,
             QStringLiteral("Overflow: %1 is out of range").arg(QString::fromLatin1(item.text)));
        return false;
    }
    value = whole;
    return true;
}

bool ListFileReader::ReadText(QString& value)
{
    Item item;
    if (!NextItem(item))
        return false;
    value = QString::fromLatin1(item.text);
    return true;
}

template <typename T>
bool ListFileReader::ReadWholeAs(T& value)
{
    double whole = 0;
    // numeric_limits<uint8_t>::min() is 0, so ReadByte refuses "-1" as Overflow while ReadInt16
    // takes it.
    if (!ReadWhole(whole, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
        return false;
    value = static_cast<T>(whole);
    return true;
}

bool ListFileReader::ReadInt16(int16_t& value)
{
    return ReadWholeAs(value);
}

bool ListFileReader::ReadInt32(int32_t& value)
{
    return ReadWholeAs(value);
}

bool ListFileReader::ReadByte(uint8_t& value)
{
    return ReadWholeAs(value);
}

bool ListFileReader::ReadFlag(int16_t& value)
{
    double whole = 0;
    if (!ReadWhole(whole, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
        return false;
    // Any nonzero whole, such as 5 or #TRUE#, becomes -1, while a fraction that rounds to 0, such
    // as 0.4, gives 0.
    value = whole != 0 ? -1 : 0;
    return true;
}

bool ListFileReader::ReadSingle(float& value)
{
    Item item;
    if (!NextItem(item))
        return false;
    double number = 0;
    if (!ParseNumber(item, number)) {
        Fail(FileError::TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number")
                                          .arg(QString::fromLatin1(item.text)));
        return false;
    }
    // The magnitude is checked before narrowing, so "1E+39" fails as Overflow instead of becoming
    // infinity. Smaller values may lose precision in the cast but are kept.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(FileError::Overflow,
             QStringLiteral("Overflow: %1 is out of range").arg(QString::fromLatin1(item.text)));
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

} // namespace fingrove
