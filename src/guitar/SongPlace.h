#pragma once

namespace fingrove {

// The chord sequence as the tuning sees it: while the tuning works the open
// strings are the working chord, so the song's place is set aside (its play
// range back to the whole song) and given back when the tuner closes.
class SongPlace {
public:
    virtual ~SongPlace() = default;
    // Returns the cell the song stood on, and plays the whole song from now on.
    virtual int SetSongPlaceAside() = 0;
    virtual void GiveSongPlaceBack(int cell) = 0;
};

} // namespace fingrove
