// Chord identification and completeness: the ChordObject operations that name
// the chord on the strings, and that check a designed chord against its type.

#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/ChordWindowListener.h"

#include <algorithm>
#include <array>

namespace fingrove {

namespace {

// The first character code after "9": a long name starting above it is set off
// from the root by a blank ("C Major"), one starting with a digit is not ("C7th").
constexpr char16_t LastDigit = u'9';

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

void ChordObject::InitHalfTones()
{
    m_halfTones.fill(0);
}

void ChordObject::FindHalfTones(int rootTest, int note)
{
    // note - rootTest, plus 12 when the note lies below the root.
    int distance = note - rootTest;
    if (distance < 0)
        distance += 12;
    if (distance < 0 || distance > 11)
        distance = ((note - rootTest) % 12 + 12) % 12;
    m_halfTones[static_cast<size_t>(distance)] = static_cast<int16_t>(note);
}

void ChordObject::MatchChordTypes(const std::array<int, MaxFound>& distances, int referenceSet)
{
    // Each note as the root, the farthest above the reference first. Seen from
    // a note d semitones above the reference, the set is the reference's set
    // turned down by d within the octave. The catalogue's sets are fetched once.
    const int types = std::clamp<int>(m_filer.NumberChordTypes, 0, ChordFiler::MaxChordTypes);
    std::array<int, ChordFiler::MaxChordTypes> typeSets{};
    if (m_distinctCount > 0) {
        for (int t = 0; t < types; ++t)
            typeSets[static_cast<size_t>(t)] = m_filer.ChordClassInteger(t);
    }
    for (int c = m_distinctCount - 1; c >= 0; --c) {
        const int d = distances[static_cast<size_t>(c)];
        const int set = ((referenceSet >> d) | (referenceSet << (12 - d))) & 4095;
        for (int t = 0; t < types; ++t) {
            if (set == typeSets[static_cast<size_t>(t)]) {
                m_foundChords[static_cast<size_t>(m_foundCount++)] = {
                    m_distinctNotes[static_cast<size_t>(c)], static_cast<int16_t>(t)};
                break;
            }
        }
    }
}

void ChordObject::FindChord(QString& message, int16_t& success)
{
    m_foundChords.fill({});
    m_foundCount = 0;
    InitHalfTones();

    // The sounding notes, placed by their distance above the first sounding string.
    const ChordRecord& chord = Current();
    int reference = 0;
    for (size_t i = 0; i < Neck::Strings; ++i) {
        if (chord.Mute[i] != StringState::Sounds)
            continue;
        const int note = RelativeNoteNumber(chord.Note[i]);
        if (reference == 0)
            reference = note;
        FindHalfTones(reference, note);
    }
    // Walking the table upward gives the distinct notes; the reference's note
    // set records their distances.
    m_distinctCount = 0;
    std::array<int, MaxFound> distances{};
    int referenceSet = 0;
    for (size_t d = 0; d < m_halfTones.size(); ++d) {
        if (m_halfTones[d] != 0) {
            distances[static_cast<size_t>(m_distinctCount)] = static_cast<int>(d);
            m_distinctNotes[static_cast<size_t>(m_distinctCount++)] = m_halfTones[d];
            referenceSet |= 1 << d;
            m_halfTones[d] = 0;
        }
    }

    MatchChordTypes(distances, referenceSet);

    ChordWindowListener* window = m_listeners.Window;
    if (m_foundCount == 0) {
        if (window) {
            window->ShowFoundChords({});
            window->ClearChordName();
            window->HideRootPicture();
        }
        message = m_texts.UiText(TextId::ChordNotFound);
        success = 0;
        return;
    }

    success = -1;
    message = m_texts.UiText(TextId::ChordFound);
    if (m_foundCount > 1)
        message += m_texts.UiText(TextId::ChordFoundPlural);
    message += m_texts.UiText(TextId::ListedInYellowBox);
    if (m_taskMode == Task::UnknownChords && window)
        window->ShowFoundChords(FoundChordLines());

    // The first match becomes the current chord.
    const FoundChord& first = m_foundChords[0];
    SetRoot(first.root);
    SelectedRoot = static_cast<int16_t>(RelativeNoteNumber(first.root - Transposition + 24));
    Subscript = first.type;
    SetNotes();
    if (window)
        window->WriteNotes(-1);
}

QStringList ChordObject::FoundChordLines() const
{
    QStringList lines;
    for (int j = 1; j <= m_foundCount; ++j) {
        const QString longName = m_filer.LongName(FoundType(j));
        QString line = m_filer.Notes(FoundRoot(j));
        if (!longName.isEmpty() && longName[0].unicode() > LastDigit)
            line += u' ';
        line += longName;
        lines.append(line);
    }
    return lines;
}

void ChordObject::SetFromList(int entry)
{
    if (entry < 0 || entry >= m_foundCount)
        return;
    const FoundChord& found = m_foundChords[static_cast<size_t>(entry)];
    SetRoot(found.root);
    Subscript = found.type;
    if (m_listeners.Window)
        m_listeners.Window->UncheckRootEntry(SelectedRoot - 1);
    SelectedRoot = static_cast<int16_t>(RelativeNoteNumber(Root() - Transposition + 24));
}

void ChordObject::ChordCompleteness(QString& message, int intervalPointer, int16_t& success)
{
    const int interval = intervalPointer >= 1 && intervalPointer <= MaxChordNotes
                             ? ChordIntervals(intervalPointer)
                             : 0;
    if (interval != 0) {
        // Strings counted the guitarist's way: 1 is the high E string.
        bool played = false;
        for (int v = 1; v <= Neck::Strings; ++v) {
            // A muted string keeps the interval of the note it held, but plays nothing.
            const int string = Neck::Strings + 1 - v;
            if (Mute(string) != StringState::Sounds || Interval(string) != interval)
                continue;
            if (!played)
                message += m_filer.IntervalName(interval) + m_texts.UiText(TextId::OnString);
            message += QString::number(v) + u',';
            played = true;
        }
        if (!played)
            success = 0;
        message += QStringLiteral("  ");
        ChordCompleteness(message, intervalPointer + 1, success);
    }
    // The final comma becomes a full stop.
    message = TrimBlanks(message);
    if (!message.isEmpty())
        message = message.left(message.size() - 1) + QStringLiteral(".  ");
}

} // namespace fingrove
