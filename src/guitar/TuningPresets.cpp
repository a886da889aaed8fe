#include "guitar/TuningPresets.h"

namespace fingrove {

namespace {

struct Preset {
    const char* name;
    bool keepsStrings;
    TuningPresets::OpenStrings strings;
};

constexpr Preset Presets[] = {
    {"Standard", false, {8, 13, 18, 23, 27, 32}},    // E A D G B E
    {"Custom", true, {}},                            // the strings as they are
    {"'G'", false, {6, 11, 18, 23, 27, 30}},         // D G D G B D
    {"'D'", false, {6, 13, 18, 22, 25, 30}},         // D A D F# A D
    {"Dropped 'D'", false, {6, 13, 18, 23, 27, 32}}, // D A D G B E
    {"'D' modal", false, {6, 13, 18, 23, 25, 30}},   // D A D G A D
    {"'C'", false, {4, 11, 16, 23, 28, 32}},         // C G C G C E
    {"'A'", false, {8, 13, 17, 20, 25, 32}},         // E A C# E A E
    {"'D' minor", false, {6, 13, 18, 21, 25, 30}},   // D A D F A D
};

} // namespace

int TuningPresets::Count()
{
    return static_cast<int>(std::size(Presets));
}

QString TuningPresets::Name(int index)
{
    if (index < 0 || index >= Count())
        return QString();
    return QString::fromLatin1(Presets[index].name);
}

QStringList TuningPresets::FillTuningTypes()
{
    QStringList entries;
    for (int i = 0; i < Count(); ++i)
        entries.append(Name(i));
    return entries;
}

std::optional<TuningPresets::OpenStrings> TuningPresets::Strings(int index)
{
    if (index < 0 || index >= Count() || Presets[index].keepsStrings)
        return std::nullopt;
    return Presets[index].strings;
}

} // namespace fingrove
