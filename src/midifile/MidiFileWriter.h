#pragma once

#include "midifile/MidiFileDivision.h"
#include "midifile/MidiFileEvent.h"
#include "util/FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace fingrove {

// Holds the events of an export and writes them as a Standard MIDI File of
// format 1: a header chunk with the division word, then one track chunk per
// track number used, in ascending order, each closed by an end-of-track event.
// Every event is written with its own status byte (no running status), which
// every reader accepts.
//
// Appending only checks and stores, so building the list cannot half-fail; the
// disk is touched once, by Save, which goes through a temporary file and a
// rename so a failed export never leaves a broken file under the chosen name.
class MidiFileWriter {
public:
    // The largest delta time (or length) a variable-length quantity can carry.
    static constexpr uint32_t MaxVariableLength = 0x0FFFFFFF;

    // Empties the event list; the division stays.
    void NewEventList();

    void SetDivision(const MidiFileDivision& division) { m_division = division; }
    const MidiFileDivision& Division() const { return m_division; }

    // Adds an event to the end of its track. Refused (false, nothing added) when
    // the track number is below 1, the delta does not fit a variable-length
    // quantity, the status is not a status byte, a channel message carries a data
    // byte above 127, or the event is an end-of-track (the writer closes every
    // track itself).
    bool AppendEvent(const MidiFileEvent& event);
    // A channel message: note on/off, controller, program change and the like.
    bool AppendChannelEvent(int track, uint8_t status, uint8_t data1, uint8_t data2 = 0,
                            uint32_t delta = 0);
    // A text meta event (copyright, track name, instrument name...), in Latin-1;
    // characters outside it become "?".
    bool AppendText(int track, uint8_t metaType, const QString& text, uint32_t delta = 0);
    // Microseconds per quarter note, 1..0xFFFFFF (three bytes).
    bool AppendTempo(int track, uint32_t microsecondsPerQuarter, uint32_t delta = 0);
    // The denominator as a power of two (2 = quarter notes).
    bool AppendTimeSignature(int track, int numerator, int denominatorPower, int clocksPerClick,
                             int thirtySecondsPerQuarter, uint32_t delta = 0);

    const QList<MidiFileEvent>& Events() const { return m_events; }
    int EventCount() const { return static_cast<int>(m_events.size()); }

    // The whole file. An invalid division is written as it stands; callers check
    // Division().Valid() first (Save does).
    QByteArray ToBytes() const;

    // Writes the file to `path`, replacing what is there only when the whole file
    // was written. A failure is reported once through the result and `error`.
    bool Save(const QString& path, FileError* error = nullptr) const;

    // Appends `value` (at most MaxVariableLength) as a variable-length quantity:
    // seven bits a byte, most significant first, the top bit set on all but the last.
    static void AppendVariableLength(QByteArray& bytes, uint32_t value);

private:
    // A meta event of `metaType` carrying `data`.
    bool AppendMeta(int track, uint8_t metaType, QByteArray data, uint32_t delta);
    QByteArray TrackChunk(int track) const;

    MidiFileDivision m_division;
    QList<MidiFileEvent> m_events;
};

} // namespace fingrove
