/*
 * Tests ExpertClass, which keeps a ring of help sentences taken from a string of text ids and
 * shows them through a TutorialListener. Each test builds a tiny UiTextTable whose texts echo
 * their ids, passes a RecordingTutorial, calls Init with an id string and a help context, then
 * rolls the ring or sends messages and checks what the listener recorded. Init first shows an
 * empty text, so rolled texts start at index 1 of the recorded list. After each roll, Ptr is the
 * ring index of the sentence shown first.
 */
#include "text/ExpertClass.h"
#include "text/TutorialListener.h"
#include "text/UiTextTable.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Records calls instead of drawing them: shown keeps every text in order, and the contexts keep
// the last value set.
class RecordingTutorial : public TutorialListener {
public:
    void ShowTutorialText(const QString& text) override { shown.append(text); }
    void SetMainHelpContext(int context) override { mainContext = context; }
    void SetGuitarHelpContext(int context) override { guitarContext = context; }
    // The class reads this back, and the answer decides whether Init changes the guitar context.
    bool SequencerRunning() const override { return sequencerRunning; }

    QStringList shown;
    // -1 means no context has been set yet.
    int mainContext = -1;
    int guitarContext = -1;
    bool sequencerRunning = false;
};

// Each text is its own id in brackets, so a roll shows the order directly.
UiTextTable NumberTexts()
{
    UiTextTable table;
    table.Parse(QStringLiteral("22\t<022>\n23\t<023>\n50\t<050>\n216\t<216>\n291\t<291>\n"
                               "292\t<292>\n304\t<304>\n"));
    return table;
}

} // namespace

TEST(ExpertClass, RollsTheRingOneSentenceOnEachTime)
{
    const UiTextTable texts = NumberTexts();
    RecordingTutorial tutorial;
    ExpertClass expert(texts, &tutorial);
    // Ids are separated by spaces, outer spaces are ignored, and leading zeros are dropped, so
    // "050" becomes 50.
    expert.Init(QStringLiteral(" 291 050 292 023 022 "), 50);
    EXPECT_EQ(expert.RingIds(), (QList<int>{291, 50, 292, 23, 22}));
    EXPECT_EQ(tutorial.shown, QStringList{QString()}); // Init empties the box
    expert.RollHelp();
    expert.RollHelp();
    // Each roll moves the pointer one step and joins the whole ring from there, wrapping around:
    // starting at index 1 (050), the five texts end with 291.
    EXPECT_EQ(tutorial.shown.at(1), QStringLiteral("<050><292><023><022><291>"));
    EXPECT_EQ(tutorial.shown.at(2), QStringLiteral("<292><023><022><291><050>"));
    // Two rolls from 0 leave the pointer at 2, the index of <292>, which is shown first.
    EXPECT_EQ(expert.Ptr(), 2);
}

TEST(ExpertClass, ThreeRollsOfAThreeSentenceRingComeFullCircle)
{
    const UiTextTable texts = NumberTexts();
    RecordingTutorial tutorial;
    ExpertClass expert(texts, &tutorial);
    expert.Init(QStringLiteral("022 216 023"), 10);
    for (int i = 0; i < 3; ++i)
        expert.RollHelp();
    EXPECT_EQ(tutorial.shown.mid(1),
              (QStringList{QStringLiteral("<216><023><022>"), QStringLiteral("<023><022><216>"),
                           QStringLiteral("<022><216><023>")}));
    // Three steps around a three-sentence ring wrap the pointer back to 0.
    EXPECT_EQ(expert.Ptr(), 0);
}

TEST(ExpertClass, OneSentenceRingAndPointerSetByHand)
{
    const UiTextTable texts = NumberTexts();
    RecordingTutorial tutorial;
    ExpertClass expert(texts, &tutorial);
    // A one-sentence ring rolls onto itself and shows the same text each time.
    expert.Init(QStringLiteral("304"), 0);
    expert.RollHelp();
    expert.RollHelp();
    EXPECT_EQ(tutorial.shown.mid(1),
              (QStringList{QStringLiteral("<304>"), QStringLiteral("<304>")}));

    expert.Init(QStringLiteral("291 050 292 023 022"), 50);
    // Index 4 is the last sentence, so the next roll wraps to index 0.
    expert.SetPtr(4);
    expert.RollHelp();
    EXPECT_EQ(tutorial.shown.last(), QStringLiteral("<291><050><292><023><022>"));
    EXPECT_EQ(expert.Ptr(), 0);
}

TEST(ExpertClass, MainMessageRollsOnlyWhenAsked)
{
    const UiTextTable texts = NumberTexts();
    RecordingTutorial tutorial;
    ExpertClass expert(texts, &tutorial);
    expert.Init(QStringLiteral("022 216 023"), 20);
    // With 0, only the message is shown and the pointer stays; with -1, the next roll of the ring
    // is appended and the pointer advances.
    expert.MainMessage(QStringLiteral("Done. "), 0);
    EXPECT_EQ(tutorial.shown.last(), QStringLiteral("Done. "));
    EXPECT_EQ(expert.Ptr(), 0);
    expert.MainMessage(QStringLiteral("Done. "), -1);
    EXPECT_EQ(tutorial.shown.last(), QStringLiteral("Done. <216><023><022>"));
    EXPECT_EQ(expert.Ptr(), 1);
}

TEST(ExpertClass, HelpContextsFollowTheRingUnlessTheSequencerRuns)
{
    const UiTextTable texts = NumberTexts();
    RecordingTutorial tutorial;
    ExpertClass expert(texts, &tutorial);
    expert.Init(QStringLiteral("022"), 10);
    EXPECT_EQ(tutorial.mainContext, 10);
    EXPECT_EQ(tutorial.guitarContext, 10);
    // While the sequencer runs, Init still sets the main context but leaves the guitar context at
    // its earlier 10.
    tutorial.sequencerRunning = true;
    expert.Init(QStringLiteral("022"), 80);
    EXPECT_EQ(tutorial.mainContext, 80);
    EXPECT_EQ(tutorial.guitarContext, 10);
}
