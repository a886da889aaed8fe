#pragma once

#include <QString>

namespace fingrove {

// Why a list file could not be read or written: an error number as the error
// box shows it and a description. Number 0 means no error.
struct ListFileError {
    // The numbers the error box shows for list-file failures.
    static constexpr int Overflow = 6;
    static constexpr int TypeMismatch = 13;
    static constexpr int FileNotFound = 53;
    static constexpr int InputPastEnd = 62;
    static constexpr int FileAccess = 75;

    int Number = 0;
    QString Description;
};

} // namespace fingrove
