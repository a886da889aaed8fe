#pragma once

#include "strums/PickEntry.h"

#include <QString>
#include <vector>

namespace fingrove {

class ProfileText;

// One strum as the pick table takes it.
struct StrumPicks {
    // The picks of every riff, each riff closed by its interval entry (string 1,
    // negative delay: the time from the riff's last pick to the next riff).
    std::vector<PickEntry> Entries;
    // The section's "Strings": the number of entries.
    int Strings = 0;
    // Where each riff ends, counted from the start of the strum in delay units
    // as stored (not scaled by the attack): BarInterval[i] ends riff i + 1.
    std::vector<int> BarInterval;

    // Index of the last entry, as the pick table counts a strum.
    int Limit() const { return Strings - 1; }
    int Riffs() const { return static_cast<int>(BarInterval.size()); }
};

enum class StrumReadStatus {
    Ok,
    FileMissing,
    SectionMissing,
    // A value that cannot be what the format says: a string that is not 1..6, a
    // volume outside 0..127, a field that is not a number, a missing riff key.
    Malformed,
    // "Strings" does not equal the entries the riffs make up.
    CountMismatch,
};

struct StrumReadResult {
    StrumReadStatus Status = StrumReadStatus::Ok;
    // What went wrong, for the developer's eyes ("riff 2: no key D13").
    QString Problem;
    StrumPicks Picks;

    bool Ok() const { return Status == StrumReadStatus::Ok; }
};

// Reads strum `section` of a strum file with its pick delays scaled by
// attack / 128 (rounded, halves to even); intervals keep their length, so the
// strum's riffs start where they always do. Nothing is returned but the status
// when the strum cannot be read whole: the caller falls back to another strum.
//
// An interval entry keeps a delay of at least 1 unit, even when a riff's picks
// fill its whole interval: an entry with delay 0 would be taken for a pick.
StrumReadResult ReadStrum(const QString& path, int section, int attack);
// The same from a file already read.
StrumReadResult ReadStrum(const ProfileText& file, int section, int attack);

} // namespace fingrove
