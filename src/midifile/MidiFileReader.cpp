/*
 * Parses a whole Standard MIDI File held in memory. Read checks the header chunk, walks the
 * chunks, and passes each track chunk's body to ReadTrack, which decodes its events into a Track
 * appended to m_tracks. Every failure goes through Fail, which records the reason and drops the
 * tracks read so far, so a false result never leaves partial tracks behind. Each Read starts from
 * a default-constructed reader, so nothing from an earlier file survives.
 */
#include "midifile/MidiFileReader.h"

#include "midifile/MidiStatus.h"

#include <QFile>

namespace fingrove {

namespace {

uint8_t ByteAt(const QByteArray& bytes, qsizetype pos)
{
    // Casting through uint8_t keeps bytes above 127 from turning negative when they are shifted or
    // compared.
    return static_cast<uint8_t>(bytes.at(pos));
}

uint32_t BigEndianAt(const QByteArray& bytes, qsizetype pos, int count)
{
    uint32_t value = 0;
    // Bytes are read most significant first, so 00 00 00 06 gives 6. No bounds check is done here;
    // each caller makes sure the bytes exist.
    for (int i = 0; i < count; ++i)
        value = (value << 8) | ByteAt(bytes, pos + i);
    return value;
}

} // namespace

bool MidiFileReader::Fail(const QString& reason)
{
    // Half a file is no use to anyone: nothing read is kept.
    m_error = reason;
    // Only the tracks are dropped; format and division keep whatever was read before the failure.
    m_tracks.clear();
    return false;
}

bool MidiFileReader::ReadVariableLength(const QByteArray& bytes, qsizetype& pos, uint32_t& value)
{
    value = 0;
    // Each byte adds seven bits, and its top bit says more follow: 81 00 gives 128. A fourth byte
    // that still continues is refused, so the value stays within 28 bits. On failure pos stays
    // where reading stopped.
    for (int count = 0; count < 4; ++count) {
        if (pos >= bytes.size())
            return false;
        const uint8_t byte = ByteAt(bytes, pos++);
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

bool MidiFileReader::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *this = {};
        return Fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    return Read(file.readAll());
}

bool MidiFileReader::Read(const QByteArray& bytes)
{
    *this = {};
    // Fourteen bytes is the smallest header: "MThd", a four-byte length, and six bytes of format,
    // track count and division.
    if (bytes.size() < 14 || !bytes.startsWith("MThd"))
        return Fail(QStringLiteral("not a MIDI file"));
    const uint32_t headerLength = BigEndianAt(bytes, 4, 4);
    // The length must cover those six bytes and fit in what follows the eight-byte chunk head.
    // Extra header bytes are skipped, because the chunk walk starts at 8 + headerLength.
    if (headerLength < 6 || headerLength > static_cast<uint32_t>(bytes.size() - 8))
        return Fail(QStringLiteral("the header is cut short"));
    m_format = static_cast<int>(BigEndianAt(bytes, 8, 2));
    m_declaredTracks = static_cast<int>(BigEndianAt(bytes, 10, 2));
    const auto division =
        MidiFileDivision::FromWord(static_cast<uint16_t>(BigEndianAt(bytes, 12, 2)));
    if (!division)
        return Fail(QStringLiteral("the header's timing is not understood"));
    m_division = *division;

    qsizetype pos = 8 + static_cast<qsizetype>(headerLength);
    // Each chunk is a four-byte type, a four-byte length and its body. Chunks of any type but MTrk
    // are stepped over, and track numbers count only MTrk chunks, from 1 in file order.
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 8)
            return Fail(QStringLiteral("a chunk is cut short"));
        const QByteArray type = bytes.mid(pos, 4);
        const qsizetype length = BigEndianAt(bytes, pos + 4, 4);
        pos += 8;
        if (length > bytes.size() - pos)
            return Fail(QStringLiteral("a chunk runs past the end of the file"));
        if (type == "MTrk" &&
            !ReadTrack(bytes.mid(pos, length), static_cast<int>(m_tracks.size()) + 1))
            return false;
        pos += length;
    }
    // The header's count is compared with the MTrk chunks only.
    if (m_tracks.size() != m_declaredTracks)
        return Fail(QStringLiteral("the header announces %1 tracks, the file holds %2")
                        .arg(m_declaredTracks)
                        .arg(m_tracks.size()));
    return true;
}

bool MidiFileReader::ReadTrack(const QByteArray& body, int number)
{
    const QString where = QStringLiteral("track %1: ").arg(number);
    Track track;
    uint64_t time = 0;
    uint8_t runningStatus = 0;
    qsizetype pos = 0;
    // The loop stops at the end of the body or at end-of-track; bytes after end-of-track in the
    // same chunk are never read.
    while (pos < body.size() && !track.Closed) {
        MidiFileEvent event;
        event.Track = number;
        if (!ReadVariableLength(body, pos, event.Delta))
            return Fail(where + QStringLiteral("a delta time is cut short"));
        // Time is the running sum of deltas: deltas 0, 100 and 50 give times 0, 100 and 150.
        time += event.Delta;
        event.Time = time;
        if (pos >= body.size())
            return Fail(where + QStringLiteral("an event is missing"));
        uint8_t status = ByteAt(body, pos);
        // A data byte where a status is expected reuses the last channel status (running status),
        // so 90 3C 40 followed by 3C 00 reads as two note-ons.
        if (MidiStatus::IsStatus(status))
            ++pos;
        else if (runningStatus == 0)
            return Fail(where + QStringLiteral("data without a status byte"));
        else
            status = runningStatus;
        event.Status = status;

        if (status == MidiStatus::Meta || MidiStatus::IsSystemExclusive(status)) {
            // Meta and system-exclusive events cancel running status.
            runningStatus = 0;
            if (status == MidiStatus::Meta) {
                if (pos >= body.size())
                    return Fail(where + QStringLiteral("a meta event is cut short"));
                event.Data1 = ByteAt(body, pos++);
            }
            uint32_t length = 0;
            if (!ReadVariableLength(body, pos, length) || length > body.size() - pos)
                return Fail(where + QStringLiteral("an event's data is cut short"));
            event.Data = body.mid(pos, static_cast<qsizetype>(length));
            pos += static_cast<qsizetype>(length);
            // End-of-track is kept out of Events. Its time goes to EndTime, and because Closed is
            // now set, the loop ends.
            if (event.IsMeta() && event.Data1 == MidiStatus::MetaEndOfTrack) {
                track.Closed = true;
                track.EndTime = time;
                continue;
            }
        } else if (!MidiStatus::IsChannelMessage(status)) {
            // Status bytes F1..F6 and F8..FE arrive here.
            return Fail(where + QStringLiteral("a system message has no place in a file"));
        } else {
            runningStatus = status;
            const int count = MidiStatus::DataBytes(status);
            if (body.size() - pos < count)
                return Fail(where + QStringLiteral("a channel message is cut short"));
            event.Data1 = ByteAt(body, pos++);
            if (count == 2)
                event.Data2 = ByteAt(body, pos++);
            // Data2 stays 0 for one-byte messages, so the OR tests only the bytes actually read.
            if ((event.Data1 | event.Data2) & 0x80)
                return Fail(where + QStringLiteral("a data byte above 127"));
        }
        track.Events.append(event);
    }
    // A track without end-of-track ends at the time of its last event.
    if (!track.Closed)
        track.EndTime = time;
    m_tracks.append(track);
    return true;
}

} // namespace fingrove
