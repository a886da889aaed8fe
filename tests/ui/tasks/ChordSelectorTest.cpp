#include "tasks/ChordSelector.h"
#include "app/RootButton.h"
#include "program/RunVariables.h"
#include "sound/ScalePlayerClass.h"
#include "tasks/NoteStrip.h"
#include "ui/app/AppRun.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class SelectorRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        run.events.ShowChordSelector();
        selector = run.events.Selector();
        ASSERT_NE(selector, nullptr);
        tree = selector->findChild<QTreeWidget*>(QStringLiteral("Outline1"));
        scales = selector->findChild<QComboBox*>(QStringLiteral("Combo1"));
        roots = selector->findChild<QComboBox*>(QStringLiteral("Combo2"));
    }
    QStringList TopLevel() const
    {
        QStringList lines;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            lines.append(tree->topLevelItem(i)->text(0));
        return lines;
    }
    void Key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(tree, &event);
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
    ChordSelector* selector = nullptr;
    QTreeWidget* tree = nullptr;
    QComboBox* scales = nullptr;
    QComboBox* roots = nullptr;
};

} // namespace

TEST_F(SelectorRun, WithoutAScaleTheTreeListsTheChordTypesByFamily)
{
    const ChordFiler& f = run.context.Filer;
    EXPECT_EQ(run.context.Run.ChordSelectorState, 5);
    EXPECT_TRUE(roots->isHidden());
    const int minor = f.NumberMajor;
    const int augmented = f.NumberMajor + f.NumberMinor;
    EXPECT_EQ(TopLevel(), (QStringList{f.LongName(0), f.LongName(1), f.LongName(2), f.LongName(3),
                                       f.LongName(minor), f.LongName(minor + 1),
                                       f.LongName(augmented), f.LongName(f.NumberChordTypes - 1)}));
    // The rest of each family stands under its first type.
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), f.NumberMajor - 4);
    EXPECT_EQ(tree->topLevelItem(4)->childCount(), f.NumberMinor - 2);

    // Choosing a line makes its type the current chord.
    tree->setCurrentItem(tree->topLevelItem(5));
    EXPECT_EQ(run.context.Chord().Subscript, minor + 1);
    EXPECT_EQ(run.context.Run.ChordSelectorState, 5);
}

TEST_F(SelectorRun, AScaleListsItsChordsWithTheirMarks)
{
    const int major = scales->findText(QStringLiteral("Major (Ionian)"));
    ASSERT_GT(major, 0);
    roots->setCurrentIndex(3); // C
    scales->setCurrentIndex(major);
    EXPECT_FALSE(roots->isHidden());
    EXPECT_EQ(selector->Scaler, -1);
    EXPECT_EQ(run.context.MCI().Jazz.PlayJazz, -1);
    const QStringList lines = TopLevel();
    // Every line carries one of the four marks.
    for (const QString& line : lines) {
        EXPECT_TRUE(line.endsWith(QStringLiteral(" =")) || line.endsWith(QStringLiteral(" >")) ||
                    line.endsWith(QStringLiteral(" <")) || line.endsWith(QStringLiteral(" ~")))
            << line.toStdString();
    }
    // The major triads of C major: C, F and G have only scale notes.
    for (const char* chord : {"C Major <", "F Major <", "G Major <"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(chord))) << chord;
    EXPECT_FALSE(lines.contains(QStringLiteral("D Major <")));

    // Choosing a chord on another root changes the root as well.
    const int g = int(lines.indexOf(QStringLiteral("G Major <")));
    tree->setCurrentItem(tree->topLevelItem(g));
    EXPECT_EQ(run.context.Chord().Root(), 11);
    EXPECT_EQ(run.context.Chord().Subscript, 0);

    // The accompaniment's notes show on the strip while the scale is chosen.
    auto* strip = selector->findChild<NoteStrip*>(QStringLiteral("Shape1"));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(run.context.ScalePlayer().NoteShown);
    run.context.ScalePlayer().NoteShown(7);
    EXPECT_EQ(strip->Played(), 7);
    selector->Scaler = 0;
    run.context.ScalePlayer().NoteShown(4);
    EXPECT_EQ(strip->Played(), 7);
}

// Whatever root a scale's line gives the chord, the root buttons and the Root
// menu show it: never a root button lit for a chord on another root.
TEST_F(SelectorRun, TheRootButtonsFollowTheRootAScaleLineGives)
{
    run.window.PressRoot(3); // C
    ASSERT_TRUE(run.window.Root(3)->isChecked());
    // The Root menu marks the root as a root button's press leaves it.
    const bool menuMarks = run.window.Menus().RootMenuEntry(3)->isChecked();
    const auto shownRoots = [this] {
        std::vector<int> lit;
        for (int i = 0; i < 12; ++i) {
            if (run.window.Root(i)->isChecked())
                lit.push_back(i + 1);
        }
        return lit;
    };
    roots->setCurrentIndex(0); // A
    scales->setCurrentIndex(scales->findText(QStringLiteral("Major (Ionian)")));
    const int root = run.context.Chord().Root();
    ASSERT_NE(root, 4);
    EXPECT_EQ(shownRoots(), std::vector<int>{root});
    EXPECT_EQ(run.window.Menus().RootMenuEntry(root - 1)->isChecked(), menuMarks);
    EXPECT_FALSE(run.window.Menus().RootMenuEntry(3)->isChecked());

    const int d = int(TopLevel().indexOf(QStringLiteral("D Major <")));
    ASSERT_GE(d, 0);
    tree->setCurrentItem(tree->topLevelItem(d));
    EXPECT_EQ(run.context.Chord().Root(), 6);
    EXPECT_EQ(shownRoots(), std::vector<int>{6});
    EXPECT_EQ(run.window.Menus().RootMenuEntry(5)->isChecked(), menuMarks);
    EXPECT_FALSE(run.window.Menus().RootMenuEntry(root - 1)->isChecked());
}

TEST_F(SelectorRun, ArrowKeysChooseOnlyWhereTheyStop)
{
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_EQ(run.context.Chord().Subscript, 0);
    Key(QEvent::KeyPress, Qt::Key_Down);
    Key(QEvent::KeyPress, Qt::Key_Down);
    // Still held: the chord has not changed although the selection moved.
    EXPECT_EQ(run.context.Chord().Subscript, 0);
    Key(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(run.context.Chord().Subscript, tree->currentItem()->data(0, Qt::UserRole).toInt());
    EXPECT_NE(run.context.Chord().Subscript, 0);
}

TEST_F(SelectorRun, ClosingOnlyHidesAndKeepsTheScale)
{
    const int minorPentatonic = scales->findText(QStringLiteral("Minor pentatonic"));
    ASSERT_GT(minorPentatonic, 0);
    scales->setCurrentIndex(minorPentatonic);
    selector->close();
    EXPECT_TRUE(selector->isHidden());
    EXPECT_EQ(run.context.Run.ChordSelectorState, 0);
    EXPECT_EQ(run.context.MCI().Jazz.PlayJazz, 0);
    run.events.ShowChordSelector();
    EXPECT_EQ(run.events.Selector(), selector);
    EXPECT_EQ(scales->currentIndex(), minorPentatonic);
    // Starting the Unknown chords task closes it for real.
    FindNamed<QAction>(run.window, QStringLiteral("TaskMenu"), 2)->trigger();
    EXPECT_EQ(run.events.Selector(), nullptr);
}

TEST_F(SelectorRun, ResizingTheMainWindowHidesItOnceTheLayoutIsRedone)
{
    ASSERT_TRUE(selector->isVisible());
    const QRect strumButton = run.window.StrumButton()->geometry();
    run.window.resize(run.window.width() * 3 / 4, run.window.height());
    // The layout pass waits until the resizing has stopped for half a second.
    EXPECT_TRUE(selector->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !selector->isVisible(); }, 3000));
    EXPECT_NE(run.window.StrumButton()->geometry(), strumButton);
    EXPECT_EQ(run.context.Run.ChordSelectorState, 0);
    // It opens again, at its place beside the new layout.
    QTest::mouseClick(run.window.ChordNamePanel(), Qt::LeftButton);
    EXPECT_TRUE(selector->isVisible());
}

TEST_F(SelectorRun, ItsSizeAndFontFollowTheScreenAndTheMainWindowsWidth)
{
    RunVariables& v = run.context.Run;
    v.FullFormWidth = 19200;
    v.FormWidth = v.FullFormWidth;
    run.events.UnloadChordSelector();
    run.events.ShowChordSelector();
    const ChordSelector* full = run.events.Selector();
    ASSERT_NE(full, nullptr);
    const QSize fullSize = full->size();
    const double fullFont = full->font().pointSizeF();

    // With the main window at three quarters of its width, so is the selector
    // (its width no less than its lists need).
    v.FormWidth = v.FullFormWidth * 3 / 4;
    run.events.UnloadChordSelector();
    run.events.ShowChordSelector();
    const ChordSelector* narrow = run.events.Selector();
    ASSERT_NE(narrow, nullptr);
    EXPECT_GE(narrow->width(), narrow->minimumSizeHint().width());
    EXPECT_LE(narrow->width(), fullSize.width());
    EXPECT_NEAR(narrow->height(), fullSize.height() * 0.75, 1.0);
    EXPECT_NEAR(narrow->font().pointSizeF(), fullFont * 0.75, 0.01);
}
