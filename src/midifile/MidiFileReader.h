#pragma once

#include "midifile/MidiFileDivision.h"
#include "midifile/MidiFileEvent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace fingrove {

// Reads a Standard MIDI File (formats 0, 1 and 2) into its header fields and its
// tracks' events, each with its delta and its time from the start of its track.
// Good for what the export writes and for ordinary files: running status is
// understood and chunks of other types are skipped, as the format asks.
class MidiFileReader {
public:
    struct Track {
        QList<MidiFileEvent> Events; // without the closing end-of-track event
        uint64_t EndTime = 0;        // time of the end-of-track event
        bool Closed = false;         // whether the track ended with one
    };

    bool Read(const QByteArray& bytes);
    bool ReadFile(const QString& path);

    // Why the last Read failed; empty after a success.
    const QString& Error() const { return m_error; }

    int Format() const { return m_format; }
    // The track count the header announces.
    int DeclaredTracks() const { return m_declaredTracks; }
    const MidiFileDivision& Division() const { return m_division; }
    const QList<Track>& Tracks() const { return m_tracks; }

    // Reads a variable-length quantity at `pos` (of at most four bytes) and moves
    // past it; false when the bytes end first or the quantity runs longer.
    static bool ReadVariableLength(const QByteArray& bytes, qsizetype& pos, uint32_t& value);

private:
    bool Fail(const QString& reason);
    bool ReadTrack(const QByteArray& body, int number);

    QString m_error;
    int m_format = 0;
    int m_declaredTracks = 0;
    MidiFileDivision m_division;
    QList<Track> m_tracks;
};

} // namespace fingrove
