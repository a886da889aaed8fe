/*
 * Fills the chord selector from the catalogue: either the type tree grouped by family, or every
 * type on every root that relates to a chosen scale, and also the twelve note circles. SelectRoot
 * chooses between the two. Each list is returned and also pushed to the selector listener, and
 * Chord menu captions go to the window listener; each push is skipped when its listener is null.
 * The chord object is only read.
 */
#include "theory/ChordScaleClass.h"

#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/ChordWindowListener.h"

namespace fingrove {

namespace {

// One octave of a note set: 12 bits.
constexpr int32_t Octave = 4095;
// Item data multiplier that places a scale chord's root above its type index.
constexpr int32_t RootShift = 65536;

} // namespace

ChordScaleClass::ChordScaleClass(const ChordFiler& filer, const ChordObject& chord,
                                 ChordSelectorListener* selector, ChordWindowListener* window)
    : m_filer(filer), m_chord(chord), m_selector(selector), m_window(window)
{
}

void ChordScaleClass::AddChordFamily(QList<SelectorLine>& lines, int& base, int topLevel,
                                     int count) const
{
    // The family's first type heads it; the types after its first `topLevel`
    // followers are nested under it; those followers stand beside it.
    lines.append({m_filer.LongName(base), 1, base});
    // Nested lines follow the head directly, so the tree puts them under it. For example, base 0,
    // topLevel 3 and count 5 add type 0, then type 4 nested, then types 1, 2 and 3, and base
    // becomes 5.
    for (int t = base + topLevel + 1; t <= base + count - 1; ++t)
        lines.append({m_filer.LongName(t), 2, t});
    for (int t = base + 1; t <= base + topLevel; ++t)
        lines.append({m_filer.LongName(t), 1, t});
    base += count;
}

QList<SelectorLine> ChordScaleClass::FillChordTypeCombo()
{
    QList<SelectorLine> lines;
    int base = 0;
    AddChordFamily(lines, base, 3, m_filer.NumberMajor);
    AddChordFamily(lines, base, 1, m_filer.NumberMinor);
    AddChordFamily(lines, base, 0, m_filer.NumberAugmented);
    // The diminished family shows as its last type alone.
    const int last = m_filer.NumberChordTypes - 1;
    lines.append({m_filer.LongName(last), 1, last});
    if (m_selector)
        m_selector->ShowTree(lines);

    if (m_window) {
        // Entry i of each family takes the name at catalogue index family start + i; diminished
        // types get no caption here.
        for (int i = 0; i < m_filer.NumberMajor; ++i)
            m_window->CaptionChordMenu(ChordMenuFamily::Major, i, m_filer.LongName(i));
        for (int i = 0; i < m_filer.NumberMinor; ++i) {
            m_window->CaptionChordMenu(ChordMenuFamily::Minor, i,
                                       m_filer.LongName(m_filer.NumberMajor + i));
        }
        for (int i = 0; i < m_filer.NumberAugmented; ++i) {
            m_window->CaptionChordMenu(
                ChordMenuFamily::Augmented, i,
                m_filer.LongName(m_filer.NumberMajor + m_filer.NumberMinor + i));
        }
    }
    return lines;
}

QString ChordScaleClass::ScaleMark(int32_t x, int32_t y, int32_t w)
{
    // Equality is tested first, so the superset and subset marks below mean strict containment,
    // and " ~" is reached only when neither set holds the other.
    if (x == w)
        return QStringLiteral(" =");
    if ((x & w) == w)
        return QStringLiteral(" >");
    if ((w & x) == x)
        return QStringLiteral(" <");
    if ((w & y) == 0)
        return QStringLiteral(" ~");
    return QString();
}

QList<SelectorLine> ChordScaleClass::ListScaleChords(int32_t scaleMask, int firstNoteEntry)
{
    const int first = firstNoteEntry + 1;
    QList<SelectorLine> lines;
    for (int t = 0; t < m_filer.NumberChordTypes; ++t) {
        const int32_t chordSet = m_filer.ChordClassInteger(t) & Octave;
        const int32_t maskSet = m_filer.Mask(t) & Octave;
        for (int j = 0; j < 12; ++j) {
            // The scale seen from the root, j semitones above the first note.
            const QString mark = ScaleMark(chordSet << j, maskSet << j, scaleMask & (Octave << j));
            if (mark.isEmpty())
                continue;
            const int root = first + j;
            lines.append(
                {m_filer.Notes(root) + u' ' + m_filer.LongName(t) + mark, 1, t + root * RootShift});
        }
    }
    if (m_selector)
        m_selector->ShowTree(lines);
    return lines;
}

std::array<NoteCircle, 12> ChordScaleClass::DrawChord(int chordSet, int32_t scaleMask,
                                                      int firstNoteEntry)
{
    std::array<NoteCircle, 12> circles{};
    for (size_t k = 0; k < circles.size(); ++k)
        circles[k].InScale = (scaleMask >> k) & 1;
    const int first = firstNoteEntry + 1;
    const int root = m_chord.Root();
    for (int s = 0; s < 12; ++s) {
        if (!(chordSet & (1 << s)))
            continue;
        // Semitones from the first note up to the chord's note.
        const size_t k = static_cast<size_t>(((root + s - first) % 12 + 12) % 12);
        circles[k].InChord = true;
        if (s == 0)
            circles[k].IsRoot = true;
    }
    if (m_selector)
        m_selector->ShowNoteCircles(circles);
    return circles;
}

void ChordScaleClass::SelectRoot(const ScaleChoice& choice, bool sequenceLoading,
                                 int32_t& scaleMask, int16_t& playJazz)
{
    scaleMask = choice.ScaleMask;
    if (choice.ScaleIndex == 0) {
        if (m_selector)
            m_selector->ShowFirstNoteList(false);
        DrawChord(0, scaleMask, choice.FirstNoteEntry);
        FillChordTypeCombo();
        playJazz = 0;
        return;
    }
    if (m_selector)
        m_selector->ShowFirstNoteList(true);
    const QList<SelectorLine> lines = ListScaleChords(scaleMask, choice.FirstNoteEntry);
    playJazz = -1;
    if (sequenceLoading)
        return;
    // A scale that no chord fits leaves nothing to select.
    if (m_selector && !lines.isEmpty())
        m_selector->SelectFirstTreeLine();
    // Read after the click, so Subscript and Root are those of the chord the first line chose.
    DrawChord(m_filer.ChordClassInteger(m_chord.Subscript), scaleMask, choice.FirstNoteEntry);
}

} // namespace fingrove
