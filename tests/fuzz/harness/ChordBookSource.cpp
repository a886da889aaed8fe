// The chord book's readable source (data/src/chordbook.txt), parsed against the
// shipped chord catalogue and compiled into book records.
#include "FuzzSupport.h"
#include "text/UiTextTable.h"
#include "theory/ChordBookCompiler.h"
#include "theory/ChordFiler.h"
#include "theory/SystemLists.h"
#include "util/ProgramFolder.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static UiTextTable texts;
    static ChordFiler filer(texts);
    // Runs once per process, on the first input. The text table is loaded first, then the chord
    // data fills the filer. If either step fails, every later input returns at once.
    static const bool loaded = [] {
        const ProgramFolder folder(fuzz::ShippedData(), fuzz::ShippedData());
        return texts.Load(folder.ReadPath(QStringLiteral("uitext.tsv"))) &&
               SystemLists(folder).FillChordData(filer).Ok();
    }();
    if (!loaded)
        return 0;
    // A failed compile is not examined further; record bytes are produced only on success.
    const ChordBookCompiler::Result result =
        ChordBookCompiler::Compile(fuzz::Text(data, size), filer);
    if (result.Ok())
        (void)result.Bytes();
    return 0;
}
