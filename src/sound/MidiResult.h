#pragma once

#include <QString>

namespace fingrove {

// Whether a device operation worked and, when it did not, why, in words for the user.
struct MidiResult {
    bool Ok = true;
    QString Description;

    static MidiResult Success() { return {}; }
    static MidiResult Failure(QString description) { return {false, std::move(description)}; }
};

} // namespace fingrove
