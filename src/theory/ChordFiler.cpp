#include "theory/ChordFiler.h"

#include "text/UiTextId.h"
#include "text/UiTextTable.h"

namespace fingrove {

ChordFiler::ChordFiler(const UiTextTable& texts) : m_texts(texts)
{
    // A table still to be loaded gives its names later, through ResetNoteNames.
    if (!texts.Ids().isEmpty())
        ResetNoteNames();
}

int ChordFiler::Fold(int note)
{
    const int folded = ((note % 12) + 12) % 12;
    return folded == 0 ? 12 : folded;
}

QString ChordFiler::Notes(int note) const
{
    return m_notes[static_cast<size_t>(Fold(note) - 1)];
}

void ChordFiler::SetNotes(int note, const QString& name)
{
    m_notes[static_cast<size_t>(Fold(note) - 1)] = name;
}

void ChordFiler::ResetNoteNames()
{
    for (int n = 1; n <= 12; ++n)
        m_notes[static_cast<size_t>(n - 1)] = m_texts.UiText(TextId::NoteName(n));
}

QString ChordFiler::IntervalName(int interval) const
{
    if (interval < 1 || interval > IntervalCount)
        return QString();
    return m_intervals[static_cast<size_t>(interval - 1)];
}

void ChordFiler::SetIntervalName(int interval, const QString& name)
{
    if (interval >= 1 && interval <= IntervalCount)
        m_intervals[static_cast<size_t>(interval - 1)] = name;
}

ChordTypeClass& ChordFiler::Type(int type)
{
    return m_types.at(static_cast<size_t>(type));
}

const ChordTypeClass& ChordFiler::Type(int type) const
{
    // A chord named by the user (type 127) has no catalogue entry.
    static const ChordTypeClass none;
    return type >= 0 && type < MaxChordTypes ? m_types[static_cast<size_t>(type)] : none;
}

int ChordFiler::ChrdTypeByStr(const QString& name) const
{
    const QString wanted = name.toLower();
    // Only loaded types: an empty name must not find an unused record.
    for (int k = 0; k < NumberChordTypes; ++k) {
        if (m_types[static_cast<size_t>(k)].ShortName.toLower() == wanted)
            return k;
    }
    return 0;
}

} // namespace fingrove
