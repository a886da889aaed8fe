/*
 * Tests the dialog that names an unknown chord. Each test starts the program with only strings 1
 * and 6 sounding. The dialog lists those strings and picks the first string's note in its note
 * list. Ok refuses an empty name and keeps the dialog open; with a name it stores the name, a
 * user-named type and the chosen root. Cancel leaves the chord's type alone.
 */
#include "tasks/AnonChords.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

// Only the two open E strings sound.
void OpenEStrings(ChordObject& chord)
{
    // Every string is muted first, so no string from the start-up chord still sounds besides the
    // two set below.
    for (int s = 1; s <= 6; ++s)
        chord.SetMute(s, StringState::Muted);
    chord.SetMute(1, StringState::Sounds);
    chord.SetNote(1, 8);
    chord.SetMute(6, StringState::Sounds);
    // Note 32 is listed as note 8 below, the same note as string 1, two octaves (24) up.
    chord.SetNote(6, 32);
}

class NamingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // Messages from start-up are dropped, so the first Ok's refusal is the only message
        // counted.
        run.dialogs.Messages.clear();
        OpenEStrings(run.context.Chord());
    }
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(NamingRun, ListsTheSoundingStringsTheGuitaristsWay)
{
    const auto entries = AnonChords::SoundingStrings(run.context);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Text, QStringLiteral("(String 1)E"));
    EXPECT_EQ(entries[1].Text, QStringLiteral("(String 6)E"));
    EXPECT_EQ(entries[0].Note, 8);
    EXPECT_EQ(entries[1].Note, 8);

    AnonChords window(run.context);
    EXPECT_EQ(window.windowTitle(), run.context.UiText(TextId::UnknownChordsTitle));
    EXPECT_EQ(window.findChild<QListWidget*>(QStringLiteral("List1"))->count(), 2);
    // The first string's note is chosen in the note list.
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentData().toInt(), 8);
}

TEST_F(NamingRun, OkNeedsANameAndThenNamesTheChord)
{
    AnonChords window(run.context);
    window.show();
    window.Ok();
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Text, run.context.UiText(TextId::NameTheUnknownChord));
    EXPECT_TRUE(window.isVisible());

    auto* name = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    name->setText(QStringLiteral("Drone and more"));
    // The name field keeps only the first eight characters.
    EXPECT_EQ(name->text(), QStringLiteral("Drone an"));
    window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0); // A
    window.Ok();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const ChordObject& chord = run.context.Chord();
    EXPECT_EQ(chord.Name(), QStringLiteral("Drone an"));
    EXPECT_EQ(chord.ChordType(), ChordObject::UserNamedType);
    // Combo index 0 (A) gives root 1, so roots count from A = 1.
    EXPECT_EQ(chord.Root(), 1);
    EXPECT_EQ(FindNamed<QLabel>(run.window, QStringLiteral("Panel3D3"))->text(),
              QStringLiteral("Drone an"));
}

TEST_F(NamingRun, CancelTellsTheTaskNotToStore)
{
    AnonChords window(run.context);
    window.show();
    window.Cancel();
    EXPECT_TRUE(window.Cancelled());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_NE(run.context.Chord().ChordType(), ChordObject::UserNamedType);
}
