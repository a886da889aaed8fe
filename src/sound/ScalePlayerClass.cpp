#include "sound/ScalePlayerClass.h"

#include "midifile/MidiStatus.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/Rounding.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace fingrove {

namespace {

// Note-on on the accompaniment's channel; velocity 0 ends a note.
constexpr uint8_t JazzNoteOn = MidiStatus::OnChannel(MidiStatus::NoteOn, AccompanimentChannel);
// An entry this long or longer gets every slot; a shorter one half of them.
constexpr long FullSlots = 1010;
constexpr int Octave = 4095;
// Draws of one note before giving up on the random source (only a broken one
// misses a non-empty set this often).
constexpr int MaxDraws = 1000;

int Semitones(int n)
{
    return ((n % 12) + 12) % 12;
}

} // namespace

ScalePlayerClass::ScalePlayerClass(RunModels& models, const RunVariables& run,
                                   const ChordFiler& filer, MCIClass& engine)
    : m_models(models), m_run(run), m_filer(filer), m_engine(engine)
{
}

int ScalePlayerClass::KeyIndex() const
{
    return Semitones(m_engine.Jazz.ChdSelectRoot);
}

void ScalePlayerClass::InitPlay()
{
    // A to D take the octave above, D sharp to G sharp the one below: the key
    // note lies between D sharp 4 and D 5.
    const int key = KeyIndex();
    m_keyBase = (key < 6 ? key + 37 : key + 25) + m_engine.Jazz.JazzOctave;
    m_accumulated = 0;
    m_time = 0;
}

int ScalePlayerClass::ChordSet() const
{
    const ChordObject& chord = m_models.Chord();
    // A stored chord (in a sequence) knows its own type; the working chord's
    // type is the one chosen last.
    const int type = chord.Selection() > 0 ? chord.ChordType() : chord.Subscript;
    // A chord named by the user has no catalogue notes: its root stands for it.
    const int set = m_filer.ChordClassInteger(type) & Octave;
    return set != 0 ? set : 1;
}

int ScalePlayerClass::DrawNote(int set)
{
    // k = round(random × 11) until it is in the set: 0 and 11 come half as
    // often as the others.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const int k = Round(m_engine.RandomNumber() * 11.0);
        if (set & (1 << k))
            return k;
    }
    return std::countr_zero(static_cast<unsigned>(set));
}

void ScalePlayerClass::Queue(int offset, uint8_t velocity)
{
    const int key = std::clamp(m_run.NoteOffset + m_keyBase + offset, 0, 127);
    if (m_sink) {
        m_sink(m_time, JazzNoteOn, static_cast<uint8_t>(key), velocity);
        return;
    }
    if (!m_engine.MIDIError.isEmpty())
        return;
    m_engine.SendMIDIOut(JazzNoteOn, static_cast<uint8_t>(key), velocity, m_time,
                         MidiOutput::ActionQueue, 0);
}

void ScalePlayerClass::PlayScale()
{
    MCIClass& e = m_engine;
    const int32_t mask = e.RandomNoteMask();

    // The entry lasts as long as the guitar spends on its strum.
    SequenceClass& sequence = m_models.Sequence();
    PickSequenceClass& picks = m_models.Picks();
    picks.CurrentPointer = sequence.StrumChoice();
    long duration = 0;
    for (int i = 0; i <= sequence.Limit(); ++i)
        duration += std::labs(picks.MIDIDelay(i));
    // At 120 beats a minute 8 slots in a bar and 4 in half a bar are eighth notes.
    const int slotCount =
        duration >= FullSlots ? e.Jazz.NumberNotes : Round(e.Jazz.NumberNotes / 2.0);

    const int key = KeyIndex();
    const int root = m_models.Chord().Root() - 1;
    const int rootOffset = Semitones(root - key);
    const int chordSet = ChordSet();
    const int scaleSet = e.Jazz.ScaleMask & Octave;

    // One draw for the whole entry: scale or chord notes, and whether the
    // entry starts on the root.
    const double r = e.RandomNumber();
    // Without a scale chosen the chord's notes are played.
    const bool scaleNotes = e.Jazz.ScaleChance > r && scaleSet != 0;
    const bool startOnRoot = r > e.Jazz.ScaleChance / 3.0;
    bool sounded = false;
    for (int i = 0; i < slotCount; ++i) {
        int offset = scaleNotes ? DrawNote(scaleSet) : Semitones(root + DrawNote(chordSet) - key);
        if (startOnRoot && !sounded)
            offset = rootOffset;
        if (i < 31 && (mask & (1 << i))) {
            sounded = true;
            Queue(m_sounding, 0);
            if (NoteShown)
                NoteShown(offset);
            Queue(offset, e.Sound.JazzVol);
            m_sounding = offset;
        }
        m_time = Round(static_cast<double>(m_time) + static_cast<double>(duration) / slotCount);
    }
    Queue(m_sounding, 0);
    // Each entry starts where the one before ends, whatever the slots rounded to.
    m_accumulated += duration;
    m_time = m_accumulated;
}

} // namespace fingrove
