#pragma once

#include <QString>

namespace fingrove {

// Why a file of the program (a list file, the chord book, a catalogue) could
// not be read or written: the error number the error box shows and a
// description. Number 0 means no error.
struct FileError {
    // The numbers the error box shows.
    static constexpr int UnusableContents = 5;
    static constexpr int Overflow = 6;
    static constexpr int TypeMismatch = 13;
    static constexpr int FileNotFound = 53;
    static constexpr int InputPastEnd = 62;
    static constexpr int BadRecordNumber = 63;
    static constexpr int FileAccess = 75;

    int Number = 0;
    QString Description;

    bool Ok() const { return Number == 0; }
};

} // namespace fingrove
