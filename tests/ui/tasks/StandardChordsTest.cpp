/*
 * Drives the running application through its Standard chords task and checks the fingering left on
 * the neck. Each test starts the app with its own settings file in a temporary folder. It then
 * acts through root buttons, clicks and keys on the chord pictures, or sets a command code on the
 * run context and calls the current task's Exec by hand. Results are read back from the working
 * chord, which Fingering turns into chord-book text, and from the recorded dialog messages, whose
 * answers a test queues before the step that asks.
 */
#include "program/TaskObject.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class StandardRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // Messages raised while starting are dropped, so each test sees only the dialogs its own
        // steps cause.
        run.dialogs.Messages.clear();
    }
    // The working chord as a guitarist writes it, low E first: "x32010".
    QString Fingering()
    {
        const ChordObject& chord = run.context.Chord();
        QString text;
        // String 1 is the low E, so the text runs from low to high, left to right, as a chord book
        // prints it.
        for (int s = 1; s <= 6; ++s)
            text += chord.Mute(s) == StringState::Muted ? QStringLiteral("x")
                                                        : QString::number(chord.Fret(s));
        return text;
    }
    int PicturesShown()
    {
        int shown = 0;
        // The five chord pictures share one object name and are told apart by index 0 to 4.
        for (int i = 0; i < 5; ++i)
            shown += FindNamed(run.window, QStringLiteral("Standards"), i)->isHidden() ? 0 : 1;
        return shown;
    }
    void ChooseStandard(int picture)
    {
        QTest::mouseClick(run.window.StandardPicture(picture), Qt::LeftButton);
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(StandardRun, ARootAndChordNameOfferChordBookFingerings)
{
    run.window.PressRoot(3); // C
    EXPECT_EQ(Fingering(), QStringLiteral("x32010"));
    EXPECT_EQ(PicturesShown(), 5);
    EXPECT_EQ(FindNamed<QLabel>(run.window, QStringLiteral("Panel3D3"))->text(),
              QStringLiteral("Major"));

    // Another picture puts its fingering on the neck; its notes are still C major.
    ChooseStandard(1);
    EXPECT_NE(Fingering(), QStringLiteral("x32010"));
    const ChordObject& chord = run.context.Chord();
    for (int s = 1; s <= 6; ++s) {
        // Only sounding strings are checked; a muted string's note is no part of the chord.
        if (chord.Mute(s) == StringState::Sounds) {
            const int note = ChordObject::RelativeNoteNumber(chord.Note(s));
            EXPECT_TRUE(note == 4 || note == 8 || note == 11) << "string " << s << " note " << note;
        }
    }

    // Minor 7th on E: the open shape first.
    run.window.PressRoot(7);
    // The chord type is looked up by its name and the ChooseChord command is run by hand. A
    // leading 0 then shows that the open low E shape was offered first.
    run.context.Chord().Subscript =
        static_cast<int16_t>(run.context.Filer.ChrdTypeByStr(QStringLiteral("m7")));
    run.context.Run.CommandCode = Command::ChooseChord;
    run.context.Run.CurrentTask->Exec();
    EXPECT_EQ(Fingering().left(1), QStringLiteral("0"));
}

TEST_F(StandardRun, APictureIsChosenByAClickOrAKeyNeverByTheFocusAlone)
{
    // Focus only sticks to widgets of the active window, so without this the hasFocus check below
    // would fail.
    QApplication::setActiveWindow(&run.window);
    run.window.PressRoot(3); // C
    const QString first = Fingering();
    ChooseStandard(2);
    const QString third = Fingering();
    ASSERT_NE(third, first);

    // The root again goes back to the first picture; the third, still focused,
    // is chosen again by a click.
    run.window.PressRoot(3);
    ASSERT_EQ(Fingering(), first);
    ASSERT_TRUE(run.window.StandardPicture(2)->hasFocus());
    ChooseStandard(2);
    EXPECT_EQ(Fingering(), third);

    // The focus moving onto a picture leaves the neck alone; Space or Enter chooses.
    run.window.PressRoot(3);
    // Focus is put on another widget first, so the picture then really gains focus; the neck must
    // still keep the first fingering.
    run.window.StrumButton()->setFocus();
    run.window.StandardPicture(2)->setFocus();
    EXPECT_EQ(Fingering(), first);
    QTest::keyClick(run.window.StandardPicture(2), Qt::Key_Space);
    EXPECT_EQ(Fingering(), third);
    run.window.PressRoot(3);
    run.window.StandardPicture(2)->setFocus();
    QTest::keyClick(run.window.StandardPicture(2), Qt::Key_Return);
    EXPECT_EQ(Fingering(), third);
}

TEST_F(StandardRun, StoreKeepsTheShownFingeringAtTheFoot)
{
    run.window.PressRoot(3); // C
    run.context.Run.CommandCode = Command::Store;
    run.context.Run.CurrentTask->Exec();
    const ChordObject& chord = run.context.Chord();
    // Store fills slot 1 of the empty bank; Fret[1] is string 2, the A string's 3 in x32010.
    ASSERT_EQ(chord.Count(), 1);
    EXPECT_EQ(chord.Record(1).Name.trimmed(), run.context.Filer.ShortName(0));
    EXPECT_EQ(chord.Record(1).Fret[1], 3);
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Picture1"), 0)->isHidden());
}

TEST_F(StandardRun, TheChordBookAsksForStandardTuning)
{
    auto* tunings = FindNamed<QComboBox>(run.window, QStringLiteral("Combo1"));
    auto* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    tunings->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is raised here to make the window retune.
    emit tunings->activated(2);
    ASSERT_NE(tunings->currentIndex(), 0);
    run.dialogs.Messages.clear();

    // No: back to the task the user came from.
    run.dialogs.Answers = {DialogAnswer::No};
    // Moving to the Standard chords tab with a non-standard tuning makes the window ask, so the
    // answer is queued before the switch.
    tabs->setCurrentIndex(0);
    ASSERT_FALSE(run.dialogs.Messages.isEmpty());
    EXPECT_EQ(run.dialogs.Messages[0].Text,
              run.context.UiText(TextId::StandardChordsNeedStandardTuning) + u'\n' +
                  run.context.UiText(TextId::RetuneToStandardQuestion));
    EXPECT_EQ(run.dialogs.Messages[0].Title, run.context.UiText(TextId::TuningAdviceTitle));
    EXPECT_EQ(tabs->currentIndex(), 1);

    // Yes: the guitar is retuned to standard and the task runs.
    run.dialogs.Messages.clear();
    run.dialogs.Answers = {DialogAnswer::Yes};
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tunings->currentIndex(), 0);
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
}
