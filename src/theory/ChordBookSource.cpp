/*
 * Parses chord-book source text, line by line, into shapes and per-root picture choices. Parsing
 * stops at the first error, whose line and message are kept. A line's first token must be a short
 * name from the filer's catalogue. With "at" as the second token the line is a root choice;
 * otherwise it is a shape. A shape is read as frets, then flags, then fingers, and then converted
 * to its stored form for root A.
 */
#include "theory/ChordBookSource.h"

#include "theory/ChordBookRecord.h"
#include "theory/ChordFiler.h"

#include <QRegularExpression>
#include <algorithm>

namespace fingrove {

namespace {

struct NoteName {
    const char16_t* Name;
    int Note;
};
// Maps names to notes 1..12, counting up from A. Both spellings of each black key share a number,
// and names match exactly and case-sensitively.
constexpr NoteName NoteNames[] = {
    {u"A", 1},   {u"A#", 2},  {u"Bb", 2}, {u"B", 3},   {u"C", 4},   {u"C#", 5},
    {u"Db", 5},  {u"D", 6},   {u"D#", 7}, {u"Eb", 7},  {u"E", 8},   {u"F", 9},
    {u"F#", 10}, {u"Gb", 10}, {u"G", 11}, {u"G#", 12}, {u"Ab", 12},
};
// One spelling per note, indexed by note - 1, used to name roots in messages.
constexpr const char16_t* RootNames[] = {u"A",  u"Bb", u"B", u"C",  u"C#", u"D",
                                         u"Eb", u"E",  u"F", u"F#", u"G",  u"Ab"};

// A written fret beyond this is a typing error whatever the root.
constexpr int MaxWrittenFret = 24;

// The catalogue index of a short name, exactly as written; -1 when none.
int TypeByShortName(const ChordFiler& filer, const QString& name)
{
    // Linear search; the first exactly equal short name wins.
    for (int k = 0; k < filer.NumberChordTypes; ++k) {
        if (filer.ShortName(k) == name)
            return k;
    }
    return -1;
}

// Fails on text that is not an integer or lies outside low..high; value is assigned even when out
// of range.
bool ParseNumber(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

// Labels strings from 1: index 0 becomes "string 1".
QString StringLabel(size_t i)
{
    return QStringLiteral("string %1").arg(i + 1);
}

} // namespace

int ChordBookSource::NoteByName(QStringView name)
{
    for (const NoteName& note : NoteNames) {
        if (name == QStringView(note.Name))
            return note.Note;
    }
    // 0 marks an unknown name, and every caller treats it as an error.
    return 0;
}

QString ChordBookSource::RootName(int root)
{
    return QString::fromUtf16(RootNames[ChordFiler::Fold(root) - 1]);
}

ChordBookSource ChordBookSource::Parse(const QString& text, const ChordFiler& filer)
{
    ChordBookSource source;
    // Lines are numbered from 1. A trailing carriage return is whitespace to the tokenizer, so it
    // is dropped. Parsing stops at the first failing line, leaving later lines unread.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!source.ParseLine(lines[i], static_cast<int>(i + 1), filer))
            break;
    }
    return source;
}

// Returns false so callers can return its result directly.
bool ChordBookSource::Fail(int line, const QString& message)
{
    m_errorLine = line;
    m_error = message;
    return false;
}

bool ChordBookSource::ParseLine(const QString& line, int number, const ChordFiler& filer)
{
    // A semicolon starts a comment that runs to the end of the line.
    const qsizetype comment = line.indexOf(u';');
    const QString content = comment < 0 ? line : line.left(comment);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList tokens = content.split(blanks, Qt::SkipEmptyParts);
    // A line left empty after removing the comment and blanks is skipped.
    if (tokens.isEmpty())
        return true;
    const int type = TypeByShortName(filer, tokens[0]);
    if (type < 0)
        return Fail(number, QStringLiteral("unknown chord type \"%1\": not a short name of the "
                                           "chord catalogue")
                                .arg(tokens[0]));
    if (tokens.size() > 1 && tokens[1] == u"at")
        return ParseRootChoice(tokens, type, number);
    return ParseShape(tokens, type, number);
}

bool ChordBookSource::ParseRootChoice(const QStringList& tokens, int type, int number)
{
    // Expects exactly eight tokens: type, "at", root, and five shapes.
    if (tokens.size() != 3 + ChordBookRecord::Pictures)
        return Fail(number, QStringLiteral("a root's pictures are written \"<type> at <root> "
                                           "<shape> <shape> <shape> <shape> <shape>\""));
    RootChoice choice;
    choice.Type = type;
    choice.Line = number;
    choice.Root = NoteByName(tokens[2]);
    if (choice.Root == 0)
        return Fail(number, QStringLiteral("\"%1\" is not a note name").arg(tokens[2]));
    for (int j = 0; j < ChordBookRecord::Pictures; ++j) {
        const QString& field = tokens[3 + j];
        int shape = 0;
        // Only the 1..15 range is checked here, to fit a 4-bit field; whether the shape exists and
        // is offered is checked by the compiler.
        if (!ParseNumber(field, 1, ChordBookRecord::MaxField, shape))
            return Fail(number, QStringLiteral("picture %1 offers \"%2\": a root entry holds "
                                               "shapes 1..%3")
                                    .arg(j)
                                    .arg(field)
                                    .arg(ChordBookRecord::MaxField));
        choice.Shapes[static_cast<size_t>(j)] = shape;
    }
    // Allows one choice per type and root. "A#" and "Bb" collide, since both map to note 2.
    for (const RootChoice& earlier : m_rootChoices) {
        if (earlier.Type == type && earlier.Root == choice.Root)
            return Fail(number, QStringLiteral("the pictures of root %1 are already chosen on "
                                               "line %2")
                                    .arg(tokens[2])
                                    .arg(earlier.Line));
    }
    m_rootChoices.push_back(choice);
    return true;
}

bool ChordBookSource::ParseShape(const QStringList& tokens, int type, int number)
{
    // Type, number, frets and fingers are required; any further tokens are flags.
    if (tokens.size() < 4)
        return Fail(number, QStringLiteral("a shape is written \"<type> <number> <frets> "
                                           "<fingers> [open] [main]\""));
    Shape shape;
    shape.Type = type;
    shape.Line = number;
    if (!ParseNumber(tokens[1], 1, MaxShapeNumber, shape.Number))
        return Fail(number, QStringLiteral("shape number \"%1\" is outside 1..%2")
                                .arg(tokens[1])
                                .arg(MaxShapeNumber));
    // A shape number may appear once per type but may be reused by other types.
    for (const Shape& earlier : m_shapes) {
        if (earlier.Type == type && earlier.Number == shape.Number)
            return Fail(number, QStringLiteral("shape %1 of \"%2\" is already written on line %3")
                                    .arg(shape.Number)
                                    .arg(tokens[0])
                                    .arg(earlier.Line));
    }
    // The order is required. Flags need the frets to check for an open string, fingers need the
    // frets and the open mark, and storing needs all three. The shape is kept only if every step
    // succeeds.
    if (!ParseFrets(tokens[2], number, shape) || !ParseFlags(tokens, number, shape) ||
        !ParseFingers(tokens[3], number, shape) || !StoreForRootA(number, shape))
        return false;
    m_shapes.push_back(shape);
    return true;
}

bool ChordBookSource::ParseFrets(const QString& written, int number, Shape& shape)
{
    // Frets, with the root they are written for.
    QString frets = written;
    // An "@note" suffix names the root the frets are written for, and it is cut off before the
    // frets are split.
    const qsizetype at = frets.indexOf(u'@');
    if (at >= 0) {
        shape.WrittenRoot = NoteByName(QStringView(frets).mid(at + 1));
        if (shape.WrittenRoot == 0)
            return Fail(number, QStringLiteral("\"%1\" is not a note name").arg(frets.mid(at + 1)));
        frets.truncate(at);
    }
    QStringList values;
    // With commas, frets may have two digits ("x,3,5,5,5,3"); without them, each character is one
    // string ("x32010").
    if (frets.contains(u',')) {
        values = frets.split(u',');
    } else {
        for (const QChar c : frets)
            values.append(QString(c));
    }
    if (values.size() != Neck::Strings)
        return Fail(
            number,
            QStringLiteral("six strings expected, \"%1\" has %2").arg(frets).arg(values.size()));
    for (size_t i = 0; i < Neck::Strings; ++i) {
        const QString& value = values[static_cast<qsizetype>(i)];
        // An x in either case mutes the string and leaves its fret unparsed.
        if (value.compare(QStringLiteral("x"), Qt::CaseInsensitive) == 0) {
            shape.Played.Mute[i] = StringState::Muted;
            continue;
        }
        int fret = 0;
        if (!ParseNumber(value, 0, MaxWrittenFret, fret))
            return Fail(number, QStringLiteral("%1: \"%2\" is not a fret (0..%3) or x")
                                    .arg(StringLabel(i), value)
                                    .arg(MaxWrittenFret));
        shape.Played.Fret[i] = static_cast<int16_t>(fret);
    }
    if (!shape.Played.AnySounds())
        return Fail(number, QStringLiteral("every string is muted"));
    // The lowest sounding fret must be below 12; a shape written as 12,14,14,13,12,12 is rejected.
    if (shape.Played.LowestFret() >= ChordShape::Octave)
        return Fail(number, QStringLiteral("the shape is written an octave too high: write it "
                                           "below the 12th fret"));
    return true;
}

bool ChordBookSource::ParseFlags(const QStringList& tokens, int number, Shape& shape)
{
    // Flags.
    for (qsizetype t = 4; t < tokens.size(); ++t) {
        if (tokens[t] == u"open")
            shape.OpenOnly = true;
        else if (tokens[t] == u"main")
            shape.Main = true;
        else
            return Fail(number,
                        QStringLiteral("unknown mark \"%1\" (open or main)").arg(tokens[t]));
    }
    // An open-only shape must sound an open string, meaning its lowest sounding fret is 0.
    if (shape.OpenOnly && !HasOpenString(shape))
        return Fail(number, QStringLiteral("an open shape must sound an open string where it "
                                           "is written"));
    return true;
}

bool ChordBookSource::ParseFingers(const QString& fingers, int number, Shape& shape)
{
    // Fingers.
    if (fingers.size() != Neck::Strings)
        return Fail(
            number,
            QStringLiteral("six fingers expected, \"%1\" has %2").arg(fingers).arg(fingers.size()));
    for (size_t i = 0; i < Neck::Strings; ++i) {
        const QChar c = fingers[static_cast<qsizetype>(i)];
        // A muted string takes x or -, an open string takes only 0, and a fretted string needs
        // 1..4 or T.
        const bool muted = !shape.Played.IsSounding(static_cast<int>(i));
        const bool open = !muted && shape.Played.Fret[i] == 0;
        int16_t finger = ChordShape::NoFinger;
        if (c == u'T')
            finger = ChordShape::Thumb;
        else if (c >= u'1' && c <= u'4')
            finger = static_cast<int16_t>(c.unicode() - u'0');
        else if (c != u'x' && c != u'-' && c != u'0')
            return Fail(number, QStringLiteral("%1: finger \"%2\" is none of x - 0 1 2 3 4 T")
                                    .arg(StringLabel(i))
                                    .arg(c));
        // A muted string with 0, or an open string with -, fails here even though both characters
        // parse as no finger.
        if (muted && (c != u'x' && c != u'-'))
            return Fail(number, QStringLiteral("%1 is muted: its finger is x").arg(StringLabel(i)));
        if (open && c != u'0')
            return Fail(number, QStringLiteral("%1 is open: its finger is 0").arg(StringLabel(i)));
        if (!muted && !open && finger == ChordShape::NoFinger)
            return Fail(number,
                        QStringLiteral("%1 is fretted: it needs a finger").arg(StringLabel(i)));
        shape.Played.Finger[i] = finger;
    }
    // Storing raises every fretted finger of a movable shape with open strings by one. So fingers
    // at or above Little are refused here.
    if (BarreAtOtherRoots(shape)) {
        const auto highest =
            *std::max_element(shape.Played.Finger.begin(), shape.Played.Finger.end());
        if (highest >= ChordShape::Little)
            return Fail(number, QStringLiteral("a movable shape with open strings is a barre of "
                                               "the index finger at other roots: finger the "
                                               "rest with 1..3, or mark the shape open"));
    }
    return true;
}

bool ChordBookSource::StoreForRootA(int number, Shape& shape)
{
    // As stored: moved to root A, an octave up when that would go below the nut.
    shape.Stored = shape.Played;
    // Shift moves the written root to A (note 1). Example: a C shape x32010 written @C (note 4)
    // gets shift -3. That would take its open strings below the nut, so the shift becomes 9 and
    // stores x,12,11,9,10,9.
    const bool barreAtOtherRoots = BarreAtOtherRoots(shape);
    int shift = 1 - shape.WrittenRoot;
    if (shape.Played.LowestFret() + shift < 0)
        shift += ChordShape::Octave;
    for (size_t i = 0; i < Neck::Strings; ++i) {
        // Strings that do not sound are stored at fret 0.
        if (!shape.Stored.IsSounding(static_cast<int>(i))) {
            shape.Stored.Fret[i] = 0;
            continue;
        }
        const int stored = shape.Played.Fret[i] + shift;
        // The stored fret must fit 4 bits. With shift 9, a written fret of 7 would become 16 and
        // fail.
        if (stored > ChordBookRecord::MaxField)
            return Fail(number, QStringLiteral("%1 is stored at fret %2 for root A: the book "
                                               "holds frets 0..%3")
                                    .arg(StringLabel(i))
                                    .arg(stored)
                                    .arg(ChordBookRecord::MaxField));
        shape.Stored.Fret[i] = static_cast<int16_t>(stored);
        // Open strings become the index-finger barre and fretted fingers move up one. An E shape
        // 022100 with fingers 023100, written @E, is stored as frets 5,7,7,6,5,5 with fingers
        // 134211.
        if (barreAtOtherRoots)
            shape.Stored.Finger[i] = static_cast<int16_t>(
                shape.Played.Fret[i] == 0 ? ChordShape::Index : shape.Played.Finger[i] + 1);
    }
    return true;
}

bool ChordBookSource::HasOpenString(const Shape& shape)
{
    // An open string is a sounding string at fret 0.
    return shape.Played.LowestFret() == 0;
}

bool ChordBookSource::BarreAtOtherRoots(const Shape& shape)
{
    // A shape with an open string that is not marked open is movable; at other roots its open
    // strings become a barre.
    return HasOpenString(shape) && !shape.OpenOnly;
}

} // namespace fingrove
