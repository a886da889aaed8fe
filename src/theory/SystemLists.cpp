/*
 * Reads the chord catalogue file: the family counts, chord types and interval names go into the
 * filer, and the scale list and note names go to the chord selector. FillChordData must succeed
 * before the catalogue is used. When the counts fail its checks, it leaves NumberChordTypes at 0
 * and reads no types. AddScales reads the file again on each call and spells each note by the
 * chord object's current sharp and flat choices.
 */
#include "theory/SystemLists.h"

#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/ProfileFile.h"
#include "util/ProfileText.h"
#include "util/ProgramFolder.h"
#include "util/TextNumbers.h"

#include <QFileInfo>
#include <algorithm>

namespace fingrove {

namespace {

// Room in the Chord menu for each family.
constexpr int MaxMajor = 21;
constexpr int MaxMinor = 9;
constexpr int MaxAugmented = 10;
// The chord selector shows the first 4 major, 2 minor and 1 augmented types
// at its top level and needs that many.
constexpr int MinMajor = 4;
constexpr int MinMinor = 2;
constexpr int MinAugmented = 1;

// Splits "long, short, set, mask, pointer" at its first four commas.
ChordTypeClass ParseChordType(const QString& value)
{
    QStringList fields;
    qsizetype start = 0;
    // Only the first four commas split, so the pointer field keeps any later comma; fields missing
    // from a short value stay empty.
    for (int i = 0; i < 4; ++i) {
        const qsizetype comma = value.indexOf(u',', start);
        if (comma < 0)
            break;
        fields.append(value.mid(start, comma - start));
        start = comma + 1;
    }
    fields.append(value.mid(start));
    while (fields.size() < 5)
        fields.append(QString());
    ChordTypeClass type;
    type.LongName = fields[0].trimmed();
    type.ShortName = fields[1].trimmed();
    type.TypeInteger = static_cast<int16_t>(ValInt(fields[2]));
    type.Mask = static_cast<int16_t>(ValInt(fields[3]));
    type.FilePointer = static_cast<int16_t>(ValInt(fields[4]));
    return type;
}

} // namespace

// The catalogue path is taken from the folder once, and both readers open the file by that path.
SystemLists::SystemLists(const ProgramFolder& folder)
    : m_chordsFile(folder.ReadPath(QStringLiteral("\\Chords.INI")))
{
}

FileError SystemLists::FillChordData(ChordFiler& filer) const
{
    if (!QFileInfo::exists(m_chordsFile))
        return {FileError::FileNotFound,
                QStringLiteral("The chord catalogue %1 is missing.").arg(m_chordsFile)};
    const ProfileText file(ReadTextFile(m_chordsFile));
    const auto count = [&file](const char* key) {
        return static_cast<int16_t>(ValInt(TrimAtNull(
            file.Value(QStringLiteral("Total Chords"), QString::fromLatin1(key), QString()))));
    };
    filer.NumberChordTypes = count("Total");
    filer.NumberMajor = count("NumMajor");
    filer.NumberMinor = count("NumMinor");
    filer.NumberAugmented = count("NumAugmented");
    filer.NumberDiminished = count("NumDiminished");

    // The four families must sum exactly to Total, e.g. 5 + 3 + 2 + 2 = 12, since the selector and
    // the Chord menu lay out types family after family from index 0.
    const bool usable =
        filer.NumberChordTypes > 0 && filer.NumberChordTypes <= ChordFiler::MaxChordTypes &&
        filer.NumberMajor >= MinMajor && filer.NumberMajor <= MaxMajor &&
        filer.NumberMinor >= MinMinor && filer.NumberMinor <= MaxMinor &&
        filer.NumberAugmented >= MinAugmented && filer.NumberAugmented <= MaxAugmented &&
        filer.NumberDiminished >= 1 &&
        filer.NumberMajor + filer.NumberMinor + filer.NumberAugmented + filer.NumberDiminished ==
            filer.NumberChordTypes;
    if (!usable) {
        // The filer then holds no chord types after a rejected catalogue.
        filer.NumberChordTypes = 0;
        return {FileError::UnusableContents,
                QStringLiteral("The chord catalogue %1 does not hold a usable set of chord "
                               "types (section [Total Chords]).")
                    .arg(m_chordsFile)};
    }

    for (int k = 0; k < filer.NumberChordTypes; ++k) {
        filer.Type(k) = ParseChordType(
            file.Value(QStringLiteral("Chord Types"), QString::number(k), QString()));
    }
    // Interval names are keyed 1..IntervalCount, unlike the types, whose keys start at 0.
    for (int v = 1; v <= ChordFiler::IntervalCount; ++v) {
        filer.SetIntervalName(
            v, TrimAtNull(file.Value(QStringLiteral("Intervals"), QString::number(v), QString())));
    }
    return {};
}

QList<ScaleEntry> SystemLists::AddScales(ChordFiler& filer, const UiTextTable& texts,
                                         const ChordObject& chord,
                                         ChordSelectorListener* selector) const
{
    const ProfileText file(ReadTextFile(m_chordsFile));
    const QString section = QStringLiteral("Scales");
    const auto value = [&](const QString& key) {
        return TrimAtNull(file.Value(section, key, QString()));
    };
    // Entries 0..Total, a 16-bit count; entry 0 (no scale) is always there.
    const long total = std::clamp(ValInt(value(QStringLiteral("Total"))), 0L, 32767L);
    QList<ScaleEntry> scales;
    // The bound is inclusive: Total 5 gives six entries, entry 0 included.
    for (long i = 0; i <= total; ++i) {
        // A note set covers one octave: 12 bits.
        const long set = ValInt(value(QStringLiteral("M%1").arg(i))) & 4095;
        // Multiplying by 4097 (4096 + 1) puts a copy of the set at bits 12..23, so a set with bits
        // 0, 4 and 7 also gets bits 12, 16 and 19. The name is the value keyed by the bare number.
        scales.append({value(QString::number(i)), static_cast<int32_t>(set * 4097)});
    }
    if (selector)
        selector->FillScaleList(scales);

    QStringList names;
    for (int n = 1; n <= 12; ++n) {
        // Natural notes hold -2, which the max turns into spelling 0; black keys pass their 0 or
        // 2.
        const int state = std::max(0, chord.SharpFlatState(n - 1));
        filer.SetNotes(n, texts.UiText(TextId::NoteName(n, state)));
        names.append(filer.Notes(n));
    }
    if (selector)
        selector->FillFirstNoteList(names);
    return scales;
}

} // namespace fingrove
