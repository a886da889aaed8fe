#include "sequence/SequenceEditing.h"

#include <QList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace fingrove;

namespace {

using KeyAction = SequenceEditing::KeyAction;
using CellRange = SequenceEditing::CellRange;

// A sequencer with ten cells to a pair and one pair laid out.
struct Sequencer {
    SequenceClass sequence{QStringLiteral("Untitled sequence"), {}, {}};
    SequenceGrid grid = [] {
        SequenceGrid g;
        g.TextRowHeight = 45;
        g.ChordRowHeight = 900;
        g.LineWidth = 15;
        g.ColumnWidth = 750;
        g.GridColumns = 10;
        g.RowCount = 2;
        g.VisibleRows = 4;
        return g;
    }();
    SequenceEditing editing{sequence, grid};

    // Cells 1..n with these chords, cell i with a 7-entry strum at 7 * i; then
    // the task starts.
    explicit Sequencer(const QList<int>& chords = {11, 12, 13, 14, 15})
    {
        for (int i = 1; i <= chords.size(); ++i) {
            sequence.SetPointer(i);
            sequence.SetChordNumber(chords[i - 1]);
            sequence.SetStrumChoice(7 * i);
            sequence.SetLimit(6);
        }
        sequence.Last = static_cast<int16_t>(chords.size());
        grid.LayOutRowsFor(sequence.Last, sequence.Last);
        editing.StartTask();
    }

    // Selects cells `from`..`to` as a mouse drag over the chord rows does.
    std::optional<int> Select(int from, int to)
    {
        const auto first = grid.CellPosition(from);
        const auto last = grid.CellPosition(to);
        return editing.TakeSelection({first.Row, first.Column, last.Row, last.Column});
    }

    // Cells 1..Last by chord, a blank cell's chord in brackets.
    std::string Cells() const
    {
        std::string text;
        for (int c = 1; c <= sequence.Last; ++c) {
            const SequenceCell& cell = sequence.Cell(c);
            const std::string chord = std::to_string(cell.ChordNumber);
            text += (c > 1 ? " " : "") + (cell.Limit > 0 ? chord : "(" + chord + ")");
        }
        return text;
    }
};

// After an edit the whole sequence is the play range and editing waits for
// the next selection.
void ExpectEditFinished(const Sequencer& s)
{
    EXPECT_EQ(s.sequence.Start(), 1);
    EXPECT_EQ(s.sequence.Finish(), s.sequence.Last);
    EXPECT_EQ(s.sequence.Pointer(), 1);
    EXPECT_EQ(s.editing.Buttons(), SequenceEditing::EditButtons{});
    EXPECT_EQ(s.editing.SelectionMade, 0);
}

} // namespace

TEST(SequenceEditing, TheTaskPlaysTheWholeSequenceAndEndsOnTheCurrentChord)
{
    Sequencer s;
    EXPECT_EQ(s.sequence.Active, -1);
    EXPECT_EQ(s.sequence.Start(), 1);
    EXPECT_EQ(s.sequence.Finish(), 5);
    EXPECT_EQ(s.sequence.Pointer(), 1);
    EXPECT_EQ(s.editing.Buttons(), SequenceEditing::EditButtons{});

    s.sequence.SetPointer(0);
    s.sequence.SetStrumChoice(21);
    s.sequence.SetLimit(0);
    s.sequence.SetPointer(3);
    s.editing.EndTask();
    EXPECT_EQ(s.sequence.Active, 0);
    EXPECT_EQ(s.sequence.Pointer(), 0);
    EXPECT_EQ(s.sequence.Start(), 0);
    EXPECT_EQ(s.sequence.Finish(), 0);
    EXPECT_EQ(s.sequence.Cell(0).StrumChoice, 0);
    EXPECT_EQ(s.sequence.Cell(0).Limit, 6);
    EXPECT_EQ(s.Cells(), "11 12 13 14 15");
}

TEST(SequenceEditing, ASelectionBecomesTheRangeThatEditsAndPlays)
{
    const struct {
        const char* name;
        int from;
        int to;
        int start;
        int finish;
        int pointer;
        bool editable;
        std::optional<int> strum;
    } cases[] = {
        {"range", 2, 4, 2, 4, 2, true, std::nullopt},
        {"one cell shows its strum", 3, 3, 3, 3, 3, true, 21},
        {"last cell", 5, 5, 5, 5, 5, true, 35},
        {"end before start runs to Last", 4, 2, 4, 5, 4, true, std::nullopt},
        {"end past Last runs to Last", 2, 15, 2, 5, 2, true, std::nullopt},
        {"end past Last from Last", 5, 6, 5, 5, 5, true, 35},
        // Begun past the end: Start and the current cell stay as they were.
        {"begun past Last", 8, 9, 1, 5, 1, false, std::nullopt},
        {"begun just past Last", 6, 6, 1, 5, 1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Sequencer s;
        EXPECT_EQ(s.Select(c.from, c.to), c.strum) << c.name;
        EXPECT_EQ(s.sequence.Start(), c.start) << c.name;
        EXPECT_EQ(s.sequence.Finish(), c.finish) << c.name;
        EXPECT_EQ(s.sequence.Pointer(), c.pointer) << c.name;
        EXPECT_EQ(s.editing.PasteTarget, c.from) << c.name;
        const SequenceEditing::EditButtons buttons{c.editable, c.editable, c.editable, false,
                                                   false};
        EXPECT_EQ(s.editing.Buttons(), buttons) << c.name;
        EXPECT_EQ(s.editing.SelectionMade, 2) << c.name;
    }
}

TEST(SequenceEditing, AMouseSelectionTakesItsColumnsFromTheMouse)
{
    Sequencer s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // A move before the button goes down selects nothing.
    EXPECT_EQ(s.editing.MouseMove(800, 0, 0), std::nullopt);
    EXPECT_EQ(s.editing.DragColumn, -1);

    // Down in column 2 of the first pair, dragged to column 0 of the second.
    s.editing.MouseDown(2);
    EXPECT_EQ(s.editing.MouseMove(10, 1000, 0), (SequenceGrid::Position{3, 0}));
    EXPECT_EQ(s.editing.DragColumn, 0);
    // The grid's own selection has other columns; the mouse's win.
    s.editing.TakeSelection({1, 7, 3, 5});
    EXPECT_EQ(s.sequence.Start(), 3);
    EXPECT_EQ(s.sequence.Finish(), 11);
    EXPECT_EQ(s.editing.MouseDownColumn, -1);
    EXPECT_EQ(s.editing.DragColumn, -1);

    // Either row of a pair names the same cell (a selection by keys).
    s.editing.TakeSelection({0, 1, 2, 0});
    EXPECT_EQ(s.sequence.Start(), 2);
    EXPECT_EQ(s.sequence.Finish(), 11);

    // A point off the grid leaves the drag column alone.
    s.editing.MouseDown(4);
    EXPECT_EQ(s.editing.DragOver(7600, 0, 0), std::nullopt);
    EXPECT_EQ(s.editing.DragColumn, -1);
}

TEST(SequenceEditing, ADroppedChordFillsItsCellAndGrowsTheSequence)
{
    const struct {
        const char* name;
        int cell;
        int bankIndex;
        std::string cells;
        int finish;
    } cases[] = {
        {"onto a cell", 2, 6, "11 7 13", 3},
        {"onto the first cell", 1, 0, "1 12 13", 3},
        {"just past the end", 4, 6, "11 12 13 7", 4},
        // Two pairs past the end: the never-used cells between are blank.
        {"far past the end", 23, 6,
         "11 12 13 (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) (0) 7",
         23},
    };
    for (const auto& c : cases) {
        Sequencer s({11, 12, 13});
        const auto position = s.grid.CellPosition(c.cell);
        EXPECT_EQ(s.editing.DropChord(position, c.bankIndex), c.cell) << c.name;
        EXPECT_EQ(s.Cells(), c.cells) << c.name;
        // The dropped chord starts over with the plain strum.
        EXPECT_EQ(s.sequence.Cell(c.cell).StrumChoice, 0) << c.name;
        EXPECT_EQ(s.sequence.Cell(c.cell).Limit, 6) << c.name;
        EXPECT_EQ(s.sequence.Start(), 1) << c.name;
        EXPECT_EQ(s.sequence.Finish(), c.finish) << c.name;
        EXPECT_EQ(s.sequence.Pointer(), 1) << c.name;
        EXPECT_EQ(s.sequence.Change, -1) << c.name;
        // The grid reaches the cell, with room below it.
        EXPECT_GT(s.grid.RowCount, s.grid.CellPosition(c.cell).Row) << c.name;
    }
    // The other cells keep their strums.
    Sequencer s({11, 12, 13});
    s.editing.DropChord(s.grid.CellPosition(2), 6);
    EXPECT_EQ(s.sequence.Cell(3).StrumChoice, 21);
}

TEST(SequenceEditing, FillingTheLastLaidOutPairAddsAnEmptyOne)
{
    Sequencer s({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(s.grid.RowCount, 2);
    s.editing.DropChord(s.grid.CellPosition(10), 9);
    EXPECT_EQ(s.sequence.Last, 10);
    EXPECT_EQ(s.grid.RowCount, 4);
}

TEST(SequenceEditing, InsertingPutsBlankCellsInFrontOfTheSelection)
{
    const struct {
        int from;
        int to;
        std::string cells;
    } cases[] = {
        // The blanks carry the chord of the cell before the selection...
        {3, 4, "11 12 (12) (12) 13 14 15"},
        {5, 5, "11 12 13 14 (14) 15"},
        // ...or the first selected cell's when the selection opens the sequence.
        {1, 1, "(11) 11 12 13 14 15"},
        {1, 5, "(11) (11) (11) (11) (11) 11 12 13 14 15"},
    };
    for (const auto& c : cases) {
        Sequencer s;
        s.Select(c.from, c.to);
        const int added = c.to - c.from + 1;
        EXPECT_EQ(s.editing.Exec(Command::Insert), (CellRange{c.from, 5 + added})) << c.from;
        EXPECT_EQ(s.Cells(), c.cells) << c.from << ".." << c.to;
        EXPECT_EQ(s.sequence.Last, 5 + added);
        // The moved cells keep their strums.
        for (int old = c.from; old <= 5; ++old)
            EXPECT_EQ(s.sequence.Cell(old + added).StrumChoice, 7 * old) << old;
        EXPECT_EQ(s.sequence.Change, -1);
        ExpectEditFinished(s);
    }
}

TEST(SequenceEditing, DeletingClosesTheGap)
{
    const struct {
        int from;
        int to;
        std::string cells;
    } cases[] = {
        {2, 3, "11 14 15"},
        {1, 1, "12 13 14 15"},
        {5, 5, "11 12 13 14"},
        {1, 5, ""},
    };
    for (const auto& c : cases) {
        Sequencer s;
        s.Select(c.from, c.to);
        // The cells up to the old end are redrawn: those left behind are blank.
        EXPECT_EQ(s.editing.Exec(Command::Delete), (CellRange{c.from, 5})) << c.from;
        EXPECT_EQ(s.Cells(), c.cells) << c.from << ".." << c.to;
        EXPECT_EQ(s.sequence.Last, 5 - (c.to - c.from + 1));
        for (int vacated = s.sequence.Last + 1; vacated <= 5; ++vacated)
            EXPECT_EQ(s.sequence.Cell(vacated).Limit, 0) << vacated;
        EXPECT_EQ(s.sequence.Change, -1);
        ExpectEditFinished(s);
    }
    // The cells that move keep their strums.
    Sequencer s;
    s.Select(2, 3);
    s.editing.DeleteChords();
    EXPECT_EQ(s.sequence.Cell(2).StrumChoice, 28);
    EXPECT_EQ(s.sequence.Cell(3).StrumChoice, 35);
}

TEST(SequenceEditing, PastingWritesTheCopiedRangeAtTheTarget)
{
    const struct {
        const char* name;
        int copyFrom;
        int copyTo;
        int target;
        std::string cells;
    } cases[] = {
        {"inside", 1, 2, 4, "11 12 13 11 12"},
        {"over the end", 1, 2, 5, "11 12 13 14 11 12"},
        // Past the end: the never-used cells between join the sequence blank.
        {"past the end", 2, 3, 8, "11 12 13 14 15 (0) (0) 12 13"},
        {"before the range", 3, 4, 1, "13 14 13 14 15"},
        // Into the copied range: the cells as they were copied.
        {"into the range", 1, 3, 2, "11 11 12 13 15"},
        {"onto itself", 2, 4, 2, "11 12 13 14 15"},
    };
    for (const auto& c : cases) {
        Sequencer s;
        s.Select(c.copyFrom, c.copyTo);
        s.editing.Exec(Command::Copy);
        s.Select(c.target, c.target);
        const int end = std::max(5, c.target + c.copyTo - c.copyFrom);
        EXPECT_EQ(s.editing.Exec(Command::Paste), (CellRange{c.target, end})) << c.name;
        EXPECT_EQ(s.Cells(), c.cells) << c.name;
        EXPECT_EQ(s.sequence.Last, end) << c.name;
        // Pasted cells bring their strums.
        EXPECT_EQ(s.sequence.Cell(c.target).StrumChoice, 7 * c.copyFrom) << c.name;
        EXPECT_EQ(s.sequence.Change, -1) << c.name;
        ExpectEditFinished(s);
    }
}

TEST(SequenceEditing, CopyRemembersTheRangeNotItsCells)
{
    Sequencer s;
    s.Select(2, 3);
    s.editing.Copy();
    EXPECT_EQ(s.editing.ClipStart, 2);
    EXPECT_EQ(s.editing.ClipFinish, 3);
    EXPECT_EQ(s.editing.Buttons(), (SequenceEditing::EditButtons{true, true, true, true, true}));
    // A cell of the range changes before the paste: the paste takes it as it is then.
    s.editing.DropChord(s.grid.CellPosition(2), 6);
    s.Select(4, 4);
    s.editing.Paste();
    EXPECT_EQ(s.Cells(), "11 7 13 7 13");
}

TEST(SequenceEditing, OnlyCommandsThatChangeCellsMarkUnsavedChanges)
{
    const struct {
        Command command;
        bool copied;
        int change;
    } cases[] = {
        {Command::Copy, false, 0},
        {Command::Delete, false, -1},
        {Command::Insert, false, -1},
        {Command::Paste, true, -1},
        // Nothing copied: nothing pasted.
        {Command::Paste, false, 0},
    };
    for (const auto& c : cases) {
        Sequencer s;
        s.Select(2, 3);
        if (c.copied)
            s.editing.Copy();
        EXPECT_EQ(s.sequence.Change, 0);
        s.editing.Exec(c.command);
        EXPECT_EQ(s.sequence.Change, c.change) << static_cast<int>(c.command);
    }
    // The Edit menu pastes without the command: no unsaved change is marked.
    Sequencer s;
    s.Select(2, 3);
    s.editing.Copy();
    s.Select(4, 4);
    EXPECT_EQ(s.editing.Paste(), (CellRange{4, 5}));
    EXPECT_EQ(s.Cells(), "11 12 13 12 13");
    EXPECT_EQ(s.sequence.Change, 0);
    // Nothing selected inside the sequence: Insert and Delete do nothing.
    Sequencer none(QList<int>{});
    EXPECT_EQ(none.editing.Exec(Command::Insert), CellRange{});
    EXPECT_EQ(none.editing.Exec(Command::Delete), CellRange{});
    EXPECT_EQ(none.sequence.Last, 0);
    EXPECT_EQ(none.sequence.Change, 0);
}

TEST(SequenceEditing, KeysRunTheCommandsWhoseButtonsAreAvailable)
{
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers shiftKey = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers ctrlKey = Qt::ControlModifier;
    enum class State { Off, Selected, Copied };
    const struct {
        State state;
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyAction action;
    } cases[] = {
        {State::Off, Qt::Key_Left, shiftKey, KeyAction::TakeSelection},
        {State::Off, Qt::Key_Down, shiftKey, KeyAction::TakeSelection},
        {State::Selected, Qt::Key_Left, none, KeyAction::None},
        {State::Selected, Qt::Key_Right, ctrlKey, KeyAction::None},
        {State::Selected, Qt::Key_Delete, none, KeyAction::Delete},
        // The keypad's Delete is the same key.
        {State::Selected, Qt::Key_Delete, Qt::KeypadModifier, KeyAction::Delete},
        {State::Off, Qt::Key_Delete, none, KeyAction::None},
        {State::Selected, Qt::Key_X, ctrlKey, KeyAction::Delete},
        {State::Selected, Qt::Key_X, none, KeyAction::None},
        {State::Selected, Qt::Key_X, ctrlKey | Qt::AltModifier, KeyAction::None},
        {State::Copied, Qt::Key_V, ctrlKey, KeyAction::Paste},
        {State::Selected, Qt::Key_V, ctrlKey, KeyAction::None},
        {State::Copied, Qt::Key_Insert, shiftKey, KeyAction::Paste},
        // Nothing copied: Shift+Insert inserts.
        {State::Selected, Qt::Key_Insert, shiftKey, KeyAction::Insert},
        {State::Selected, Qt::Key_Insert, none, KeyAction::Insert},
        {State::Copied, Qt::Key_Insert, ctrlKey, KeyAction::Insert},
        {State::Off, Qt::Key_Insert, none, KeyAction::None},
        {State::Selected, Qt::Key_C, ctrlKey, KeyAction::Copy},
        {State::Selected, Qt::Key_C, none, KeyAction::None},
        {State::Off, Qt::Key_C, ctrlKey, KeyAction::None},
    };
    for (const auto& c : cases) {
        Sequencer s;
        if (c.state != State::Off)
            s.Select(2, 3);
        if (c.state == State::Copied)
            s.editing.Copy();
        EXPECT_EQ(s.editing.KeyDown(c.key, c.modifiers), c.action)
            << c.key << " modifiers " << c.modifiers.toInt() << " state "
            << static_cast<int>(c.state);
    }

    // After a paste no edit key works until the next selection.
    Sequencer s;
    s.Select(2, 3);
    s.editing.Copy();
    s.editing.Exec(Command::Paste);
    EXPECT_EQ(s.editing.KeyDown(Qt::Key_Insert, Qt::NoModifier), KeyAction::None);
    EXPECT_EQ(s.editing.KeyDown(Qt::Key_Delete, Qt::NoModifier), KeyAction::None);
}

TEST(SequenceEditing, CtrlXDeletesWithoutCopying)
{
    Sequencer s;
    s.Select(1, 1);
    s.editing.Copy();
    s.Select(2, 3);
    ASSERT_EQ(s.editing.KeyDown(Qt::Key_X, Qt::ControlModifier), KeyAction::Delete);
    s.editing.Exec(Command::Delete);
    EXPECT_EQ(s.Cells(), "11 14 15");
    EXPECT_EQ(s.editing.ClipStart, 1);
    EXPECT_EQ(s.editing.ClipFinish, 1);
}

TEST(SequenceEditing, TheFirstStrumListClickAfterASelectionIsSwallowed)
{
    Sequencer s;
    // Before any selection a click gives the strum.
    EXPECT_TRUE(s.editing.StrumListClick());
    EXPECT_EQ(s.sequence.Change, -1);

    s.sequence.Change = 0;
    s.Select(2, 4);
    EXPECT_FALSE(s.editing.StrumListClick());
    EXPECT_EQ(s.sequence.Change, 0);
    EXPECT_EQ(s.editing.SelectionMade, 0);
    EXPECT_TRUE(s.editing.StrumListClick());
    EXPECT_EQ(s.sequence.Change, -1);
    EXPECT_TRUE(s.editing.StrumListClick());

    // Each new selection swallows one click again.
    s.Select(3, 3);
    EXPECT_FALSE(s.editing.StrumListClick());
    EXPECT_TRUE(s.editing.StrumListClick());
}
