#pragma once

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace fingrove {

// What the guitar's windows use of the window that holds the guitar: the strum
// panel beside the neck and its string controls, the tuner panel, the busy
// pointer and the caption. The main window implements it; the guitar's windows
// know nothing else of it.
class GuitarHost {
public:
    virtual ~GuitarHost() = default;

    // The strum panel docks on the left for a left-handed guitar and on the
    // right otherwise.
    virtual void DockStrumPanel(bool left) = 0;
    // The string marks and string buttons turn upside down, for the mirror view
    // or back to the lap view.
    virtual void MirrorStringControls() = 0;
    // The pointer shows that the guitar is being drawn, or no longer.
    virtual void ShowBusy(bool busy) = 0;
    // The height in pixels of the area the guitar is placed in.
    virtual int SurfaceHeight() const = 0;
    // The tuner panel, which keeps the guitar's head free while it shows.
    virtual QWidget* TunerPanel() const = 0;

    // The tuner panel's tuning list and capo label.
    virtual QComboBox* TuningList() const = 0;
    virtual QLabel* CapoLabel() const = 0;
    // The chord-pictures panel, which carries the tuner's caption while it runs.
    virtual QGroupBox* ChordPicturesPanel() const = 0;
    // String button `index` (0 is the low E string's).
    virtual QPushButton* StringButton(int index) const = 0;
    // The root buttons and the chord-name choice rest (open strings that form
    // no chord).
    virtual void DisableRootAndChordChoice() = 0;
    // The window's caption, which names the tuning.
    virtual void ShowCaption(const QString& text) = 0;
    // The tutorial box, which asks the user to wait while the guitar is drawn.
    virtual void ShowTutorialText(const QString& text) = 0;
    virtual QString TutorialText() const = 0;
};

} // namespace fingrove
