/*
 * Compiles chord-book source text into chords.dat records. Compile parses the text with
 * ChordBookSource. For each catalogue type of the filer, it gathers the type's shapes, checks that
 * the type's record number is at least 1 and not claimed by another type, and stores every shape
 * in a ChordBookRecord. It then gives each of the twelve roots five picture shape numbers, either
 * from ChoosePictures or from a root choice written in the source. Candidates decides which shapes
 * a root can offer, and ChoosePictures ranks them into pictures. The first failure clears all
 * records and reports a line and a message; Result::Bytes hands the records to
 * ChordBookFile::Encode.
 */
#include "theory/ChordBookCompiler.h"

#include "theory/ChordBookFile.h"
#include "theory/ChordFiler.h"

#include <algorithm>
#include <set>

namespace fingrove {

namespace {

// A shape as it stands at one root: its number, its position once placed there, whether it is the
// open chord of that root, and whether the source marked it main.
struct Candidate {
    int Number = 0;
    int Position = 0; // lowest sounding fret at the root
    bool OpenChord = false;
    bool Main = false;
};

// Orders candidates up the neck: lower position first, then smaller shape number on ties. For
// example, (number 3, position 5) sorts before (number 1, position 7), and (2, 5) sorts before (3,
// 5).
bool Lower(const Candidate& a, const Candidate& b)
{
    return a.Position != b.Position ? a.Position < b.Position : a.Number < b.Number;
}

// Builds the shapes a root offers. It drops shapes numbered above 15, because a 4-bit picture
// field cannot name them. It keeps open-only shapes only at their written root. It drops any shape
// whose placed frets reach past HighestOfferedFret.
std::vector<Candidate> Candidates(const std::vector<const ChordBookSource::Shape*>& shapes,
                                  int root)
{
    std::vector<Candidate> candidates;
    for (const ChordBookSource::Shape* shape : shapes) {
        if (shape->Number > ChordBookRecord::MaxField)
            continue;
        if (shape->OpenOnly && shape->WrittenRoot != root)
            continue;
        // Place works on a copy, so the stored root-A shape stays intact for the next root.
        ChordShape placed = shape->Stored;
        placed.Place(root, 0);
        if (placed.HighestFret() > ChordBookCompiler::HighestOfferedFret)
            continue;
        const int position = placed.LowestFret();
        // A candidate is the open chord only if it was written for this root and sounds an open
        // string there (position 0).
        candidates.push_back(
            {shape->Number, position, shape->WrittenRoot == root && position == 0, shape->Main});
    }
    // Number order makes the result independent of the order of the input shapes, and both picture
    // passes below depend on it.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.Number < b.Number; });
    return candidates;
}

} // namespace

QByteArray ChordBookCompiler::Result::Bytes() const
{
    return ChordBookFile::Encode(Records);
}

std::vector<int>
ChordBookCompiler::ChoosePictures(const std::vector<const ChordBookSource::Shape*>& shapes,
                                  int root)
{
    const std::vector<Candidate> candidates = Candidates(shapes, root);
    // No candidates gives no pictures; Compile then reports that fewer than five are offered.
    if (candidates.empty())
        return {};

    // The open chord comes first, and the lowest-numbered one wins because candidates are in
    // number order.
    auto first = std::find_if(candidates.begin(), candidates.end(),
                              [](const Candidate& c) { return c.OpenChord; });
    // Without an open chord, picture 0 is the main shape that Lower ranks lowest.
    if (first == candidates.end()) {
        for (auto c = candidates.begin(); c != candidates.end(); ++c) {
            if (c->Main && (first == candidates.end() || Lower(*c, *first)))
                first = c;
        }
    }
    // With neither an open chord nor a main shape, picture 0 is the lowest candidate of all.
    if (first == candidates.end())
        first = std::min_element(candidates.begin(), candidates.end(), Lower);

    std::vector<Candidate> chosen;
    // Seeding the set with picture 0's position makes the first pass skip shapes at that same
    // position.
    std::set<int> positions = {first->Position};
    // Leaves room for four pictures besides picture 0.
    const auto room = [&chosen] { return chosen.size() < ChordBookRecord::Pictures - 1; };
    // First pass takes one shape per new position, in number order. Example: shapes 1..6 sit at
    // positions 0,5,5,7,3,9 and picture 0 is shape 1. The pass takes 2, 4, 5 and 6, and skips 3
    // because position 5 is already taken.
    for (const Candidate& c : candidates) {
        if (room() && c.Number != first->Number && !positions.contains(c.Position)) {
            chosen.push_back(c);
            positions.insert(c.Position);
        }
    }
    // Second pass fills any room left with unchosen shapes in number order, even where positions
    // repeat; it stops short when the candidates run out.
    for (const Candidate& c : candidates) {
        const bool taken = std::any_of(chosen.begin(), chosen.end(),
                                       [&c](const Candidate& t) { return t.Number == c.Number; });
        if (room() && c.Number != first->Number && !taken)
            chosen.push_back(c);
    }
    // Only pictures 1..4 are sorted. In the example they become 5(3), 2(5), 4(7), 6(9), giving
    // pictures 1, 5, 2, 4, 6.
    std::sort(chosen.begin(), chosen.end(), Lower);

    std::vector<int> pictures = {first->Number};
    for (const Candidate& c : chosen)
        pictures.push_back(c.Number);
    return pictures;
}

ChordBookCompiler::Result ChordBookCompiler::Compile(const QString& text, const ChordFiler& filer)
{
    Result result;
    // Clearing the records means a failed result never carries a partial book; the lambda returns
    // a copy holding the line and message.
    const auto fail = [&result](int line, const QString& message) {
        result.Records.clear();
        result.Line = line;
        result.Error = message;
        return result;
    };
    const ChordBookSource source = ChordBookSource::Parse(text, filer);
    if (!source.Ok())
        return fail(source.ErrorLine(), source.Error());

    std::map<int, int> typeOfRecord;
    for (int k = 0; k < filer.NumberChordTypes; ++k) {
        const QString name = filer.ShortName(k);
        std::vector<const ChordBookSource::Shape*> shapes;
        for (const ChordBookSource::Shape& shape : source.Shapes()) {
            if (shape.Type == k)
                shapes.push_back(&shape);
        }
        if (shapes.empty())
            return fail(0, QStringLiteral("chord type \"%1\" has no shapes").arg(name));
        // The record number comes from ChordClassPointer. Numbers below 1 have no place in the
        // book, and ReadRecord rejects them too.
        const int number = filer.ChordClassPointer(k);
        if (number < 1)
            return fail(0, QStringLiteral("chord type \"%1\" has no chord-book record (record "
                                          "number %2 in the catalogue)")
                               .arg(name)
                               .arg(number));
        if (typeOfRecord.contains(number))
            return fail(0, QStringLiteral("chord types \"%1\" and \"%2\" share record %3")
                               .arg(filer.ShortName(typeOfRecord[number]), name)
                               .arg(number));
        typeOfRecord[number] = k;

        ChordBookRecord record;
        // All shapes are stored, including those never offered at any root.
        for (const ChordBookSource::Shape* shape : shapes)
            record.SetShape(shape->Number, shape->Stored);
        for (int root = 1; root <= ChordBookRecord::Roots; ++root) {
            // The default choice is computed even where a source choice replaces it below.
            std::vector<int> pictures = ChoosePictures(shapes, root);
            const auto choice =
                std::find_if(source.RootChoices().begin(), source.RootChoices().end(),
                             [&](const ChordBookSource::RootChoice& c) {
                                 return c.Type == k && c.Root == root;
                             });
            // A choice written in the source overrides the default.
            if (choice != source.RootChoices().end()) {
                // The source's own choice: each shape must exist and be offered here.
                const std::vector<Candidate> offered = Candidates(shapes, root);
                // Each named shape must be among this root's candidates, so a missing shape fails
                // here. So do an open shape of another root and a shape reaching past fret 15. The
                // failure is reported at the choice's own line.
                for (int shape : choice->Shapes) {
                    const bool fits =
                        std::any_of(offered.begin(), offered.end(),
                                    [shape](const Candidate& c) { return c.Number == shape; });
                    if (!fits)
                        return fail(choice->Line,
                                    QStringLiteral("shape %1 of \"%2\" is not offered at root "
                                                   "%3 (no such shape, or it is an open shape "
                                                   "of another root or reaches past fret %4)")
                                        .arg(shape)
                                        .arg(name, ChordBookSource::RootName(root))
                                        .arg(HighestOfferedFret));
                }
                // ParseRootChoice accepts exactly five shapes, so a source choice always passes
                // the size check below.
                pictures.assign(choice->Shapes.begin(), choice->Shapes.end());
            }
            // With fewer than five pictures the type fails, reported at the line of its first
            // shape.
            if (pictures.size() < ChordBookRecord::Pictures)
                return fail(shapes.front()->Line,
                            QStringLiteral("\"%1\" at root %2: only %3 shapes are offered there, "
                                           "five are needed")
                                .arg(name, ChordBookSource::RootName(root))
                                .arg(pictures.size()));
            std::array<int, ChordBookRecord::Pictures> fields{};
            // Copies the first five; ChoosePictures never returns more, since it allows picture 0
            // plus four.
            std::copy_n(pictures.begin(), fields.size(), fields.begin());
            record.SetPictureShapes(root, fields);
        }
        // The checks above guarantee each record number is filled by one type only.
        result.Records[number] = record;
    }
    return result;
}

} // namespace fingrove
