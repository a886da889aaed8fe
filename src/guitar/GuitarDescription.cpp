/*
 * Turns the text of a guitar description into its numbers. Each number is read through one helper
 * that parses the value and keeps it within MaxTwips of the origin.
 */
#include "guitar/GuitarDescription.h"

#include "util/ProfileFile.h"
#include "util/ProfileText.h"
#include "util/TextNumbers.h"

#include <algorithm>

namespace fingrove {

GuitarDescription GuitarDescription::Read(const QString& path)
{
    return FromText(ReadTextFile(path));
}

GuitarDescription GuitarDescription::FromText(const QString& text)
{
    const ProfileText file(text);
    const auto number = [&file](const char* section, const QString& key) {
        const long value = ValInt(file.Value(QString::fromLatin1(section), key, QString()));
        // Every key goes through this clamp, so 250000 reads as 100000.
        return int(std::clamp<long>(value, -MaxTwips, MaxTwips));
    };
    GuitarDescription d;
    d.MirrorAdjust = number("Mirror", QStringLiteral("Adjust"));
    // The scale also has its own, narrower range on top of that.
    d.ScaleFactor = std::clamp(number("Scale", QStringLiteral("Factor")), 0, MaxScaleFactor);
    for (int i = 0; i < Neck::Strings; ++i) {
        // Peg keys count from 0: string 1's peg is "0X" and "0Y".
        d.PegX[size_t(i)] = number("Pegs", QStringLiteral("%1X").arg(i));
        d.PegY[size_t(i)] = number("Pegs", QStringLiteral("%1Y").arg(i));
    }
    for (int k = 1; k <= 6; ++k)
        d.Coords[size_t(k)] = number("Coords", QString::number(k));
    d.NutPosition = number("Nut", QStringLiteral("Position"));
    // The count is limited before it sizes the table, so [0] stays 0 and the distance of fret k
    // sits at [k].
    d.NumberFrets = std::clamp(number("Frets", QStringLiteral("Number")), 0, Neck::MaxFrets);
    d.FretDistance.assign(size_t(d.NumberFrets) + 1, 0);
    for (int k = 1; k <= d.NumberFrets; ++k)
        d.FretDistance[size_t(k)] = number("Frets", QString::number(k));
    return d;
}

} // namespace fingrove
