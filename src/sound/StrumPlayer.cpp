#include "sound/StrumPlayer.h"

#include "midifile/MidiFileWriter.h"
#include "midifile/MidiStatus.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "program/TaskObject.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/MessageTag.h"
#include "sound/ScalePlayerClass.h"
#include "sound/SoundView.h"
#include "theory/ChordObject.h"
#include "theory/Neck.h"
#include "theory/StringState.h"

#include <cstdlib>

namespace fingrove {

namespace {

// The first sounding pick of a pass comes this much after its delay.
constexpr int FirstPickOffset = 3;
// Picks closer together than this sound as one and are shown together.
constexpr long TogetherWithin = 8;
// One 4/4 bar.
constexpr long JazzRingOn = 2000;

} // namespace

StrumPlayer::StrumPlayer(RunModels& models, const RunVariables& run, MCIClass& engine,
                         ScalePlayerClass& accompaniment)
    : m_models(models), m_run(run), m_engine(engine), m_accompaniment(accompaniment)
{
}

bool StrumPlayer::SoundOn() const
{
    return !m_silent;
}

bool StrumPlayer::SequencerPlays() const
{
    return m_models.Sequence().Active && !m_engine.Mode.StrumSetup;
}

SequenceClass& StrumPlayer::Seq() const
{
    return m_models.Sequence();
}

PickSequenceClass& StrumPlayer::Table() const
{
    return m_models.Picks();
}

bool StrumPlayer::StringMuted(int string) const
{
    return m_models.Chord().Mute(string) != StringState::Sounds;
}

void StrumPlayer::StartStopStrum()
{
    MCIClass& e = m_engine;
    if (e.View())
        e.View()->ReleasePauseButton();
    e.HideMidiError = true;
    if (e.MIDIToggle) {
        e.MIDIToggle = false;
        if (e.View())
            e.View()->ShowStrumming(false);
        e.Output().SetAction(MidiOutput::ActionStop);
        e.Output().SetAction(MidiOutput::ActionReset);
        e.CloseOutputDevice();
        // The queue's note-offs will not come to put the marks out: nothing
        // sounds now. (Without sound the player puts them out itself.)
        if (SoundOn() && e.View())
            e.View()->ShowSoundingStrings(0);
        if (SequencerPlays() && m_run.CurrentTask)
            m_run.CurrentTask->ShowStrumPicture(false);
    } else {
        if (e.View())
            e.View()->ShowStrumming(true);
        e.Trigger(0);
    }
}

void StrumPlayer::ShowPlayMarks(int32_t tag)
{
    if (MessageTag::ShowsCell(tag)) {
        if (m_run.CurrentTask)
            m_run.CurrentTask->PositionStrumPicture(MessageTag::IndexOf(tag));
    } else if (MessageTag::ShowsPick(tag) && ShowPickMark)
        ShowPickMark(tag);
}

void StrumPlayer::ResetPlayPosition()
{
    SequenceClass& sequence = m_models.Sequence();
    m_engine.TotalTime = 0;
    sequence.SetPointer(m_engine.Start);
    if (!m_toFile && SequencerPlays() && m_run.CurrentTask) {
        m_run.CurrentTask->PositionStrumPicture(m_engine.Start);
        m_run.CurrentTask->ShowStrumPicture(true);
    }
    m_models.Picks().CurrentPointer = sequence.StrumChoice();
    m_carry = 0;
    m_nextCarry = 0;
    NextRiffCarry(0);
    m_stringsMask = 0;
    m_messageTag = 0;
    m_sounding.fill(0);
    m_pickIndex = 0;
    m_previousChord = sequence.ChordNumber();
}

void StrumPlayer::NextRiffCarry(int first)
{
    const PickSequenceClass& picks = m_models.Picks();
    const int limit = m_models.Sequence().Limit();
    long muted = 0;
    int i = first;
    for (; i <= limit && picks.MIDIDelay(i) >= 0; ++i) {
        if (StringMuted(picks.Strings(i)))
            muted += picks.MIDIDelay(i);
    }
    // Time not spent in a riff without a sounding pick is carried on too.
    m_carry += m_nextCarry;
    m_nextCarry = muted + (i <= limit ? std::labs(picks.MIDIDelay(i)) : 0);
}

void StrumPlayer::Queue(uint8_t status, uint8_t key, uint8_t velocity, long tag)
{
    if (m_toFile) {
        // The time since the message written last is the pending delay (0 for
        // a note that starts as the string's old one stops).
        const long delta = m_engine.TotalTime - m_fileTime;
        if (delta < 0 || !m_file.Writer->AppendChannelEvent(m_file.Track, status, key, velocity,
                                                            static_cast<uint32_t>(delta)))
            m_fileRefused = true;
        else
            m_fileTime = m_engine.TotalTime;
        return;
    }
    m_engine.SendMIDIOut(status, key, velocity, m_engine.TotalTime, MidiOutput::ActionQueue, tag);
}

void StrumPlayer::WaitAndShow(long tag)
{
    m_engine.Delay(static_cast<double>(m_pending));
    m_engine.ShowGraphics(static_cast<int32_t>(tag));
}

void StrumPlayer::SilenceStrings(uint8_t status)
{
    bool first = true;
    for (int s = 1; s <= Neck::Strings; ++s) {
        const uint8_t key = m_sounding[static_cast<size_t>(s)];
        if (key == 0)
            continue;
        if (first)
            m_engine.TotalTime += m_pending;
        first = false;
        if (SoundOn())
            Queue(status, key, 0, 0);
        else
            WaitAndShow(0);
        m_pending = 0;
    }
    m_sounding.fill(0);
    m_pending = 0;
}

void StrumPlayer::PlayAccompanimentAlone()
{
    MCIClass& e = m_engine;
    // Setting the pointer selects each cell's chord.
    for (int cell = e.Start; cell <= e.Finish; ++cell) {
        Seq().SetPointer(cell);
        m_accompaniment.PlayScale();
    }
    Table().Reset();
    Seq().SetPointer(e.Start);
    if (m_accompaniment.PassLength() <= 0) {
        // Strums of no length have nothing to repeat.
        StartStopStrum();
        return;
    }
    // Everything is queued before playing starts.
    e.Play();
}

bool StrumPlayer::BeginPass(int16_t fileOut)
{
    MCIClass& e = m_engine;
    // The sequence and the pick table are asked for afresh after every wait: a
    // command handled during a wait may have replaced them (a reset of the
    // stored chords).
    m_fileOut = fileOut;
    m_toFile = fileOut != 0 && m_file.Writer != nullptr;
    // Whether the pass sounds is settled here: a window opened during a silent
    // pass may switch sound on before the pass has stopped. A file pass never
    // waits, whether the device sounds or not.
    m_silent = !m_toFile && !e.MIDIError.isEmpty();
    m_fileTime = 0;
    m_fileRefused = false;
    m_lastSounding = 0;
    // The count is of plays of the device's queue, which a file pass is not.
    if (!m_toFile)
        ++e.DemoFlag;
    m_startOffset = FirstPickOffset;
    const int channel = m_toFile ? m_file.Channel : e.Channel;
    m_noteOn = MidiStatus::OnChannel(MidiStatus::NoteOn, channel);
    m_noteOff = MidiStatus::OnChannel(MidiStatus::NoteOff, channel);
    // The accompaniment plays when a scale is chosen (or the MIDI setup tries
    // it) or with the sequencer, never beside the strum setup panel or into a
    // MIDI file.
    m_withAccompaniment = !m_toFile && !e.Mode.StrumSetup && !e.Mode.MidiFile &&
                          (e.Jazz.PlayJazz != 0 || (e.Jazz.JazzSequence && Seq().Active != 0));
    if (m_withAccompaniment) {
        e.InitialiseJazz();
        m_accompaniment.InitPlay();
        if (e.Jazz.JazzOnly) {
            PlayAccompanimentAlone();
            return false;
        }
    } else if (!m_toFile) {
        // Playing starts at once and the queue fills faster than it plays.
        e.Play();
    }
    ResetPlayPosition();
    return true;
}

void StrumPlayer::PlaySequence(int16_t fileOut)
{
    // A queue that ran out after playing was stopped starts nothing. A file
    // pass runs whether or not the device plays: it never waits, so nothing
    // can stop it half-way.
    const bool toFile = fileOut != 0 && m_file.Writer != nullptr;
    if ((!toFile && !m_engine.MIDIToggle) || !BeginPass(fileOut))
        return;

    // Whether the pass ran to its end (rather than being stopped during a wait).
    bool passEnded = false;
    while ((m_toFile || m_engine.MIDIToggle) && Seq().Pointer() <= m_engine.Finish) {
        m_pending = Table().MIDIDelay(m_pickIndex);
        const bool interval = m_pending < 0;
        if (!interval && !PlayPick())
            break;
        if (m_pickIndex < Seq().Limit()) {
            if (interval)
                NextRiffCarry(m_pickIndex + 1);
            ++m_pickIndex;
            continue;
        }
        if (NextCell())
            continue;
        passEnded = true;
        if (!RepeatSilently())
            break;
        passEnded = false;
    }
    FinishPass(passEnded);
}

bool StrumPlayer::PlayPick()
{
    MCIClass& e = m_engine;
    const int s = Table().Strings(m_pickIndex);
    if (m_firstPickOfEntry) {
        m_stringsMask = 0;
        if (Seq().ChordNumber() != m_previousChord) {
            // The old chord's strings stop at the end of its time.
            m_models.Chord().SetSelection(m_previousChord);
            m_pending = m_carry;
            m_carry = 0;
            SilenceStrings(m_noteOff);
            m_models.Chord().SetSelection(Seq().ChordNumber());
        }
        if (SequencerPlays())
            m_messageTag = MessageTag::ForCell(Seq().Pointer());
    }
    if (s >= 1 && s <= Neck::Strings && !StringMuted(s)) {
        const auto key = static_cast<uint8_t>(m_models.Chord().Note(s) + m_run.NoteOffset);
        m_pending = m_startOffset + m_carry + Table().MIDIDelay(m_pickIndex);
        e.TotalTime += m_pending;
        uint8_t& sounding = m_sounding[static_cast<size_t>(s)];
        // A string still ringing stops as the new pick sounds. Without sound
        // the marks stay as they are until the pick's wait, below, is over:
        // then its strings light as the sounding notes would show them.
        if (SoundOn() && sounding != 0) {
            Queue(m_noteOn, sounding, 0, m_messageTag);
            m_pending = 0;
        }
        m_carry = 0;
        const int velocity = m_withAccompaniment ? Table().Volume(m_pickIndex, e.Sound.GuitarVol)
                                                 : Table().EditVolume(m_pickIndex);
        sounding = key;
        const int bit = MessageTag::StringBit(s);
        const bool joined = e.TotalTime - m_lastSounding < TogetherWithin;
        m_stringsMask = joined ? (m_stringsMask | bit) : bit;
        if (e.StrumPracticeActive)
            m_messageTag = MessageTag::ForPick(m_pickIndex, joined);
        if (SoundOn()) {
            Queue(m_noteOn, key, static_cast<uint8_t>(velocity),
                  MessageTag::WithStrings(int32_t(m_messageTag), m_stringsMask));
        } else {
            e.Delay(static_cast<double>(m_pending));
            // Stopped while waiting: the strings are put out when the pass ends.
            if (!e.MIDIToggle)
                return false;
            if (m_fileOut != -1)
                e.ShowGraphics(MessageTag::WithStrings(int32_t(m_messageTag), m_stringsMask));
        }
        m_messageTag = 0;
        m_lastSounding = e.TotalTime;
        m_startOffset = 0;
    }
    m_firstPickOfEntry = false;
    return true;
}

bool StrumPlayer::NextCell()
{
    MCIClass& e = m_engine;
    m_previousChord = Seq().ChordNumber();
    m_firstPickOfEntry = true;
    if (m_withAccompaniment) {
        m_accompaniment.PlayScale();
        // Playing starts once the first cell, guitar and accompaniment, is
        // queued: the accompaniment of a cell is queued after its guitar, and
        // starting earlier could find its first notes already due. The cells
        // after it are queued long before they are due.
        if (!e.Playing())
            e.Play();
    }
    Seq().SetPointer(Seq().Pointer() + 1);
    m_pickIndex = 0;
    if (Seq().Pointer() > e.Finish)
        return false;
    Table().CurrentPointer = Seq().StrumChoice();
    NextRiffCarry(0);
    return true;
}

bool StrumPlayer::RepeatSilently()
{
    MCIClass& e = m_engine;
    m_pending = m_carry + m_nextCarry;
    m_carry = 0;
    // A file holds one pass.
    if (m_toFile)
        return false;
    if (e.TotalTime + m_pending <= 0) {
        // A strum that takes no time has nothing to repeat.
        if (e.MIDIToggle)
            StartStopStrum();
        return false;
    }
    if (SoundOn() || m_fileOut == -1)
        return false;
    // Without sound the pass repeats in real time until stopped.
    ++e.DemoFlag;
    if (e.DemoFlag < 0 || !e.Mode.Demonstration) {
        SilenceStrings(m_noteOn);
        ResetPlayPosition();
        return true;
    }
    if (e.MIDIToggle)
        StartStopStrum();
    else
        e.MIDIToggle = false;
    return false;
}

void StrumPlayer::FinishPass(bool passEnded)
{
    MCIClass& e = m_engine;
    // Stopped during a wait: nothing is left to wait for.
    if (!passEnded)
        m_pending = 0;
    if (SoundOn() && e.Mode.StrumSetup && m_fileOut == 0) {
        // Marks the end of the strum's time; the strings ring into the next pass.
        e.SendMIDIOut(m_noteOff, m_sounding[1], 0, e.TotalTime + m_pending, MidiOutput::ActionQueue,
                      0);
    } else {
        // With the sequencer the guitar rings a bar longer under the accompaniment.
        if (passEnded && m_withAccompaniment && e.Jazz.JazzSequence)
            m_pending += JazzRingOn;
        // A file may close with a bar of the strings ringing on.
        if (passEnded && m_toFile)
            m_pending += m_file.RingOn;
        const bool anySounding = m_sounding[1] || m_sounding[2] || m_sounding[3] || m_sounding[4] ||
                                 m_sounding[5] || m_sounding[6];
        if (SoundOn() && m_fileOut == 0 && !anySounding) {
            // Nothing sounded (every string muted): a silent message still marks
            // the end of the pass, so that the queue runs empty and plays again.
            e.SendMIDIOut(m_noteOff, 0, 0, e.TotalTime + m_pending, MidiOutput::ActionQueue, 0);
        }
        SilenceStrings(m_noteOn);
    }
    Table().Reset();
    Seq().SetPointer(e.Start);
}

} // namespace fingrove
