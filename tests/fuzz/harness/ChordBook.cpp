// The chord book (chords.dat): one record read on its own and written back,
// and the whole book as the Standard chords pictures read it, for every chord
// type of the catalogue at a root and capo the input chooses.
#include "FuzzProgram.h"
#include "FuzzSupport.h"
#include "sequence/SequenceClass.h"
#include "theory/ChordBookFile.h"
#include "theory/ChordBookRecord.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::FuzzProgram program;
    RunContext& c = program.Context;
    const QByteArray bytes = fuzz::Bytes(data, size);

    const ChordBookRecord record = ChordBookRecord::FromBytes(bytes.left(ChordBookRecord::Size));
    for (int shape = 1; shape <= ChordBookRecord::Shapes; ++shape)
        (void)record.Shape(shape);
    for (int root = 1; root <= ChordBookRecord::Roots; ++root) {
        for (int picture = 0; picture < ChordBookRecord::Pictures; ++picture) {
            const int shape = record.PictureShape(root, picture);
            if (shape < 1 || shape > ChordBookRecord::MaxField)
                __builtin_trap();
        }
    }
    if (ChordBookRecord::FromBytes(record.ToBytes()) != record)
        __builtin_trap();

    fuzz::WriteScratch(QStringLiteral("user/chords.dat"), bytes);
    ChordObject& chord = c.Chord();
    chord.SetSelection(0);
    chord.SetRoot(static_cast<int>(size % 12) + 1);
    const int capo = static_cast<int>(size / 12 % 12);
    for (int type = 0; type < c.Filer.NumberChordTypes; ++type) {
        chord.Subscript = static_cast<int16_t>(type);
        c.Filer.GetChordFile(c.Folder, chord, capo);
        for (int picture = 1; picture <= ChordFiler::ChordPictures; ++picture)
            c.Filer.GetChord(picture, chord, capo);
    }
    return 0;
}
