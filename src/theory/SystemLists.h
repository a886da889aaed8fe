#pragma once

#include <QString>

namespace fingrove {

class ChordFiler;
class ProgramFolder;

// Fills the program's catalogues from Chords.INI in the program folder.
class SystemLists {
public:
    explicit SystemLists(const ProgramFolder& folder);

    const QString& ChordsFile() const { return m_chordsFile; }

    // What went wrong with a catalogue file: an error number as the error box
    // shows it (53 file not found, 5 unusable contents) and a description.
    struct LoadError {
        int Number = 0;
        QString Description;
    };

    // Loads the chord-type counts, the types and the interval names. Returns
    // Number 0 on success (the program cannot offer chords without the file).
    LoadError FillChordData(ChordFiler& filer) const;

private:
    QString m_chordsFile;
};

} // namespace fingrove
