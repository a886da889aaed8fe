#pragma once

#include <QString>

namespace fingrove {

// Layout of a strum section in a strum file (STRUM.INI, SONG.INI, TEMP.INI and
// the custom ".stm" files). Each riff keeps its picks in three texts: "S" + p
// (one string digit and "," per pick), "V" + p (volume in 3 characters and ",")
// and "D" + p (delay in 4 characters and ","), p being the riff's first entry in
// the strum; "D" + (p + picks) holds the riff's interval.
namespace StrumFormat {

inline constexpr int StringField = 2;
inline constexpr int VolumeWidth = 3;
inline constexpr int VolumeField = VolumeWidth + 1;
inline constexpr int DelayWidth = 4;
inline constexpr int DelayField = DelayWidth + 1;
// A value is read into 255 characters, so the delays of more picks do not fit.
inline constexpr int MaxRiffPicks = 51;
// Delays are stored for this attack; other attacks scale pick delays by Attack / 128.
inline constexpr int NeutralAttack = 128;

inline const QString InitSection = QStringLiteral("Init");
inline const QString NumberKey = QStringLiteral("Number");

inline QString RiffStringsKey(int riff)
{
    return QStringLiteral("RiffStrings") + QString::number(riff);
}
inline QString StringsKey(int entry)
{
    return u'S' + QString::number(entry);
}
inline QString VolumesKey(int entry)
{
    return u'V' + QString::number(entry);
}
inline QString DelaysKey(int entry)
{
    return u'D' + QString::number(entry);
}

} // namespace StrumFormat
} // namespace fingrove
