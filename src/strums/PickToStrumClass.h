#pragma once

#include "strums/PickEntry.h"

#include <QString>
#include <span>

namespace fingrove {

// Writes whole strum files from the pick table (SONG.INI, and the custom files
// saved by custom filing). The text is gathered in memory and the file is put in
// place, replacing any old one, when EndFile closes it.
class PickToStrumClass {
public:
    // Starts a new file; nothing reaches the disk before EndFile.
    void NameFile(const QString& fileN);

    // Writes entries strumPtr .. strumPtr + limit of `table` as section
    // foundStrumPointer, with the title, list level and attack given, then
    // increases foundStrumPointer by 1 and advances pointer by limit + 1.
    //
    // The table holds delays scaled by the attack and closes each riff with an
    // interval entry (negative delay); the file keeps delays for attack 128, so
    // each pick delay is written as delay * 128 / attackValue (halves to even),
    // and the interval as the riff's whole length. Picks after the last interval
    // entry belong to no riff and are left out.
    //
    // Returns false, writing nothing and moving neither counter, when no file is
    // open, the entries lie outside the table, the attack is not positive or the
    // entries close no riff.
    bool WriteFile(int& foundStrumPointer, int& pointer, std::span<const PickEntry> table,
                   int strumPtr, const QString& strumName, int indentLevel, int attackValue,
                   int limit);

    // Ends the file with "[Init]" "Number = " numberStrums and writes it.
    // Returns false when no file is open or it cannot be written.
    bool EndFile(int numberStrums);

    bool IsOpen() const { return m_open; }

private:
    void Line(const QString& text);

    QString m_path;
    QString m_text;
    bool m_open = false;
};

} // namespace fingrove
