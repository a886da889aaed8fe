/*
 * Exercises the strum editor on the one-strum custom file the fixture loads, driving the picture
 * widget with real mouse and key events. Edits are checked three ways: the model's entries, what
 * the picture draws, and the working copy read back as the player reads it. Model entries are
 * picks with a string and volume, or bars with both at zero. host.Reloads counts each working copy
 * handed over for playing. Later tests cover practice mode, the delete, add and new-strum tools,
 * the volume slider, saving under a new name, saving in place, cancelling, and band placement from
 * the host's string marks.
 */
#include "sound/MCIClass.h"
#include "sound/MessageTag.h"
#include "text/UiTextId.h"
#include "ui/strums/StrumEditorFixture.h"
#include "util/ProfileFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace fingrove;

namespace {

using test::Cyan;
using test::Red;
using test::StrumEditorTest;

// Builds a pick entry for comparisons; the volume defaults to 127, like the loud picks in the test
// file.
EditorEntry P(int position, int string, int volume = 127)
{
    return EditorEntry{position, static_cast<int16_t>(volume), static_cast<int16_t>(string)};
}

// A bar entry: a position with volume and string both 0, which is how the model holds intervals.
EditorEntry B(int position)
{
    return EditorEntry{position, 0, 0};
}

} // namespace

TEST_F(StrumEditorTest, EditingShowsTheStrumAndWritesAFirstWorkingCopy)
{
    // Answering No edits the strum as a new one, so AddsStrum is true and the title reads as
    // editing a new strum.
    EditTestStrum(DialogAnswer::No);
    // Riff 1's delays of 0, 192 and 192 add up to positions 0, 192 and 384, and its end at 768
    // becomes a bar. Riff 2 starts at that bar, so its picks sit at 768 and 768 + 96 = 864, and
    // its own 768 end puts the last bar at 1536.
    const std::vector<EditorEntry> expected = {P(0, 6),   P(192, 4, 100), P(384, 2, 60), B(768),
                                               P(768, 1), P(864, 3),      B(1536)};
    EXPECT_EQ(editor.Model().Entries(), expected);
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Text, context.UiText(TextId::EditStrumQuestion));
    EXPECT_TRUE(editor.AddsStrum());
    EXPECT_EQ(picture().Title(),
              context.UiText(TextId::EditingNewStrum) + QStringLiteral("Quarters"));
    EXPECT_TRUE(context.MCI().StrumPracticeActive);

    // Opening writes one working copy, to TEMP.INI at the editor's section, and hands it to the
    // host.
    ASSERT_EQ(host.Reloads.size(), 1u);
    EXPECT_EQ(host.Reloads[0].Section, StrumListClass::EditorPosition);
    EXPECT_TRUE(host.Reloads[0].Path.endsWith(QStringLiteral("TEMP.INI")));
    // The working copy is the strum as it was loaded.
    const StrumReadResult original = ReadStrum(context.Strums().DecideFile(custom).Path, 0, 128);
    EXPECT_EQ(WorkingCopyPicks(), original.Picks.Entries);
}

TEST_F(StrumEditorTest, DraggingADotMovesItsPickInTimeAndToTheStringItIsDroppedOn)
{
    EditTestStrum();
    const QPoint from = Dot(1);
    // The drop point is at time 300 on string 5's band.
    const QPoint to(qRound(picture().X(300)), qRound(picture().BandY(5)));
    Drag(from, to);

    // The index is taken from the selection instead of being assumed to stay 1.
    const int moved = editor.Selected();
    // The position is compared through PositionAt because pixels round; the NEAR check keeps it
    // within 2 of 300. The string changes from 4 to 5 and the volume of 100 moves with the pick.
    EXPECT_EQ(Entry(moved), P(picture().PositionAt(to.x()), 5, 100));
    EXPECT_NEAR(Entry(moved).Position, 300, 2);
    EXPECT_EQ(ToolLabel()->text(), context.UiText(TextId::PickDelay) + QString::number(moved + 1) +
                                       QStringLiteral("= ") +
                                       QString::number(Entry(moved).Position));
    // The selected dot is drawn cyan where it was dropped; where it was, the
    // string band shows again.
    EXPECT_EQ(Colour(Dot(moved)), Cyan);
    // The spot the dot left shows the yellow of the string band.
    EXPECT_EQ(Colour(from), QColor(255, 255, 0));
    // The change was written and handed over for playing.
    EXPECT_EQ(host.Reloads.size(), 2u);
    // The delay equals the position here because the pick before it sits at 0.
    EXPECT_EQ(WorkingCopyPicks()[1], (PickEntry{5, Entry(moved).Position, 100}));
}

TEST_F(StrumEditorTest, APickDraggedPastTheLastBarStopsOneUnitBeforeIt)
{
    EditTestStrum();
    // Aims at the far right edge on the same row.
    const QPoint far(picture().width() - 2, Dot(SoftPick).y());
    Drag(Dot(SoftPick), far);
    const int moved = editor.Selected();
    // Clamped to 1535, one unit before the last bar at 1536, which itself stays put.
    EXPECT_EQ(Entry(moved), P(1535, 2, 60));
    EXPECT_EQ(Entry(editor.Model().LastInterval()), B(1536));
}

TEST_F(StrumEditorTest, DraggingABarMovesItSidewaysAndTheLabelFollows)
{
    EditTestStrum();
    const QPoint from = OnBar(MiddleBar);
    const QPoint to(qRound(picture().X(700)), from.y() + 30);
    QTest::mousePress(&picture(), Qt::LeftButton, {}, from);
    // The press alone selects the bar.
    EXPECT_EQ(editor.Selected(), MiddleBar);
    QTest::mouseMove(&picture(), to);
    // During the move the label already shows the position under the cursor; the 30-pixel vertical
    // shift does not matter for a bar.
    EXPECT_EQ(ToolLabel()->text(),
              context.UiText(TextId::PickDelay) + QString::number(picture().PositionAt(to.x())));
    QTest::mouseRelease(&picture(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Entry(editor.Selected()), B(picture().PositionAt(to.x())));
    // There are still two bars after the move.
    EXPECT_EQ(editor.Model().IntervalCount(), 2);
}

TEST_F(StrumEditorTest, APressAndReleaseInPlaceOnlySelects)
{
    EditTestStrum();
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    EXPECT_EQ(editor.Selected(), SoftPick);
    EXPECT_EQ(Entry(SoftPick), P(384, 2, 60));
    // No reload, because a click without movement changes nothing.
    EXPECT_EQ(host.Reloads.size(), 1u);
    auto* volume = editor.findChild<QSlider*>(QStringLiteral("VolumeSlider"));
    EXPECT_TRUE(volume->isEnabled());
    EXPECT_EQ(volume->value(), 60);
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("VolumeLabel"))->text(),
              QStringLiteral("Vol-60"));

    QTest::mouseClick(&picture(), Qt::LeftButton, {}, OnBar(MiddleBar));
    EXPECT_EQ(editor.Selected(), MiddleBar);
    // Bars have no volume, so the slider is disabled.
    EXPECT_FALSE(volume->isEnabled());
    // The bar at index 3 is shown one-based as 4, with its position of 768.
    EXPECT_EQ(ToolLabel()->text(),
              context.UiText(TextId::IntervalLabel) + QStringLiteral("4= 768"));
}

TEST_F(StrumEditorTest, RestingTheMouseOnADotOrABarExplainsHowToChangeIt)
{
    EditTestStrum();
    QTest::mouseMove(&picture(), Dot(SoftPick));
    EXPECT_EQ(host.Tutorial, context.UiText(TextId::PickDragHint));
    // Hovering also shows the pick's one-based number and position, 3 and 384.
    EXPECT_EQ(ToolLabel()->text(), context.UiText(TextId::PickDelay) + QStringLiteral("3= 384"));
    EXPECT_TRUE(picture().toolTip().isEmpty());
    QTest::mouseMove(&picture(), OnBar(MiddleBar));
    EXPECT_EQ(picture().toolTip(), context.UiText(TextId::IntervalDragTip));
    // A point near the top at a third of the width hits neither a dot nor a bar.
    QTest::mouseMove(&picture(), QPoint(picture().width() / 3, 5));
    EXPECT_TRUE(picture().toolTip().isEmpty());
}

TEST_F(StrumEditorTest, TheArrowKeysAndTheNudgeArrowsMoveTheSelectedItemOneUnit)
{
    EditTestStrum();
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    // Key clicks need the editor to be the active window.
    QApplication::setActiveWindow(&editor);
    QTest::keyClick(&picture(), Qt::Key_Right);
    EXPECT_EQ(Entry(editor.Selected()), P(385, 2, 60));
    QTest::keyClick(&picture(), Qt::Key_Right);
    // Right then left brings the pick back to 385.
    QTest::keyClick(&picture(), Qt::Key_Left);
    EXPECT_EQ(Entry(editor.Selected()), P(385, 2, 60));
    // The working copy stores the delay from the pick before, which sits at 192, so a position of
    // 385 gives 193.
    EXPECT_EQ(WorkingCopyPicks()[2].Delay, 385 - 192);

    // Spinner_0 is the left nudge arrow and moves the selection back one unit.
    auto* left = editor.findChild<QToolButton*>(QStringLiteral("Spinner_0"));
    ASSERT_TRUE(left->isEnabled());
    QTest::mouseClick(left, Qt::LeftButton);
    EXPECT_EQ(Entry(editor.Selected()), P(384, 2, 60));

    // Bars are nudged the same way.
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, OnBar(LastBar));
    QTest::keyClick(&picture(), Qt::Key_Left);
    EXPECT_EQ(Entry(editor.Selected()), B(1535));
    // Six reloads: the opening copy plus one for each of the five nudges.
    EXPECT_EQ(host.Reloads.size(), 6u);
}

TEST_F(StrumEditorTest, ThePlayerLightsItsPicksAndPicksSoundingTogetherStayLit)
{
    // Practice shows the strum for playing, not editing.
    editor.Practice();
    Show();
    EXPECT_EQ(picture().Title(), context.UiText(TextId::Practising) + QStringLiteral("Quarters"));
    EXPECT_FALSE(picture().Editing());
    // Checks picks 0, 1, 2, 4 and 5 (index 3 is a bar) and returns those drawn cyan; each must be
    // either cyan or red.
    const auto lit = [&] {
        std::vector<int> cyan;
        for (const int pick : {0, 1, 2, 4, 5}) {
            const QColor colour = Colour(Dot(pick));
            EXPECT_TRUE(colour == Cyan || colour == Red) << pick;
            if (colour == Cyan)
                cyan.push_back(pick);
        }
        return cyan;
    };

    const int strings = MessageTag::StringBit(4);
    editor.ShowPlayMark(MessageTag::WithStrings(MessageTag::ForPick(1, false), strings));
    EXPECT_EQ(lit(), std::vector<int>{1});
    // A tag marked true keeps the earlier lit pick, so 1 and 2 stay lit together, while a false
    // tag lights only its own pick.
    editor.ShowPlayMark(MessageTag::ForPick(2, true));
    EXPECT_EQ(lit(), (std::vector<int>{1, 2}));
    editor.ShowPlayMark(MessageTag::ForPick(4, false));
    EXPECT_EQ(lit(), std::vector<int>{4});
    // Tags of sequence cells and of string marks alone leave the picture as it is.
    editor.ShowPlayMark(MessageTag::ForCell(0));
    editor.ShowPlayMark(strings);
    EXPECT_EQ(lit(), std::vector<int>{4});
    // A tag naming a bar, or no entry at all, puts every pick back to red.
    editor.ShowPlayMark(MessageTag::ForPick(MiddleBar, true));
    EXPECT_EQ(lit(), std::vector<int>{});
    editor.ShowPlayMark(MessageTag::ForPick(5, false));
    editor.ShowPlayMark(MessageTag::ForPick(40, true));
    EXPECT_EQ(lit(), std::vector<int>{});
}

TEST_F(StrumEditorTest, PracticeTakesNoMouseAndFollowsEachStrumLoaded)
{
    editor.Practice();
    Show();
    const std::vector<EditorEntry> before = editor.Model().Entries();
    // The drag is ignored, and nothing is reloaded.
    Drag(Dot(1), Dot(1) + QPoint(100, 0));
    EXPECT_EQ(editor.Model().Entries(), before);
    EXPECT_TRUE(host.Reloads.empty());

    // Loading the first strum and calling GetPickData refreshes the model. Its live count becomes
    // the pick table's CurrentLimit + 1, and the title uses at most 30 characters of the trimmed
    // strum title.
    ASSERT_EQ(LoadStrum(context, context.Run, 0, 128), 0);
    editor.GetPickData();
    EXPECT_EQ(editor.Model().LiveCount(), context.Picks().CurrentLimit + 1);
    EXPECT_EQ(picture().Title(), context.UiText(TextId::Practising) +
                                     context.Strums().Items()[0].Title.trimmed().left(30));
}

TEST_F(StrumEditorTest, TheDeleteToolRemovesPicksAndBarsButNeverTheLastBar)
{
    EditTestStrum();
    QToolButton* erase = Tool(StrumEditor::Tool::Delete);
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, OnBar(LastBar));
    EXPECT_EQ(editor.Selected(), LastBar);
    // The last bar cannot be removed, so the tool is disabled while it is selected and a click
    // does nothing.
    EXPECT_FALSE(erase->isEnabled());
    const std::vector<EditorEntry> before = editor.Model().Entries();
    QTest::mouseClick(erase, Qt::LeftButton);
    EXPECT_EQ(editor.Model().Entries(), before);
    EXPECT_EQ(host.Reloads.size(), 1u);

    QTest::mouseClick(&picture(), Qt::LeftButton, {}, OnBar(MiddleBar));
    ASSERT_TRUE(erase->isEnabled());
    QTest::mouseClick(erase, Qt::LeftButton);
    EXPECT_EQ(editor.Model().IntervalCount(), 1);
    // Deleting clears the selection, which disables the tool again.
    EXPECT_EQ(editor.Selected(), -1);
    EXPECT_FALSE(erase->isEnabled());

    // With one bar left it stays, however often the tool is pressed.
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, OnBar(editor.Model().LastInterval()));
    // The only bar left is now the last bar, so it stays.
    QTest::mouseClick(erase, Qt::LeftButton);
    EXPECT_EQ(editor.Model().IntervalCount(), 1);

    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    QTest::mouseClick(erase, Qt::LeftButton);
    // With the middle bar and the soft pick gone, the seven entries drop to 5, the same count the
    // working copy reads back.
    EXPECT_EQ(editor.Model().LiveCount(), 5);
    EXPECT_FALSE(erase->isChecked());
    EXPECT_EQ(WorkingCopyPicks().size(), 5u);
}

TEST_F(StrumEditorTest, TheAddingToolsWaitForAClickThenAddThereAndLetGo)
{
    EditTestStrum();
    const struct {
        StrumEditor::Tool tool;
        int hint;
        int position;
        int string;
        // The third case aims at 1700, past the last bar, and is clamped to 1535.
        EditorEntry added;
    } cases[] = {
        {StrumEditor::Tool::AddPick, TextId::AddPickHint, 600, 3, P(600, 3)},
        {StrumEditor::Tool::AddInterval, TextId::AddIntervalHint, 1000, 5, B(1000)},
        {StrumEditor::Tool::AddPick, TextId::AddPickHint, 1700, 6, P(1535, 6)},
    };
    int count = editor.Model().LiveCount();
    for (const auto& c : cases) {
        QToolButton* tool = Tool(c.tool);
        QTest::mouseClick(tool, Qt::LeftButton);
        EXPECT_TRUE(tool->isChecked());
        EXPECT_EQ(host.Tutorial, context.UiText(c.hint));
        // Armed means the next click in the picture adds an entry.
        EXPECT_TRUE(picture().Armed());
        const QPoint at(qRound(picture().X(c.position)), qRound(picture().BandY(c.string)));
        QTest::mouseClick(&picture(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(tool->isChecked());
        EXPECT_FALSE(picture().Armed());
        EXPECT_EQ(editor.Model().LiveCount(), ++count);
        EditorEntry added = c.added;
        // Other positions are compared through PositionAt, since the click lands on a pixel, not
        // on an exact unit.
        if (c.added.Position != 1535)
            added.Position = picture().PositionAt(at.x());
        EXPECT_EQ(Entry(editor.Selected()), added);
    }
    EXPECT_EQ(static_cast<int>(WorkingCopyPicks().size()), count);
}

TEST_F(StrumEditorTest, TheVolumeSliderSetsTheSelectedPicksVolumeAndDotSize)
{
    EditTestStrum();
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(0));
    auto* volume = editor.findChild<QSlider*>(QStringLiteral("VolumeSlider"));
    const QPoint centre = Dot(0);
    // Two pixels inside the radius drawn for volume 127; at volume 10 the dot shrinks, so that
    // point is no longer cyan.
    const int loudEdge = qRound(picture().DotRadius(127)) - 2;
    EXPECT_EQ(Colour(centre + QPoint(loudEdge, 0)), Cyan);
    volume->setValue(10);
    EXPECT_EQ(Entry(0).Volume, 10);
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("VolumeLabel"))->text(),
              QStringLiteral("Vol-10"));
    EXPECT_NE(Colour(centre + QPoint(loudEdge, 0)), Cyan);
    EXPECT_EQ(WorkingCopyPicks()[0].Volume, 10);
}

TEST_F(StrumEditorTest, TheNewStrumPanelBuildsBarsOfEvenPicksFromATimeSignature)
{
    EditTestStrum();
    auto* panel = editor.findChild<QWidget*>(QStringLiteral("NewStrumPanel"));
    // A pick is selected first; after building, the selection is cleared to -1.
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    QTest::mouseClick(Tool(StrumEditor::Tool::NewStrum), Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    auto* signatures = panel->findChild<QComboBox*>(QStringLiteral("TimeSignatureList"));
    auto* bars = panel->findChild<QComboBox*>(QStringLiteral("BarsList"));
    auto* picks = panel->findChild<QComboBox*>(QStringLiteral("PicksPerBar"));
    auto* guides = panel->findChild<QComboBox*>(QStringLiteral("GuideList"));
    EXPECT_EQ(signatures->currentText(), QStringLiteral("4/4"));
    // 4/4 offers two bar counts, and 3/8 below offers five.
    EXPECT_EQ(bars->count(), 2);
    EXPECT_EQ(picks->currentText(), QStringLiteral("12"));
    EXPECT_EQ(guides->currentText(), QStringLiteral("1 /16"));

    signatures->setCurrentIndex(signatures->findText(QStringLiteral("3/8")));
    EXPECT_EQ(bars->count(), 5);
    EXPECT_EQ(bars->currentText(), QStringLiteral("1"));
    // Index 2 asks for three bars, and 60 is typed into the editable picks list.
    bars->setCurrentIndex(2);
    picks->lineEdit()->clear();
    QTest::keyClicks(picks->lineEdit(), QStringLiteral("60"));
    guides->setCurrentIndex(guides->findText(QStringLiteral("1 /8")));
    EXPECT_EQ(picture().GuideDivision(), 8);
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("NewStrumOK")), Qt::LeftButton);

    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Tool(StrumEditor::Tool::NewStrum)->isChecked());
    // Each 288-unit 3/8 bar gets 48 picks plus its bar, 49 entries, so three bars give 147; entry
    // 48 is the first bar, at 288.
    EXPECT_EQ(editor.Model().LiveCount(), 3 * 49);
    EXPECT_EQ(editor.Model().IntervalCount(), 3);
    EXPECT_EQ(Entry(1), P(4, 2)); // round(288 / 48 - 2)
    EXPECT_EQ(Entry(48), B(288));
    EXPECT_EQ(picture().Title(), context.UiText(TextId::EditingNewStrum) +
                                     context.UiText(TextId::Selection).toLower());
    EXPECT_TRUE(editor.AddsStrum());
    EXPECT_EQ(editor.Selected(), -1);
    EXPECT_TRUE(ToolLabel()->text().isEmpty());
    EXPECT_EQ(static_cast<int>(WorkingCopyPicks().size()), 3 * 49);
}

TEST_F(StrumEditorTest, SavingAsksForANameAndAnEmptyNameSavesNothing)
{
    // No makes the edit a new strum, so saving adds a strum instead of replacing this one.
    EditTestStrum(DialogAnswer::No);
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    QApplication::setActiveWindow(&editor);
    QTest::keyClick(&picture(), Qt::Key_Right);
    // The attack is read from the host when saving, so this change shows in the saved item.
    host.Attack = 96;
    StrumListClass& strums = context.Strums();
    const QString file = strums.CustomStrumPath();

    // A blank name saves nothing: the result is -1, the editor stays open and the file's Init
    // Number is still 1.
    run.dialogs.Inputs = {QStringLiteral("  ")};
    EXPECT_EQ(editor.OKCustom(), -1);
    EXPECT_EQ(run.dialogs.Prompts.last(), context.UiText(TextId::StrumNamePrompt));
    EXPECT_TRUE(editor.Editing());
    EXPECT_EQ(ProfileFile(file).Read(QStringLiteral("Init"), QStringLiteral("Number"), {}), "1");

    run.dialogs.Inputs = {QStringLiteral("Nudged quarters")};
    const int saved = editor.OKCustom();
    // The new strum goes right after the edited one, at index custom + 1 and second in the file.
    EXPECT_EQ(saved, custom + 1);
    EXPECT_FALSE(editor.Active());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(context.MCI().StrumPracticeActive);
    strums.Init();
    ASSERT_EQ(strums.CustomStrumCount, 2);
    EXPECT_EQ(strums.Items()[size_t(saved)].Title, QStringLiteral("Nudged quarters"));
    // Saved as a new strum, it gets indent 2, while the original keeps 1.
    EXPECT_EQ(strums.Items()[size_t(saved)].Indent, 2);
    EXPECT_EQ(strums.Items()[size_t(saved)].Attack, 96);
    const StrumReadResult read = ReadStrum(file, 1, 128);
    ASSERT_TRUE(read.Ok());
    // The nudged pick's delay of 193 was stored, while the original below keeps 192.
    EXPECT_EQ(read.Picks.Entries[2].Delay, 193);
    // The strum edited is as it was.
    EXPECT_EQ(ReadStrum(file, 0, 128).Picks.Entries[2].Delay, 192);
}

TEST_F(StrumEditorTest, ACustomStrumEditedInPlaceIsSavedOverItself)
{
    EditTestStrum(DialogAnswer::Yes);
    EXPECT_FALSE(editor.AddsStrum());
    EXPECT_EQ(picture().Title(), context.UiText(TextId::EditingStrum) + QStringLiteral("Quarters"));
    QTest::mouseClick(&picture(), Qt::LeftButton, {}, Dot(SoftPick));
    QTest::mouseClick(Tool(StrumEditor::Tool::Delete), Qt::LeftButton);
    run.dialogs.Inputs = {QStringLiteral("Fewer quarters")};
    // Saving in place returns the edited strum's own index, and the custom count stays 1.
    EXPECT_EQ(editor.OKCustom(), custom);

    StrumListClass& strums = context.Strums();
    strums.Init();
    EXPECT_EQ(strums.CustomStrumCount, 1);
    EXPECT_EQ(strums.Items()[size_t(custom)].Title, QStringLiteral("Fewer quarters"));
    EXPECT_EQ(strums.Items()[size_t(custom)].Indent, 1);
    const StrumReadResult read = ReadStrum(strums.CustomStrumPath(), 0, 128);
    ASSERT_TRUE(read.Ok());
    // The Strings value written drops from the file's 7 to 6 with the deleted pick.
    EXPECT_EQ(read.Picks.Strings, 6);
}

TEST_F(StrumEditorTest, CancellingClosesTheEditorAndLeavesTheStrumFileAlone)
{
    EditTestStrum();
    const QString file = context.Strums().CustomStrumPath();
    const QString before = ReadTextFile(file);
    Drag(Dot(1), Dot(1) + QPoint(60, 0));
    editor.Cancel();
    EXPECT_FALSE(editor.Active());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(context.MCI().StrumPracticeActive);
    // The drag changed only the working copy; the custom file's text is unchanged.
    EXPECT_EQ(ReadTextFile(file), before);
    // Cancelling also empties the model.
    EXPECT_EQ(editor.Model().LiveCount(), 0);
}

TEST_F(StrumEditorTest, TheBandsLieAtTheMainWindowsStringMarks)
{
    EditTestStrum();
    for (int s = 1; s <= 6; ++s) {
        // Marks are set in global coordinates 22 pixels apart, with string 6 at row 100 and string
        // 1 at row 210.
        const QPoint left = picture().mapToGlobal(QPoint(0, 100 + (6 - s) * 22));
        host.Marks[size_t(s - 1)] = QRect(left, QSize(60, 3));
    }
    picture().update();
    for (int s = 1; s <= 6; ++s) {
        // Each band lies on the middle row of its mark: a 3-pixel-high mark at y gives y + 1.
        const int row = 100 + (6 - s) * 22 + 1;
        EXPECT_EQ(qRound(picture().BandY(s)), row) << s;
        EXPECT_EQ(Colour(QPoint(picture().width() - 3, row)), QColor(255, 255, 0)) << s;
    }
    // Four pixels above string 1's mark still counts as string 1.
    EXPECT_EQ(picture().StringAt(100 + 22 * 5 - 4), 1);
    // Pick 4 is on string 1, so its dot sits at 211.
    EXPECT_EQ(Dot(4).y(), 100 + 22 * 5 + 1);
}
