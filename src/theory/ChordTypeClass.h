#pragma once

#include <QString>
#include <cstdint>

namespace fingrove {

// One chord type of the catalogue.
struct ChordTypeClass {
    QString LongName;        // shown in menus, lists and messages
    QString ShortName;       // at most 8 characters; stored with chords and in files
    int16_t TypeInteger = 0; // the type's notes: bit s = the note s semitones above the root
    int16_t Mask = 0;        // the notes that give the type its colour (used with scales)
    int16_t FilePointer = 0; // record number of the type's shapes in the chord book
};

} // namespace fingrove
