// Chord-sequence files (".fgs"): the whole load of the File menu's Open (the
// file read, the models, the strums of SONG.INI and the accompaniment set from
// it), then the loaded state saved and read back, which must succeed.
#include "sequence/SequenceFile.h"
#include "FuzzProgram.h"
#include "FuzzSupport.h"
#include "guitar/Fretboard.h"
#include "song/SequenceSaverClass.h"
#include "util/ListFileWriter.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::FuzzProgram program;
    RunContext& c = program.Context;
    const QString path =
        fuzz::WriteScratch(QStringLiteral("user/Sequences/fuzz.fgs"), fuzz::Bytes(data, size));
    SequenceSaverClass saver(c, c.Run, c.Texts, program.Dialogs, c.Folder, c.Board(), c.MCI());
    if (!saver.Retrieve(path))
        return 0;

    SequenceFileData gathered = saver.Gather();
    ListFileWriter writer;
    SequenceFile::Write(gathered, c.Run.VersionTag, writer);
    SequenceFileData again;
    FileError error;
    if (!SequenceFile::FromBytes(writer.Bytes(), again, &error))
        __builtin_trap();
    return 0;
}
