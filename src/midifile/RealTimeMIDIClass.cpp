/*
 * Turns the export settings into the set-up events of the three tracks through the writer's Append
 * methods. WriteTracks runs the header, title and instrument tracks in that order and stops at the
 * first refusal. Events already appended stay in the writer. WriteHeaderTrack also sets the
 * writer's division, so it must run before the file is saved.
 */
#include "midifile/RealTimeMIDIClass.h"

#include "midifile/MidiFileWriter.h"
#include "midifile/MidiStatus.h"

namespace fingrove {

namespace {

QString ShortText(const QString& text)
{
    // The text is cut first and trimmed after, so the result can be shorter than the limit: "  abc
    // " becomes "abc".
    return text.left(RealTimeMIDIClass::MaxTextLength).trimmed();
}

} // namespace

MidiFileDivision RealTimeMIDIClass::Division() const
{
    // Any nonzero SMPTETime picks SMPTE timing. The frame rate then comes from FrameRate, not from
    // the high byte of DeltaTime.
    if (SMPTETime == 0)
        return MidiFileDivision::Metrical(static_cast<int>(DeltaTime));
    // The low byte of the division word is the ticks per frame.
    return MidiFileDivision::SmpteFrames(FrameRate, static_cast<int>(DeltaTime & 0xFF));
}

long RealTimeMIDIClass::SustainLastBarTicks() const
{
    // Negative powers and powers above 16 give 0 instead of a shift.
    if (Denominator < 0 || Denominator > 16)
        return 0;
    // A whole note is four quarters.
    return Numerator * 4L * MidiFileDefaults::TicksPerQuarter / (1L << Denominator);
}

bool RealTimeMIDIClass::WriteTimeSignature(MidiFileWriter& writer, int track) const
{
    // Whatever the signature, 24 MIDI clocks a metronome click and 8 thirty-second
    // notes a quarter.
    return writer.AppendTimeSignature(track, Numerator, Denominator, 24, 8);
}

bool RealTimeMIDIClass::WriteHeaderTrack(MidiFileWriter& writer, const QString& copyright) const
{
    // The division is set before the tempo check, so it changes even when this returns false.
    writer.SetDivision(Division());
    // The long is checked here because the cast to uint32_t would wrap a larger value back into
    // AppendTempo's range.
    if (Tempo < 1 || Tempo > 0xFFFFFF)
        return false;
    // && stops at the first refused event, leaving the events before it appended.
    return writer.AppendText(HeaderTrack, MidiStatus::MetaCopyright, ShortText(copyright)) &&
           writer.AppendTempo(HeaderTrack, static_cast<uint32_t>(Tempo)) &&
           WriteTimeSignature(writer, HeaderTrack);
}

bool RealTimeMIDIClass::WriteTitleTrack(MidiFileWriter& writer, const QString& songName) const
{
    return WriteTimeSignature(writer, TitleTrack) &&
           writer.AppendText(TitleTrack, MidiStatus::MetaTrackName, ShortText(songName));
}

bool RealTimeMIDIClass::WriteInstrumentTrack(MidiFileWriter& writer, int channel) const
{
    // These are checked before anything is appended, so a bad channel, program or pan adds no
    // events to the track.
    if (channel < 0 || channel > 15 || Instrument < 0 || Instrument > 127 || Pan < 0 || Pan > 127)
        return false;
    return WriteTimeSignature(writer, InstrumentTrack) &&
           writer.AppendText(InstrumentTrack, MidiStatus::MetaInstrumentName,
                             ShortText(InstrumentReturnString)) &&
           writer.AppendChannelEvent(InstrumentTrack,
                                     MidiStatus::OnChannel(MidiStatus::ProgramChange, channel),
                                     static_cast<uint8_t>(Instrument)) &&
           writer.AppendChannelEvent(InstrumentTrack,
                                     MidiStatus::OnChannel(MidiStatus::ControlChange, channel),
                                     MidiStatus::PanController, static_cast<uint8_t>(Pan));
}

bool RealTimeMIDIClass::WriteTracks(MidiFileWriter& writer, const QString& copyright,
                                    const QString& songName, int channel) const
{
    return WriteHeaderTrack(writer, copyright) && WriteTitleTrack(writer, songName) &&
           WriteInstrumentTrack(writer, channel);
}

} // namespace fingrove
