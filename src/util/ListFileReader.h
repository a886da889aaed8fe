#pragma once

#include "util/FileError.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace fingrove {

// Reads a list file value by value. Items are separated by commas or line ends
// (CR LF, CR or LF); a quoted item runs to the next double quote and anything
// after it up to the separator is ignored; an unquoted item is trimmed of
// blanks. Numbers are read with or without the leading zero of a fraction
// (".5", "0.5"), with an exponent or not; #TRUE# and #FALSE# read as -1 and 0;
// an empty item reads as 0. A whole number read from a fraction is rounded
// to the nearest, halves to even.
//
// The first failure (end of the data, a text where a number belongs, a number
// too large for its type) is kept, and every later read fails too, the way a
// file closed after an error fails every further read. The target of a failed
// read keeps its value.
class ListFileReader {
public:
    ListFileReader() = default;
    explicit ListFileReader(QByteArray bytes);

    // Reads the whole file. Fails (error 53 or 75) when it cannot be read.
    bool Open(const QString& path);

    bool ReadText(QString& value);
    bool ReadInt16(int16_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadByte(uint8_t& value);
    bool ReadSingle(float& value);
    // A flag: -1 for #TRUE# or any nonzero number, 0 for #FALSE# or 0.
    bool ReadFlag(int16_t& value);

    // True when no item is left.
    bool AtEnd() const;

    bool Failed() const { return m_error.Number != 0; }
    const FileError& Error() const { return m_error; }
    // Records a failure found by the caller (a value that makes no sense); the
    // rest of the file is not read.
    void Fail(int number, const QString& description);

private:
    struct Item {
        QByteArray text;
        bool quoted = false;
    };
    bool NextItem(Item& item);
    bool ReadWhole(double& value, double low, double high);
    // A whole number within the range of T.
    template <typename T>
    bool ReadWholeAs(T& value);
    static bool ParseNumber(const Item& item, double& value);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    FileError m_error;
};

} // namespace fingrove
