#pragma once

#include <QList>
#include <QString>

namespace fingrove {

class ProgramFolder;

// The instruments offered for the guitar and the accompaniment: the sixteen
// guitars and basses (programs 24..39) first, then every other program under
// the last of them. Names come from PATCH.INI in the program folder.
class InstrumentListClass {
public:
    struct Entry {
        int Program = 0; // General MIDI program number, 1..127
        int Level = 1;   // 1, or 2 under the last level-1 entry
        QString Name;
    };

    // The name of `program` (empty when PATCH.INI does not have it).
    static QString GetInstrumentName(const ProgramFolder& folder, int program);
    // The list in order; the stored instrument indexes are positions in it
    // counted from 1.
    static QList<Entry> FillInstrumentCombo(const ProgramFolder& folder);
    // The program at list position `index` (1..127), and the position of a
    // program; 0 for anything outside the list.
    static int ProgramAt(int index);
    static int IndexOf(int program);
};

} // namespace fingrove
