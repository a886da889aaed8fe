#pragma once

#include <QString>
#include <QStringList>

namespace fingrove {

// The three families of the Chord menu whose entries carry catalogue names.
enum class ChordMenuFamily { Major, Minor, Augmented };

// What the chord model and the chord lists tell the main window: its root
// buttons and menus, the chord-name panel and root picture, the found-chords
// list and the stored chords at its foot.
class ChordWindowListener {
public:
    virtual ~ChordWindowListener() = default;

    // Root button `index` (0..11) takes bitmap `picture` from the program's
    // resources, and `pressedPicture` for its pressed look. When that button is
    // the pressed one, the large root picture shows the new picture too.
    virtual void SetRootButtonPictures(int index, int picture, int pressedPicture) = 0;
    // Root menu entry `index` and Transpose menu entry `index` take `name`.
    virtual void CaptionNoteEntries(int index, const QString& name) = 0;
    // Root menu entry `index` loses its check mark.
    virtual void UncheckRootEntry(int index) = 0;
    // Chord menu entry `index` of `family` takes `caption`.
    virtual void CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption) = 0;

    // The found-chords list is cleared and, when `lines` is not empty, refilled.
    virtual void ShowFoundChords(const QStringList& lines) = 0;
    // The chord-name panel goes blank.
    virtual void ClearChordName() = 0;
    // The large root picture is removed.
    virtual void HideRootPicture() = 0;
    // The current chord in the top band: flag -1 for a catalogue chord.
    virtual void WriteNotes(int flag) = 0;

    // The file commands that need stored chords follow whether there are any.
    virtual void EnableFileChoice(bool enable) = 0;
    // The bank-number box at the foot shows `page`.
    virtual void ShowBankNumber(int page) = 0;
    // Stored-chord picture `index` (the picture of slot index + 1) is shown and
    // brought to the front, or hidden and sent to the back. Pictures that do
    // not exist are passed over.
    virtual void ShowStoredChordPicture(int index, bool visible) = 0;
    // Draws the picture of stored slot `slot` at the foot, with the slot's own
    // name and type (a chord just read from a file).
    virtual void DisplaySavedChord(int slot) = 0;
};

} // namespace fingrove
