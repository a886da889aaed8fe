#pragma once

#include "theory/ChordBookRecord.h"
#include "util/FileError.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace fingrove {

// The chord book chords.dat in the program folder: fixed-size records with no
// header, record numbers from 1 (the record of a chord type is its
// ChordClassPointer).
class ChordBookFile {
public:
    // The book's name in the program folder.
    static QString Name() { return QStringLiteral("\\chords.dat"); }

    // Reads record `record` of the book at `path`: opened, read and closed here.
    // A missing file, a record number below 1 and a book that ends before the
    // record does are errors; `out` is then left as it was.
    static FileError ReadRecord(const QString& path, int record, ChordBookRecord& out);

    // The bytes of a whole book: record k at offset (k - 1) * 174; numbers
    // missing from `records` up to the highest are zero records.
    static QByteArray Encode(const std::map<int, ChordBookRecord>& records);
};

} // namespace fingrove
