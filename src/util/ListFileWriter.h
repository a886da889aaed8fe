#pragma once

#include "util/FileError.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace fingrove {

// Writes a list file (the chord-sequence files): one value a line, each line
// ended by CR LF, in a single-byte code page (Latin-1; other characters become
// "?"). Texts are quoted, numbers bare with a period and no leading zero before
// a fraction (".5"), flags #TRUE# / #FALSE#.
//
// Values are gathered in memory and reach the disk in one step (Commit), so a
// failed save never leaves a half-written file in place of a good one.
class ListFileWriter {
public:
    // A text in double quotes. The format has no escape for a double quote, so
    // one inside the text is written as a single quote.
    void WriteText(const QString& text);
    void WriteNumber(int64_t value);
    // A number with a fraction, as short as it can be while reading back exactly.
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteFlag(bool value);

    const QByteArray& Bytes() const { return m_bytes; }

    // Replaces the file at `path` with what was written. On failure the old file,
    // if any, is left untouched and `error` says why.
    bool Commit(const QString& path, FileError* error = nullptr) const;

    // How numbers are written: "12", "-3", ".5", "-.25", "1.5E+20".
    static QByteArray FormatSingle(float value);
    static QByteArray FormatDouble(double value);

private:
    void WriteLine(const QByteArray& item);

    QByteArray m_bytes;
};

} // namespace fingrove
