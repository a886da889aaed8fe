// The catalogue files of the program folder: Chords.INI (chord types, interval
// names, scales) and PATCH.INI (instrument names), both read through the
// profile-file reader, and the reader itself with a write back.
#include "FuzzSupport.h"
#include "program/TaskCodes.h"
#include "sound/InstrumentListClass.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"
#include "util/ProfileText.h"
#include "util/ProgramFolder.h"

using namespace fingrove;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static UiTextTable texts;
    static const bool loaded = texts.Load(fuzz::ShippedData() + QStringLiteral("/uitext.tsv"));
    if (!loaded)
        return 0;
    const QByteArray bytes = fuzz::Bytes(data, size);

    // The file as the user's copy laid over the shipped folder.
    fuzz::WriteScratch(QStringLiteral("user/Chords.INI"), bytes);
    fuzz::WriteScratch(QStringLiteral("user/PATCH.INI"), bytes);
    const ProgramFolder folder(fuzz::ShippedData(), fuzz::ScratchPath(QStringLiteral("user")));

    ChordFiler filer(texts);
    filer.ResetNoteNames();
    const SystemLists lists(folder);
    if (lists.FillChordData(filer).Ok()) {
        for (int type = 0; type < filer.NumberChordTypes; ++type) {
            (void)filer.LongName(type);
            (void)filer.ChrdTypeByStr(filer.ShortName(type));
        }
        const Task task = Task::StandardChords;
        ChordObject chord(filer, texts, task);
        const QList<ScaleEntry> scales = lists.AddScales(filer, texts, chord);
        (void)scales;
    }
    for (int interval = 1; interval <= ChordFiler::IntervalCount; ++interval)
        (void)filer.IntervalName(interval);

    const QList<InstrumentListClass::Entry> instruments =
        InstrumentListClass::FillInstrumentCombo(folder);
    for (const InstrumentListClass::Entry& entry : instruments)
        (void)InstrumentListClass::IndexOf(entry.Program);
    (void)InstrumentListClass::GetInstrumentName(folder, 25);

    // The profile reader on its own: a value set is read back as written.
    ProfileText text(QString::fromUtf8(bytes));
    text.SetValue(QStringLiteral("Total Chords"), QStringLiteral("Total"), QStringLiteral("30"));
    const ProfileText again(text.Text());
    if (again.Value(QStringLiteral("Total Chords"), QStringLiteral("Total")) !=
        QStringLiteral("30"))
        __builtin_trap();
    return 0;
}
