#include "tasks/Sequencer.h"
#include "guitar/ui/ChordGraphics.h"
#include "guitar/ui/Guitar.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/ui/SequencerGrid.h"
#include "sequence/ui/StoredChordDrag.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "ui/app/AppRun.h"
#include "util/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace fingrove;
using test::FindNamed;

namespace {

// Roots as the root buttons count them (0 = A).
constexpr int RootA = 0;
constexpr int RootC = 3;
constexpr int RootD = 5;
constexpr int RootE = 7;
constexpr int RootG = 10;

// The sequencer with stored chords to lay out: chord 1..n are the roots'
// major chords from the Standard chords task, stored with the Store button.
class SequencerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        run.dialogs.Messages.clear();
        run.dialogs.Answers.clear();
    }

    void StoreChords(std::initializer_list<int> roots)
    {
        for (int root : roots) {
            run.window.PressRoot(root);
            Button("Saver")->click();
        }
    }
    void OpenSequencer()
    {
        QTabBar* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        ASSERT_EQ(run.context.Run.TaskMode, Task::Sequencer);
        ASSERT_NE(Seq(), nullptr);
        QApplication::setActiveWindow(&run.window);
    }

    Sequencer* Seq() { return dynamic_cast<Sequencer*>(run.context.Run.CurrentTask); }
    SequencerGrid& Grid() { return Seq()->Grid(); }
    QWidget* Viewport() { return Grid().viewport(); }
    SequenceClass& Sequence() { return run.context.Sequence(); }
    int Columns() { return Seq()->Layout().GridColumns; }
    QPushButton* Button(const char* name)
    {
        return FindNamed<QPushButton>(run.window, QString::fromLatin1(name));
    }
    QListWidget* StrumList() { return run.window.FoundChordsList(); }
    // Chooses "Down strum on every beat" in the strum set-up, whose OK adds it
    // to the sequence's strums, and gives it to cell p from the task's list.
    void ChooseBeatStrumInSetUp()
    {
        Button("Command3D5")->click();
        QTreeWidget* strums = run.window.StrumList();
        strums->setCurrentItem(strums->topLevelItem(0)->child(0));
        Button("SSCommand2")->click();
    }
    void GiveBeatStrumToCell(int p)
    {
        ChooseBeatStrumInSetUp();
        Select(p, p);
        QTest::mouseClick(StrumList()->viewport(), Qt::LeftButton, {},
                          StrumList()->visualItemRect(StrumList()->item(1)).center());
    }

    // A stored chord dragged from the foot and dropped on cell p, as the
    // grid gets it: entering, passing over the cell, dropping.
    void Drop(int bankIndex, int p, QMimeData* data = nullptr)
    {
        std::unique_ptr<QMimeData> owned(data ? data : StoredChordDrag::Make(bankIndex));
        const QPoint at = Grid().CellArea(p).center();
        QDragEnterEvent enter(at, Qt::CopyAction, owned.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(Viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, owned.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(Viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, owned.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(Viewport(), &drop);
    }
    void LayOut(std::initializer_list<int> chords)
    {
        int p = 1;
        for (int chord : chords)
            Drop(chord - 1, p++);
    }
    // Selects cells from..to with the mouse: down on one, across, up on the other.
    void Select(int from, int to)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, Grid().CellArea(from).center());
        QTest::mouseMove(Viewport(), Grid().CellArea(to).center());
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Grid().CellArea(to).center());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&Grid(), key, modifiers);
    }

    // What cell p shows on the screen: the number of the stored chord whose
    // picture it holds, 0 for a blank cell of the sequence, -1 for an empty
    // place after it.
    int Shown(int p)
    {
        const QImage screen = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = Grid().CellArea(p);
        // The middle of the cell, clear of the grid lines and the selection.
        const QRect middle = area.adjusted(6, 6, -6, -6);
        if (screen.pixelColor(middle.center()) == QColor(244, 245, 248))
            return 0;
        const QImage shown = screen.copy(middle);
        for (int chord = 1; chord <= run.context.Chord().LastChord; ++chord) {
            const QSize size = PictureSize(area);
            const QImage picture = StoredChordPicture::Render(run.context, chord, size, 1.0)
                                       .toImage()
                                       .convertToFormat(QImage::Format_RGB32);
            const QPoint origin(area.left() + (area.width() - size.width()) / 2, area.top());
            if (picture.copy(middle.translated(-origin)) == shown)
                return chord;
        }
        return -1;
    }
    QSize PictureSize(const QRect& area)
    {
        const QRect twips = run.window.StoredChords().PlaceTwips(0);
        return QSize(SequencerGrid::ToPixels(twips.width()),
                     SequencerGrid::ToPixels(twips.height()))
            .boundedTo(area.size());
    }
    std::vector<int> ShownCells()
    {
        std::vector<int> shown;
        for (int p = 1; p <= Sequence().Last; ++p)
            shown.push_back(Shown(p));
        return shown;
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(SequencerRun, DroppedChordsFillTheGridAndADropPastTheEndLeavesBlankCellsBetween)
{
    StoreChords({RootE, RootG});
    OpenSequencer();
    EXPECT_TRUE(Seq()->View().isVisible());
    EXPECT_FALSE(run.window.GuitarWindow()->isVisible());
    EXPECT_FALSE(run.window.RootBand()->isVisible());
    EXPECT_EQ(Sequence().Active, -1);

    LayOut({1, 2, 1});
    EXPECT_EQ(Sequence().Last, 3);
    EXPECT_EQ(ShownCells(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Sequence().Change, -1);

    // The first cell of the second pair of rows, two cells on: the cells
    // between join the sequence blank.
    const int target = Columns() + 2;
    Drop(1, target);
    EXPECT_EQ(Sequence().Last, target);
    EXPECT_EQ(Shown(4), 0);
    EXPECT_EQ(Shown(target - 1), 0);
    EXPECT_EQ(Shown(target), 2);
    EXPECT_EQ(Shown(target + 1), -1);

    // A drop on a cell of the sequence replaces its chord with a plain strum;
    // anything but a stored chord is turned away.
    Drop(1, 1);
    EXPECT_EQ(Shown(1), 2);
    EXPECT_EQ(Sequence().Cell(1).StrumChoice, 0);
    EXPECT_EQ(Sequence().Cell(1).Limit, 6);
    auto* text = new QMimeData;
    text->setText(QStringLiteral("Picture1 0"));
    Drop(0, 2, text);
    EXPECT_EQ(Shown(2), 2);
}

TEST_F(SequencerRun, SelectionsAreInsertedDeletedCopiedAndPastedWithButtonsKeysAndTheEditMenu)
{
    StoreChords({RootA, RootC, RootD, RootE, RootG});
    OpenSequencer();
    LayOut({1, 2, 3, 4, 5});
    // Nothing is selected: nothing to edit.
    EXPECT_FALSE(Button("DeleteAll")->isEnabled());
    EXPECT_FALSE(Button("Deleter")->isEnabled());

    // Insert in front of cells 3..4: two blanks that carry the chord before them.
    Select(3, 4);
    EXPECT_EQ(Sequence().Start(), 3);
    EXPECT_EQ(Sequence().Finish(), 4);
    ASSERT_TRUE(Button("DeleteAll")->isEnabled());
    EXPECT_EQ(Button("DeleteAll")->text(), run.context.UiText(TextId::InsertButton));
    Sequence().Change = 0;
    Button("DeleteAll")->click();
    EXPECT_EQ(ShownCells(), (std::vector<int>{1, 2, 0, 0, 3, 4, 5}));
    EXPECT_EQ(Sequence().Cell(3).ChordNumber, 2);
    EXPECT_EQ(Sequence().Change, -1);
    // Editing rests until the next selection.
    EXPECT_FALSE(Button("DeleteAll")->isEnabled());

    // The Delete key closes the gap again.
    Select(3, 4);
    Sequence().Change = 0;
    Key(Qt::Key_Delete);
    EXPECT_EQ(ShownCells(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Sequence().Change, -1);

    // The Edit menu's Copy changes nothing; Ctrl+V pastes at the cell clicked.
    Select(2, 3);
    Sequence().Change = 0;
    run.window.Menus().EditEntries().Copy->trigger();
    EXPECT_EQ(Sequence().Change, 0);
    ASSERT_TRUE(Button("Saver")->isEnabled());
    Select(5, 5);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ShownCells(), (std::vector<int>{1, 2, 3, 4, 2, 3}));
    EXPECT_EQ(Sequence().Change, -1);

    // Ctrl+X deletes without copying: there is nothing new to paste.
    Select(1, 1);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ShownCells(), (std::vector<int>{2, 3, 4, 2, 3}));
    EXPECT_FALSE(Button("Saver")->isEnabled());
    EXPECT_FALSE(run.window.Menus().EditEntries().Paste->isEnabled());

    // A selection that ends before it begins runs to the end; the right
    // button brings up the Edit menu.
    Select(4, 2);
    EXPECT_EQ(Sequence().Start(), 4);
    EXPECT_EQ(Sequence().Finish(), 5);
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, Grid().CellArea(3).center());
    EXPECT_TRUE(run.window.Menus().EditMenu()->isVisible());
    run.window.Menus().EditMenu()->close();
}

TEST_F(SequencerRun, AStrumChosenInTheSetUpJoinsTheListAndGoesToTheSelectedCells)
{
    StoreChords({RootE, RootG});
    OpenSequencer();
    LayOut({1, 2, 1});
    ASSERT_EQ(StrumList()->count(), 1);
    EXPECT_EQ(StrumList()->item(0)->text(), QStringLiteral("Down strum (whole bar)"));

    // The strum set-up's OK with another strum chosen: it joins the sequence,
    // and the message box says what the sequencer offers again.
    ChooseBeatStrumInSetUp();
    EXPECT_TRUE(
        run.window.TutorialText().contains(run.context.UiText(TextId::SetUpStrumsHint).trimmed()));
    ASSERT_EQ(StrumList()->count(), 2);
    EXPECT_EQ(StrumList()->item(1)->text(), QStringLiteral("Down strum on every beat"));
    const PickSequenceClass::StrumSlot& joined = run.context.Picks().Slots()[1];

    // Selecting one cell shows its strum, which gives no strum to anything;
    // the user's click on another gives it to the cell.
    Select(2, 2);
    EXPECT_EQ(StrumList()->currentRow(), 0);
    EXPECT_EQ(Sequence().Cell(2).StrumChoice, 0);
    Sequence().Change = 0;
    QListWidgetItem* beats = StrumList()->item(1);
    QTest::mouseClick(StrumList()->viewport(), Qt::LeftButton, {},
                      StrumList()->visualItemRect(beats).center());
    EXPECT_EQ(Sequence().Cell(2).StrumChoice, joined.Pointer);
    EXPECT_EQ(Sequence().Cell(2).Limit, 27);
    EXPECT_EQ(Sequence().Cell(1).StrumChoice, 0);
    EXPECT_EQ(Sequence().Cell(3).StrumChoice, 0);
    EXPECT_EQ(Sequence().Change, -1);

    // A range shows no strum of its own.
    Select(1, 3);
    EXPECT_EQ(StrumList()->currentRow(), -1);
}

TEST_F(SequencerRun, APlayedSequenceSoundsEachCellsStrumInTimeAndTheMarkerFollowsTheCells)
{
    run.context.MCI().SetPlayer(&run.windows.Player);
    StoreChords({RootE, RootG});
    OpenSequencer();
    LayOut({1, 2, 1});
    GiveBeatStrumToCell(2);
    ASSERT_EQ(Sequence().Cell(2).Limit, 27);

    // The selected cells play: the marker stands on the first at once.
    Select(1, 3);
    const size_t before = run.world.Backend->QueuedLog().size();
    Button("StrummerButton")->click();
    QFrame& marker = Seq()->Marker();
    const auto markerCell = [&]() {
        for (int p = 1; p <= 3; ++p) {
            if (Grid().CellArea(p).contains(marker.geometry().center() + QPoint(0, 4)))
                return p;
        }
        return 0;
    };
    EXPECT_TRUE(marker.isVisible());
    EXPECT_EQ(markerCell(), 1);
    EXPECT_EQ(Seq()->View().grab().toImage().pixelColor(marker.geometry().center()),
              QColor(Qt::red));

    // The marker moves on as each cell starts to sound.
    const struct {
        double at;
        int cell;
    } marks[] = {{1000, 1}, {2100, 2}, {4100, 3}};
    for (const auto& mark : marks) {
        run.world.Run(mark.at - run.world.Backend->Now);
        EXPECT_EQ(markerCell(), mark.cell) << "at " << mark.at << " ms";
    }
    run.world.Run(5900 - run.world.Backend->Now);

    // When the low string of each strum sounds: the whole-bar down strum on E,
    // the four beats of down strums on G, the whole-bar strum on E again, a
    // 4/4 bar (2000 ms at 120 beats a minute) each.
    const auto struck = [&](int key) {
        std::vector<double> times;
        const auto log = run.world.Backend->QueuedLog();
        for (size_t i = before; i < log.size(); ++i) {
            if (log[i].Message.IsNoteOn() && log[i].Message.Data1 == key)
                times.push_back(log[i].At);
        }
        return times;
    };
    EXPECT_EQ(struck(8 + 32), (std::vector<double>{3, 4003}));
    EXPECT_EQ(struck(8 + 3 + 32), (std::vector<double>{2003, 2503, 3003, 3503}));

    Button("StrummerButton")->click();
    EXPECT_FALSE(marker.isVisible());
}

TEST_F(SequencerRun, TheDisplayToggleSharesTheScreenWithTheGuitarAndEndingTheTaskPutsAllBack)
{
    StoreChords({RootE, RootG});
    const QString storeCaption = Button("Saver")->text();
    OpenSequencer();
    EXPECT_EQ(Button("Saver")->text(), run.context.UiText(TextId::PasteButton));
    EXPECT_EQ(Button("Backer")->text(), run.context.UiText(TextId::CopyButton));
    QPushButton* toggle = Button("SeqDisp");
    ASSERT_TRUE(toggle->isVisible());
    ASSERT_TRUE(toggle->isEnabled());
    const int fullHeight = Seq()->View().height();

    toggle->click();
    EXPECT_TRUE(run.window.GuitarWindow()->isVisible());
    EXPECT_EQ(Seq()->View().height(), SequencerGrid::ToPixels(Seq()->Layout().PairHeight()));
    EXPECT_LT(Seq()->View().height(), fullHeight);
    EXPECT_EQ(run.window.Menus().SetupEntries().Sequencer->text(),
              run.context.UiText(TextId::MenuSequencer));

    // The menu entry flips the toggle back: the sequencer alone.
    run.window.Menus().SetupEntries().Sequencer->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(run.window.GuitarWindow()->isVisible());
    EXPECT_EQ(Seq()->View().height(), fullHeight);

    QTabBar* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_EQ(Sequence().Active, 0);
    EXPECT_TRUE(run.window.GuitarWindow()->isVisible());
    EXPECT_TRUE(run.window.RootBand()->isVisible());
    EXPECT_EQ(Button("Saver")->text(), storeCaption);
    EXPECT_FALSE(run.window.Menus().SetupEntries().Sequencer->isEnabled());
    EXPECT_EQ(run.window.findChild<QWidget*>(QStringLiteral("Sequencer")), nullptr);
}

TEST_F(SequencerRun, ASavedSequenceComesBackWithItsChordsStrumsAndNotesAfterNew)
{
    StoreChords({RootE, RootG});
    OpenSequencer();
    LayOut({1, 2, 1});
    GiveBeatStrumToCell(2);
    // What each cell plays: its chord and its strum's picks.
    const auto played = [this](int p) {
        const SequenceCell& cell = Sequence().Cell(p);
        const auto& table = run.context.Picks().Table();
        const auto first = table.begin() + cell.StrumChoice;
        return std::make_pair(int(cell.ChordNumber),
                              std::vector<PickEntry>(first, first + cell.Limit + 1));
    };
    const std::vector<std::pair<int, std::vector<PickEntry>>> cells = {played(1), played(2),
                                                                       played(3)};

    // File - Save asks for a title, notes and a file name.
    const QString path = config.Path(QStringLiteral("Song.fgs"));
    run.dialogs.Inputs = {QStringLiteral("Two chords"), QStringLiteral("Play it slowly.")};
    run.dialogs.Files = {path};
    run.window.Menus().FileEntry(1)->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Sequence().Change, 0);
    EXPECT_EQ(Sequence().Filename, path);

    // File - Save As, cancelled at the title or at the notes: nothing more is
    // asked and the song keeps its name, notes and file.
    for (const QStringList& answers : {QStringList{}, QStringList{QStringLiteral("Other")}}) {
        run.dialogs.Prompts.clear();
        run.dialogs.FileRequests.clear();
        run.dialogs.Inputs = answers;
        run.dialogs.Files = {config.Path(QStringLiteral("Other.fgs"))};
        run.window.Menus().FileEntry(2)->trigger();
        EXPECT_EQ(run.dialogs.Prompts.size(), answers.size() + 1);
        EXPECT_TRUE(run.dialogs.FileRequests.isEmpty());
        EXPECT_EQ(Sequence().SongName, QStringLiteral("Two chords"));
        EXPECT_EQ(Sequence().Comments, QStringLiteral("Play it slowly."));
        EXPECT_EQ(Sequence().Filename, path);
        EXPECT_FALSE(QFileInfo::exists(config.Path(QStringLiteral("Other.fgs"))));
    }
    run.dialogs.Files.clear();

    // An unsaved change makes New ask first; No loses it.
    Drop(0, 4);
    run.dialogs.Messages.clear();
    run.dialogs.Answers = {DialogAnswer::No};
    run.window.Menus().NewEntry()->trigger();
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Text, run.context.UiText(TextId::SaveChordsQuestion));
    EXPECT_EQ(run.context.Chord().Count(), 0);
    EXPECT_NE(run.context.Run.TaskMode, Task::Sequencer);

    // File - Open: the sequencer shows the file's cells and strums, and its
    // notes are shown.
    run.dialogs.Messages.clear();
    run.dialogs.Files = {path};
    run.window.Menus().FileEntry(0)->trigger();
    ASSERT_EQ(run.context.Run.TaskMode, Task::Sequencer);
    ASSERT_NE(Seq(), nullptr);
    EXPECT_EQ(run.context.Chord().Count(), 2);
    EXPECT_EQ(ShownCells(), (std::vector<int>{1, 2, 1}));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(played(p), cells[static_cast<size_t>(p - 1)]) << "cell " << p;
    // The sequence's strums are listed again, its own after the first standard one.
    ASSERT_GE(StrumList()->count(), 2);
    EXPECT_EQ(StrumList()->item(StrumList()->count() - 1)->text(),
              QStringLiteral("Down strum on every beat"));
    ASSERT_FALSE(run.dialogs.Messages.isEmpty());
    EXPECT_EQ(run.dialogs.Messages.last().Text, QStringLiteral("Play it slowly."));
    EXPECT_EQ(run.window.TutorialText(), QStringLiteral("Play it slowly."));
    EXPECT_EQ(Sequence().Change, 0);

    // The Stored chords task saves with its own button.
    QTabBar* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    ASSERT_TRUE(Button("Saver")->isVisible());
    EXPECT_EQ(Button("Saver")->text(), QStringLiteral("Save"));
    QFile::remove(path);
    Button("Saver")->click();
    EXPECT_TRUE(QFileInfo::exists(path));
}

// Edit - Copy screen while the sequencer runs copies the chart: each cell's
// chord picture in its row and column, and a gap where a blank cell stands.
TEST_F(SequencerRun, TheChartShowsEachCellsPictureAndGapsForBlankCells)
{
    StoreChords({RootC, RootG});
    OpenSequencer();
    LayOut({1, 2});
    Drop(0, 5); // cells 3 and 4 join blank
    ASSERT_EQ(Sequence().Last, 5);
    ASSERT_GE(Columns(), 5);

    QAction* copy = run.window.Menus().EditEntries().CopyScreen;
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    const QImage chart =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QSize picture =
        TwipsToPixels(QRectF(run.window.StoredChords().PlaceTwips(0))).size().toSize();
    ASSERT_GE(chart.width(), Columns() * picture.width());
    // The pictures stand on their bank page's colour; the first row's top is
    // where that colour first shows in the first column.
    const QRgb page = ChordGraphics::PageColour(1).rgb();
    int top = -1;
    for (int y = 0; y < chart.height() && top < 0; ++y)
        if (chart.pixel(3, y) == page)
            top = y;
    ASSERT_GT(top, 0);
    for (int cell = 1; cell <= 5; ++cell) {
        const QRgb corner = chart.pixel((cell - 1) * picture.width() + 3, top + 1);
        EXPECT_EQ(corner == page, cell != 3 && cell != 4) << cell;
    }
}
