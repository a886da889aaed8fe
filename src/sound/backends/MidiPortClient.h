#pragma once

#include "sound/MidiResult.h"

#include <QStringList>
#include <cstddef>

namespace fingrove {

// The system's MIDI client as the port backend drives it: the output ports it
// lists, the one it has open and the bytes it sends there. The backend calls
// it from one thread at a time (the user-interface thread, or the port's
// scheduler thread while it plays).
class MidiPortClient {
public:
    virtual ~MidiPortClient() = default;

    // Lists the ports afresh; none when the system has no MIDI sequencer.
    virtual QStringList PortNames() = 0;
    // Connects to port `index` of a fresh listing, closing any port open before.
    virtual MidiResult OpenPort(int index) = 0;
    virtual void ClosePort() = 0;
    // Fails once the port has gone away (the device unplugged, its program ended).
    virtual MidiResult Send(const unsigned char* bytes, std::size_t length) = 0;
};

} // namespace fingrove
