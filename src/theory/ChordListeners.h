#pragma once

namespace fingrove {

class ChordPointerListener;
class ChordSelectorListener;
class ChordWindowListener;
class FretboardListener;

// Who is told what the chord model changes. Any of them may be missing (a test,
// the command line, a window not made yet): then that part is not told.
struct ChordListeners {
    ChordWindowListener* Window = nullptr;
    FretboardListener* Fretboard = nullptr;
    ChordSelectorListener* Selector = nullptr;
    ChordPointerListener* Pointer = nullptr;
};

} // namespace fingrove
