#pragma once

#include "theory/ChordSelectorListener.h"
#include "util/FileError.h"

#include <QList>
#include <QString>

namespace fingrove {

class ChordFiler;
class ChordObject;
class ProgramFolder;
class UiTextTable;

// Fills the program's catalogues from Chords.INI in the program folder.
class SystemLists {
public:
    explicit SystemLists(const ProgramFolder& folder);

    const QString& ChordsFile() const { return m_chordsFile; }

    // Loads the chord-type counts, the types and the interval names. Returns
    // Number 0 on success (the program cannot offer chords without the file),
    // else FileNotFound or UnusableContents.
    FileError FillChordData(ChordFiler& filer) const;

    // Loads the scale catalogue: returns the scale list (entry 0 is "no scale")
    // and fills the chord selector's scale list and first-note list, both on
    // entry 0. The note names take their first spelling, except the notes the
    // user has chosen to spell the other way.
    QList<ScaleEntry> AddScales(ChordFiler& filer, const UiTextTable& texts,
                                const ChordObject& chord,
                                ChordSelectorListener* selector = nullptr) const;

private:
    QString m_chordsFile;
};

} // namespace fingrove
