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

#include <optional>
#include <utility>

using namespace fingrove;

namespace {

// The profile reader's rule, read straight from the lines: the first key line
// of the name in any part of the section, its value trimmed and cut.
std::optional<QString> LinearValue(const QStringList& lines, const QString& section,
                                   const QString& key)
{
    bool inSection = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        const qsizetype close = trimmed.indexOf(u']');
        if (trimmed.startsWith(u'[') && close >= 0) {
            inSection =
                trimmed.mid(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        if (!name.isEmpty() && !name.startsWith(u';') &&
            name.compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed().left(ProfileText::MaxValueLength);
    }
    return std::nullopt;
}

QStringList Lines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// Every section and key the text names, looked up as written and in capitals,
// must read as the lines say; so must they after values are set, in the text
// written back.
void CheckLookups(const QString& text)
{
    const QStringList lines = Lines(text);
    QStringList sections;
    QStringList keys;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.contains(u']'))
            sections << trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
        else if (line.contains(u'='))
            keys << line.left(line.indexOf(u'=')).trimmed();
    }
    sections = sections.mid(0, 6);
    keys = keys.mid(0, 12);
    sections << QStringLiteral("New section");
    keys << QStringLiteral("New key");
    const auto check = [&](const ProfileText& profile, const QStringList& read) {
        for (const QString& section : sections) {
            for (const QString& key : keys) {
                for (const auto& [s, k] :
                     {std::pair{section, key}, std::pair{section.toUpper(), key.toUpper()}}) {
                    if (profile.Value(s, k) != LinearValue(read, s, k))
                        __builtin_trap();
                }
            }
        }
    };
    ProfileText profile(text);
    check(profile, lines);

    // Names with line breaks cannot be written as one line.
    const auto writable = [](const QString& name) {
        return !name.contains(u'\n') && !name.contains(u'\r');
    };
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const QString& section = sections[i];
        const QString& key = keys[i % keys.size()];
        if (writable(section) && writable(key))
            profile.SetValue(section, key, QStringLiteral(" set %1 ").arg(i));
    }
    check(profile, Lines(profile.Text()));
}

} // namespace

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

    // The profile reader on its own: lookups as the lines say, and a value set
    // is read back as written.
    CheckLookups(QString::fromUtf8(bytes));
    ProfileText text(QString::fromUtf8(bytes));
    text.SetValue(QStringLiteral("Total Chords"), QStringLiteral("Total"), QStringLiteral("30"));
    const ProfileText again(text.Text());
    if (again.Value(QStringLiteral("Total Chords"), QStringLiteral("Total")) !=
        QStringLiteral("30"))
        __builtin_trap();
    return 0;
}
