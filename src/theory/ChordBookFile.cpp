/*
 * Reads single records from the chord book and builds the bytes of a whole book. ReadRecord
 * checks, in order, the record number, the file's existence, opening, and a full-size read at the
 * record's offset. Encode lays out records back to back and zero-fills any numbers that are
 * missing.
 */
#include "theory/ChordBookFile.h"

#include <QFile>
#include <QFileInfo>

namespace fingrove {

FileError ChordBookFile::ReadRecord(const QString& path, int record, ChordBookRecord& out)
{
    if (record < 1)
        return {FileError::BadRecordNumber,
                QStringLiteral("The chord type has no record in the chord book (record %1).")
                    .arg(record)};
    if (!QFileInfo::exists(path))
        return {FileError::FileNotFound, QStringLiteral("The chord book %1 is missing.").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {
            FileError::FileAccess,
            QStringLiteral("The chord book %1 cannot be read: %2").arg(path, file.errorString())};
    // Record 1 starts at offset 0; record 3, for example, starts at 348.
    const qint64 offset = static_cast<qint64>(record - 1) * ChordBookRecord::Size;
    QByteArray bytes;
    // A failed seek leaves the buffer empty, so it reports the same past-end error as a short
    // read.
    if (file.seek(offset))
        bytes = file.read(ChordBookRecord::Size);
    if (bytes.size() < ChordBookRecord::Size)
        return {FileError::InputPastEnd,
                QStringLiteral("The chord book %1 ends before record %2.").arg(path).arg(record)};
    out = ChordBookRecord::FromBytes(bytes);
    return {};
}

QByteArray ChordBookFile::Encode(const std::map<int, ChordBookRecord>& records)
{
    QByteArray bytes;
    if (records.empty())
        return bytes;
    // The map is sorted, so the last key is the highest number and sets the length. Records {2, 5}
    // give 870 bytes, with records 1, 3 and 4 all zero.
    const int last = records.rbegin()->first;
    bytes.fill('\0', static_cast<qsizetype>(last) * ChordBookRecord::Size);
    for (const auto& [number, record] : records) {
        // Numbers below 1 have no offset and are skipped.
        if (number < 1)
            continue;
        bytes.replace(static_cast<qsizetype>(number - 1) * ChordBookRecord::Size,
                      ChordBookRecord::Size, record.ToBytes());
    }
    return bytes;
}

} // namespace fingrove
