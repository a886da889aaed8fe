/*
 * Builds a format 1 file from an in-memory event list. The Append methods validate and store
 * events in m_events, and the typed helpers build the meta bytes first. ToBytes then groups events
 * by track number, with TrackChunk encoding each track's events in list order and closing the
 * track. Save checks the division and writes the bytes in one go. Events of different tracks may
 * be appended in any interleaving, since each track keeps only its own order.
 */
#include "midifile/MidiFileWriter.h"

#include "midifile/MidiStatus.h"
#include "util/AtomicFile.h"

#include <algorithm>
#include <set>
#include <utility>

namespace fingrove {

namespace {

void AppendBigEndian(QByteArray& bytes, uint32_t value, int count)
{
    // Bytes go out most significant first: 500000 with a count of 3 gives 07 A1 20.
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(QByteArray& bytes, const char* type, const QByteArray& body)
{
    // The type supplies exactly four bytes, and the body length follows as four big-endian bytes.
    bytes.append(type, 4);
    AppendBigEndian(bytes, static_cast<uint32_t>(body.size()), 4);
    bytes.append(body);
}

} // namespace

void MidiFileWriter::NewEventList()
{
    m_events.clear();
}

bool MidiFileWriter::AppendEvent(const MidiFileEvent& event)
{
    if (event.Track < 1 || event.Delta > MaxVariableLength || !MidiStatus::IsStatus(event.Status))
        return false;
    if (event.IsMeta()) {
        // End-of-track is refused because TrackChunk appends its own, and a second one would end
        // the track early for the reader.
        if (event.Data1 > 0x7F || event.Data1 == MidiStatus::MetaEndOfTrack)
            return false;
    } else if (MidiStatus::IsSystemExclusive(event.Status)) {
        // System exclusive: the bytes follow as they are.
    } else if (!MidiStatus::IsChannelMessage(event.Status)) {
        // System common and real-time messages have no place in a file.
        return false;
    } else if (event.Data1 > 0x7F || event.Data2 > 0x7F) {
        return false;
    }
    // The length is written as a variable-length quantity, so it must also fit in 28 bits.
    if (static_cast<uint64_t>(event.Data.size()) > MaxVariableLength)
        return false;
    m_events.append(event);
    // Only Delta reaches the file, so Time is cleared to keep a stored event independent of
    // whatever Time the caller left set.
    m_events.last().Time = 0;
    return true;
}

bool MidiFileWriter::AppendChannelEvent(int track, uint8_t status, uint8_t data1, uint8_t data2,
                                        uint32_t delta)
{
    if (!MidiStatus::IsChannelMessage(status))
        return false;
    MidiFileEvent event;
    event.Track = track;
    event.Delta = delta;
    event.Status = status;
    event.Data1 = data1;
    // One-byte kinds get Data2 zeroed. A leftover value then cannot trip AppendEvent's range
    // check, and the event matches what the reader returns, which also leaves Data2 at 0.
    event.Data2 = MidiStatus::DataBytes(status) == 1 ? 0 : data2;
    return AppendEvent(event);
}

bool MidiFileWriter::AppendMeta(int track, uint8_t metaType, QByteArray data, uint32_t delta)
{
    MidiFileEvent event;
    event.Track = track;
    event.Delta = delta;
    event.Status = MidiStatus::Meta;
    event.Data1 = metaType;
    event.Data = std::move(data);
    return AppendEvent(event);
}

bool MidiFileWriter::AppendText(int track, uint8_t metaType, const QString& text, uint32_t delta)
{
    return AppendMeta(track, metaType, text.toLatin1(), delta);
}

bool MidiFileWriter::AppendTempo(int track, uint32_t microsecondsPerQuarter, uint32_t delta)
{
    // The tempo is stored in three bytes, so values above 0xFFFFFF cannot fit, and zero is refused
    // as well.
    if (microsecondsPerQuarter == 0 || microsecondsPerQuarter > 0xFFFFFF)
        return false;
    QByteArray data;
    AppendBigEndian(data, microsecondsPerQuarter, 3);
    return AppendMeta(track, MidiStatus::MetaTempo, data, delta);
}

bool MidiFileWriter::AppendTimeSignature(int track, int numerator, int denominatorPower,
                                         int clocksPerClick, int thirtySecondsPerQuarter,
                                         uint32_t delta)
{
    const auto isByte = [](int value) { return value >= 0 && value <= 255; };
    if (numerator < 1 || !isByte(numerator) || !isByte(denominatorPower) ||
        !isByte(clocksPerClick) || !isByte(thirtySecondsPerQuarter))
        return false;
    QByteArray data;
    // One byte each, in this order; 4/4 with 24 clocks and 8 thirty-seconds gives 04 02 18 08.
    for (const int value : {numerator, denominatorPower, clocksPerClick, thirtySecondsPerQuarter})
        data.append(static_cast<char>(value));
    return AppendMeta(track, MidiStatus::MetaTimeSignature, data, delta);
}

void MidiFileWriter::AppendVariableLength(QByteArray& bytes, uint32_t value)
{
    // Masking keeps the output to four bytes at most.
    value &= MaxVariableLength;
    int shift = 21;
    // The shift starts at the highest nonzero seven-bit group. For 128 it stops at 7 and writes 81
    // 00; for 0 it falls to 0 and writes the single byte 00.
    while (shift > 0 && (value >> shift) == 0)
        shift -= 7;
    for (; shift > 0; shift -= 7)
        bytes.append(static_cast<char>(0x80 | ((value >> shift) & 0x7F)));
    bytes.append(static_cast<char>(value & 0x7F));
}

QByteArray MidiFileWriter::TrackChunk(int track) const
{
    QByteArray body;
    // Scanning the whole list for each track keeps that track's events in append order, with each
    // Delta counted from its predecessor in the same track.
    for (const MidiFileEvent& event : m_events) {
        if (event.Track != track)
            continue;
        AppendVariableLength(body, event.Delta);
        body.append(static_cast<char>(event.Status));
        // A meta event is written as status FF, the type, a length, then the bytes. A
        // system-exclusive event has no type byte. A channel message has one or two data bytes and
        // never uses Data.
        if (event.IsMeta()) {
            body.append(static_cast<char>(event.Data1));
            AppendVariableLength(body, static_cast<uint32_t>(event.Data.size()));
            body.append(event.Data);
        } else if (MidiStatus::IsSystemExclusive(event.Status)) {
            AppendVariableLength(body, static_cast<uint32_t>(event.Data.size()));
            body.append(event.Data);
        } else {
            body.append(static_cast<char>(event.Data1));
            if (MidiStatus::DataBytes(event.Status) == 2)
                body.append(static_cast<char>(event.Data2));
        }
    }
    // The track closes at once after its last event: no delta, no data.
    AppendVariableLength(body, 0);
    body.append(static_cast<char>(MidiStatus::Meta));
    body.append(static_cast<char>(MidiStatus::MetaEndOfTrack));
    AppendVariableLength(body, 0);
    return body;
}

QByteArray MidiFileWriter::ToBytes() const
{
    // The std::set drops duplicate track numbers and sorts them, so chunks come out in ascending
    // order. Gaps close up: events on tracks 1 and 3 give two chunks, which the reader numbers 1
    // and 2.
    std::set<int> tracks;
    for (const MidiFileEvent& event : m_events)
        tracks.insert(event.Track);

    QByteArray header;
    AppendBigEndian(header, 1, 2); // format 1: simultaneous tracks
    // The count is capped at 0xFFFF to fit its two bytes. An empty list yields a header announcing
    // zero tracks and no track chunks.
    AppendBigEndian(header, static_cast<uint32_t>(std::min<size_t>(tracks.size(), 0xFFFF)), 2);
    AppendBigEndian(header, m_division.Word(), 2);

    QByteArray file;
    AppendChunk(file, "MThd", header);
    for (const int track : tracks)
        AppendChunk(file, "MTrk", TrackChunk(track));
    return file;
}

bool MidiFileWriter::Save(const QString& path, FileError* error) const
{
    QString reason = QStringLiteral("the timing cannot be stored in a MIDI file");
    // For an invalid division, && skips the write entirely, so the preset reason is the one
    // reported. Otherwise reason is handed to WriteFileAtomically.
    const bool written = m_division.Valid() && WriteFileAtomically(path, ToBytes(), &reason);
    // On success, `error` is reset to a default FileError, so an earlier failure is not carried
    // over.
    if (error)
        *error = written ? FileError{}
                         : FileError{FileError::FileAccess,
                                     QStringLiteral("Cannot write %1: %2").arg(path, reason)};
    return written;
}

} // namespace fingrove
