#pragma once

class QRect;
class QString;

namespace fingrove {

struct StrumLocation;

// What the strum editor needs from the strum setup panel that opens it. The
// panel implements it; the editor knows nothing else of the main window.
class StrumEditorHost {
public:
    virtual ~StrumEditorHost() = default;

    // The main window's mark of string `string` (1..6), in global screen
    // coordinates. The editor draws the string's band at the same height and
    // thickness, so the picture lines up with the marks beside it. A null
    // rectangle (no marks laid out) lets the editor spread the bands evenly.
    virtual QRect StringMarkRect(int string) const = 0;

    // The attack slider's value: the working copy and a saved strum keep it.
    virtual int StrumAttack() const = 0;

    // The editor has written the strum as it now stands to `where`: load it from
    // there into the pick table, with the attack slider's value, so that the
    // Strum button plays the edited picks. While editing, `where` is the working
    // copy (section 16383 of TEMP.INI); it must be read as it is and not through
    // StrumListClass::DecideFile, which starts that position with a fresh file.
    virtual void ReloadStrum(const StrumLocation& where) = 0;

    // The main window's tutorial box, which carries the editor's hints.
    virtual void ShowTutorialText(const QString& text) = 0;
};

} // namespace fingrove
