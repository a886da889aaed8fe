#pragma once

#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceFileData.h"
#include "util/FileError.h"

#include <QByteArray>
#include <QString>

namespace fingrove {

class ListFileReader;
class ListFileWriter;

// The layout of a chord-sequence file (.fgs): title, notes with the version
// tag, capo and tuning, the stored-chord bank, the cells, the pick block and
// the accompaniment settings, one value a line in the list-file convention.
//
// Reading takes a fresh SequenceFileData and hands it over only when the whole
// file has been read, so a truncated, damaged or foreign file leaves the
// caller's data as it was and reports why. Writing reaches the disk in one
// step or not at all.
class SequenceFile {
public:
    static constexpr int TitleLength = 50;
    static constexpr int NotesLineLength = 255;
    static constexpr int TagLength = 5;
    static constexpr int MostStoredChords = 105;

    // The whole file, with `versionTag` (five characters, "^1.0h") at the end
    // of the notes line.
    static void Write(const SequenceFileData& data, const QString& versionTag,
                      ListFileWriter& writer);
    // Reads a whole file into `data`. On failure `data` is untouched and the
    // reader holds the error.
    static bool Read(ListFileReader& reader, SequenceFileData& data);

    // Writes the file at `path`, replacing it whole; on failure an existing
    // file is left as it was and `error` says why.
    static bool Save(const QString& path, const SequenceFileData& data, const QString& versionTag,
                     FileError* error = nullptr);
    // Reads the file at `path` into `data`, which stays untouched on failure.
    static bool Load(const QString& path, SequenceFileData& data, FileError* error = nullptr);
    static bool FromBytes(const QByteArray& bytes, SequenceFileData& data,
                          FileError* error = nullptr);

    // The revision tests of a file: for 'a' whether the tag is missing, for a
    // later letter whether the file's letter is that one or later.
    static bool RevisionAtLeast(char16_t fileRevision, char16_t letter);
    // How PickSequenceClass reads the pick block of a file of this revision.
    static PickSequenceClass::FileRevision PickRevision(char16_t fileRevision);

    // The pick block alone, laid out as a file of `fileRevision` has it: as
    // PickSequenceClass::Save writes it and its Retrieve reads it, which is how
    // the block moves between the data and the pick table.
    static void WritePickBlock(const SequenceFileData& data, char16_t fileRevision,
                               ListFileWriter& writer);
    static bool ReadPickBlock(ListFileReader& reader, char16_t fileRevision,
                              SequenceFileData& data);
    // The bank block (with the spellings) and the cell block alone, as
    // ChordObject and SequenceClass save and retrieve them: loading hands a
    // whole read file to those models through their own readers.
    static void WriteBank(const SequenceFileData& data, ListFileWriter& writer);
    static void WriteCells(const SequenceFileData& data, ListFileWriter& writer);

private:
    static bool ReadHeader(ListFileReader& reader, SequenceFileData& data);
    static bool ReadBank(ListFileReader& reader, SequenceFileData& data);
    static bool ReadCells(ListFileReader& reader, SequenceFileData& data);
    static bool ReadAccompaniment(ListFileReader& reader, SequenceFileData& data);
};

} // namespace fingrove
