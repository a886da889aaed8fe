/*
 * Builds a list file in memory and writes it in one atomic step. Each Write call appends one item
 * and a CR LF through WriteLine, and Commit hands the whole buffer to WriteFileAtomically.
 */
#include "util/ListFileWriter.h"

#include "util/AtomicFile.h"

#include <charconv>
#include <cmath>

namespace fingrove {

namespace {

// Shortest text that reads back as `value`, in the file's number style.
template <typename Real>
QByteArray FormatReal(Real value)
{
    // NaN and infinities have no form ParseNumber accepts, so they are written as 0.
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    // std::to_chars with no format gives the shortest text that reads back to the same value: 0.1f
    // gives "0.1", not "0.100000001".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray text(buffer, result.ptr - buffer);
    text.replace('e', 'E');
    // A fraction between -1 and 1 is written without its leading zero.
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    // Negative zero would otherwise be written as "-0".
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace

void ListFileWriter::WriteLine(const QByteArray& item)
{
    m_bytes += item;
    m_bytes += "\r\n";
}

void ListFileWriter::WriteText(const QString& text)
{
    QString safe = text;
    safe.replace(u'"', u'\'');
    WriteLine('"' + safe.toLatin1() + '"');
}

void ListFileWriter::WriteNumber(int64_t value)
{
    WriteLine(QByteArray::number(static_cast<qlonglong>(value)));
}

void ListFileWriter::WriteSingle(float value)
{
    WriteLine(FormatSingle(value));
}

void ListFileWriter::WriteDouble(double value)
{
    WriteLine(FormatDouble(value));
}

void ListFileWriter::WriteFlag(bool value)
{
    WriteLine(value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"));
}

QByteArray ListFileWriter::FormatSingle(float value)
{
    return FormatReal(value);
}

QByteArray ListFileWriter::FormatDouble(double value)
{
    return FormatReal(value);
}

bool ListFileWriter::Commit(const QString& path, FileError* error) const
{
    QString reason;
    const bool written = WriteFileAtomically(path, m_bytes, &reason);
    // Any failure of the atomic write is reported as FileAccess (75), with the reason after the
    // path.
    if (error)
        *error = written ? FileError{}
                         : FileError{FileError::FileAccess,
                                     QStringLiteral("Cannot write %1: %2").arg(path, reason)};
    return written;
}

} // namespace fingrove
