#pragma once

#include "strums/StrumStringClass.h"

#include <QString>

namespace fingrove {

// Writes one strum section key by key into a strum file (the strum editor saves
// its work this way, into TEMP.INI or a custom strum file). Every other line of
// the file stays as it was.
class StrumWriteClass {
public:
    // The strum file and the section written to.
    QString Filename;
    int Heading = 0;

    // Writes "Title" (trimmed) and "Indent". With `customStrumCount`, the strum
    // is new to the file: the count is increased by 1 and written as "[Init]"
    // "Number" (pass the catalogue's CustomStrumCount).
    bool Headers(const QString& strumName, int listIndent, int* customStrumCount = nullptr);

    // Appends one pick to the riff being written.
    void AddToStringGroup(int addString, int addVolume, int addDelay)
    {
        m_pending.AddToGroup(addString, addVolume, addDelay);
    }

    // Writes the riff: "RiffStrings" + riffNumber = cumStrings (its picks), the
    // pending "S", "V" and "D" texts under riffStart (they are emptied) and
    // "D" + (riffStart + cumStrings) = intervalDelay.
    bool StringGroup(int cumStrings, int riffNumber, int riffStart, int intervalDelay);

    // Closes the section: "Strings" = cumStrings (all entries), "Attack", "Riffs".
    bool Tail(int cumStrings, int riffNumber, int strumAttack);

private:
    bool Put(const QString& key, const QString& value) const;

    StrumStringClass m_pending;
};

} // namespace fingrove
