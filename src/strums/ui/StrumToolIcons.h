#pragma once

#include <QPixmap>

namespace fingrove {

// The pictures of the strum editor's four tools, drawn by the program: a fresh
// strum, a bar with a plus, a red dot with a plus, and a cross. The adding tools'
// pictures are also the pointer while the tool waits for its click.
class StrumToolIcons {
public:
    // `tool` 0..3 in the tool bar's order, `size` pixels square.
    static QPixmap Picture(int tool, int size);
};

} // namespace fingrove
