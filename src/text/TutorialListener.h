#pragma once

#include <QString>

namespace fingrove {

// What the tutorial box needs from the windows: the main window shows the text
// and keeps the help context; the guitar window keeps a help context too.
class TutorialListener {
public:
    virtual ~TutorialListener() = default;
    virtual void ShowTutorialText(const QString& text) = 0;
    virtual void SetMainHelpContext(int context) = 0;
    virtual void SetGuitarHelpContext(int context) = 0;
    // While the sequencer runs, the guitar window keeps its own help context.
    virtual bool SequencerRunning() const = 0;
};

} // namespace fingrove
