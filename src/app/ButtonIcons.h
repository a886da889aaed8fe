#pragma once

#include <QIcon>

namespace fingrove {

// The small pictures on the main window's set-up and play buttons, drawn by the
// program so they stay crisp at any size.
class ButtonIcons {
public:
    static QIcon Midi();
    static QIcon Strum();
    static QIcon Tuner();
    static QIcon GuitarPicture();
    static QIcon Sequencer();
    static QIcon Sound(bool on);
    static QIcon Pause();
};

} // namespace fingrove
