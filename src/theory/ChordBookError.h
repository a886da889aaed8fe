#pragma once

#include <QString>

namespace fingrove {

// Why the chord book could not be read: an error number as the error box shows
// it and a description. Number 0 means the record was read.
struct ChordBookError {
    static constexpr int FileNotFound = 53;
    static constexpr int InputPastEnd = 62;
    static constexpr int BadRecordNumber = 63;
    static constexpr int FileAccess = 75;

    int Number = 0;
    QString Description;

    bool Ok() const { return Number == 0; }
};

} // namespace fingrove
