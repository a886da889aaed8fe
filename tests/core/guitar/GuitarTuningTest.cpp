#include "guitar/GuitarTuning.h"
#include "core/guitar/FretboardFixture.h"
#include "guitar/TuningPresets.h"
#include "guitar/TuningState.h"
#include "guitar/TuningView.h"
#include "text/ExpertClass.h"
#include "text/TutorialListener.h"
#include "text/UiTextId.h"

using namespace fingrove;

namespace {

// The tuner panel, captions, pegs and string buttons as the tuning logic sets them.
class RecordingTuningView : public TuningView {
public:
    // TuningListIndex reads this field and SetTuningListIndex writes it. A test sets it to stand
    // for the user's choice, then reads it back to see whether the logic put the list back.
    int ListIndex = 0;
    bool GuitarEnabled = true;
    bool RootChoiceDisabled = false;
    // SetPegTip writes at the string's own number, so slots 1 to 6 hold the tips for strings 1 to
    // 6.
    std::array<QString, 7> PegTips;
    // Every press is appended in order, so a test can check that exactly one string was sounded.
    QList<int> PressedStrings;
    QString CapoLabel;
    QString TunerCaption;
    QString MainCaption;
    QString Sequence;

    int TuningListIndex() const override { return ListIndex; }
    // The list text is the preset name for whatever ListIndex currently holds.
    QString TuningListText() const override { return TuningPresets::Name(ListIndex); }
    void SetTuningListIndex(int index) override { ListIndex = index; }
    void EnableGuitarAndPegs(bool enabled) override { GuitarEnabled = enabled; }
    void SetPegTip(int string, const QString& tip) override { PegTips[size_t(string)] = tip; }
    void DisableRootAndChordChoice() override { RootChoiceDisabled = true; }
    void PressStringButton(int string) override { PressedStrings.append(string); }
    void ShowCapoLabel(const QString& text) override { CapoLabel = text; }
    void ShowTunerCaption(const QString& text) override { TunerCaption = text; }
    void ShowMainCaption(const QString& text) override { MainCaption = text; }
    // The sequence name goes into the main caption, e.g. "Fingrove -Blues.fgs (…)" in the caption
    // test.
    QString SequenceName() const override { return Sequence; }
};

// Keeps only the last tutorial text and main help context; it reports the sequencer as never
// running.
class RecordingTutorial : public TutorialListener {
public:
    QString Text;
    int HelpContext = 0;
    void ShowTutorialText(const QString& text) override { Text = text; }
    void SetMainHelpContext(int context) override { HelpContext = context; }
    void SetGuitarHelpContext(int) override {}
    bool SequencerRunning() const override { return false; }
};

using Strings = std::array<int, 6>;

class GuitarTuningTest : public test::FretboardTest {
protected:
    // Building a GuitarTuning already has effects, as the last test shows: it remembers and clears
    // the chord selection, fills the expert's ring and sets help context 80. Every call to this
    // helper repeats those steps; context fills the first two parameters.
    GuitarTuning Tuning()
    {
        return GuitarTuning(context, context, context.Run, context.Texts, context.Filer,
                            context.Dialog(), board, state, tuningView, expert);
    }

    // Chooses list entry `entry` and applies it as a click outside the tuner does.
    void Choose(int entry)
    {
        // The index must be set before Change, because Change reads the chosen entry through the
        // view.
        tuningView.ListIndex = entry;
        Tuning().Change();
    }

    // Strings 1 to 6 go into slots 0 to 5, matching the case tables below.
    Strings OpenStrings() const
    {
        Strings strings{};
        for (int s = 1; s <= 6; ++s)
            strings[size_t(s - 1)] = board.OpenString(s);
        return strings;
    }

    // A chord count of 1 is what these tests treat as chords being stored; the guarded paths then
    // refuse to retune or move the capo.
    void StoreAChord() { context.Chord().SetCount(1); }

    // How many markers of `string` are shown.
    int Shown(int string) const
    {
        // Counts frets 0 through NumberFrets inclusive, so an open-string marker counts too.
        int shown = 0;
        for (int f = 0; f <= board.NumberFrets(); ++f)
            shown += MarkerOf(f, string).Visible ? 1 : 0;
        return shown;
    }

    TuningState state;
    RecordingTuningView tuningView;
    RecordingTutorial tutorial;
    // expert is declared after tutorial, so tutorial already exists when expert is built with its
    // address; the expert's texts then reach RecordingTutorial.
    ExpertClass expert{context.Texts, &tutorial};
};

} // namespace

TEST_F(GuitarTuningTest, EveryListEntrySetsItsStringsAndIsRememberedAsSaved)
{
    GuitarTuning tuning = Tuning();
    tuning.FillPresetTuning(TuningPresets::Custom);
    // Slot 7 of both the board's open strings and the saved tuning holds the list entry the
    // strings came from, not a note.
    EXPECT_EQ(board.OpenString(7), TuningPresets::Custom);
    EXPECT_EQ(state.SavedTuning[7], TuningPresets::Custom);

    EXPECT_EQ(TuningPresets::FillTuningTypes(),
              (QStringList{"Standard", "Custom", "'G'", "'D'", "Dropped 'D'", "'D' modal", "'C'",
                           "'A'", "'D' minor"}));
    // Notes are semitone numbers, low E first. Standard is 8 13 18 23 27 32. 'G' lowers the two E
    // strings and the A string, giving 6 11 … 30.
    const struct {
        int entry;
        Strings strings;
        int saved; // the list entry the strings were last set from
    } cases[] = {
        {0, {8, 13, 18, 23, 27, 32}, 0},
        {2, {6, 11, 18, 23, 27, 30}, 2},
        {3, {6, 13, 18, 22, 25, 30}, 3},
        {4, {6, 13, 18, 23, 27, 32}, 4},
        {5, {6, 13, 18, 23, 25, 30}, 5},
        {6, {4, 11, 16, 23, 28, 32}, 6},
        {7, {8, 13, 17, 20, 25, 32}, 7},
        {8, {6, 13, 18, 21, 25, 30}, 8},
        // "Custom" keeps the strings, and what they were set from, of the entry before.
        {1, {6, 13, 18, 21, 25, 30}, 8},
    };
    // The order matters: the final Custom case must see entry 8's strings still on the board.
    // FretNotes(7, s) is the open note plus seven semitones.
    for (const auto& c : cases) {
        Choose(c.entry);
        EXPECT_EQ(OpenStrings(), c.strings) << c.entry;
        EXPECT_EQ(board.OpenString(7), c.saved);
        EXPECT_EQ(state.SavedTuning[7], c.saved);
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(state.SavedTuning[size_t(s)], c.strings[size_t(s - 1)]) << c.entry;
            EXPECT_EQ(board.FretNotes(7, s), c.strings[size_t(s - 1)] + 7) << c.entry;
        }
        // The pegs tune only a custom guitar.
        EXPECT_EQ(tuningView.GuitarEnabled, c.entry == TuningPresets::Custom) << c.entry;
    }
    // With a chord stored, even choosing Custom leaves the pegs disabled.
    StoreAChord();
    Choose(TuningPresets::Custom);
    EXPECT_FALSE(tuningView.GuitarEnabled);
}

TEST_F(GuitarTuningTest, TheOpenStringsBecomeTheWorkingChordAsDotsAtTheCapo)
{
    board.CapoFretPosition = 2;
    // Each string sounds its open note plus 2 behind the capo, so the chord dots all sit on fret
    // 2.
    Choose(2); // 'G': D G D G B D, sounding E A E A C# E behind the capo
    const ChordObject& chord = context.Chord();
    EXPECT_EQ(chord.Root(), 1); // A major
    const char* names[] = {"E", "A", "E", "A", "C#", "E"};
    // Index 0 is root, 1 third and 2 fifth in the board's note colours; the marker border takes
    // that colour.
    const int colour[] = {2, 0, 2, 0, 1, 2}; // fifth, root, fifth, root, third, fifth
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(chord.Mute(s), StringState::Sounds) << s;
        EXPECT_EQ(chord.Fret(s), 2) << s;
        EXPECT_EQ(chord.Note(s), board.OpenString(s) + 2) << s;
        EXPECT_EQ(view.Labels[size_t(s)], QLatin1String(names[s - 1])) << s;
        const MarkerState& dot = MarkerOf(2, s);
        EXPECT_TRUE(dot.Visible && dot.Solid) << s;
        EXPECT_EQ(dot.FillColour, MarkerState::Black) << s;
        EXPECT_EQ(dot.BorderColour, board.NoteColours(colour[s - 1])) << s;
        // Only the dot at the capo fret is visible on each string.
        EXPECT_EQ(Shown(s), 1) << s;
    }
    EXPECT_FALSE(tuningView.RootChoiceDisabled);

    // Strings that form no chord leave the root and chord choice off.
    tuningView.ListIndex = TuningPresets::Custom;
    // Chromatic open strings 8 to 13 are set straight on the board with Custom selected; Change
    // then finds no chord in them.
    const int chromatic[] = {8, 9, 10, 11, 12, 13};
    for (int s = 1; s <= 6; ++s)
        board.SetOpenString(s, chromatic[s - 1]);
    GuitarTuning custom = Tuning();
    custom.Change();
    EXPECT_TRUE(tuningView.RootChoiceDisabled);
    EXPECT_TRUE(custom.OpenTuningNote().isEmpty());

    // 'D' tunes to an open D major chord, so the open-tuning note is given.
    tuningView.ListIndex = 3; // 'D': an open D major chord
    GuitarTuning open = Tuning();
    open.Change();
    EXPECT_EQ(open.OpenTuningNote(), context.UiText(TextId::OpenStringTuning));
}

TEST_F(GuitarTuningTest, LabelsNameTheTuningAndTheCapo)
{
    const struct {
        int entry;
        int capo;
        bool tuner;
        const char* sequence;
        const char* capoLabel;
        const char* tunerCaption;
        const char* tuningCaption;
        const char* mainCaption;
    } cases[] = {
        {0, 0, false, "", "No Capo", "", "Standard  E A D G B E, No Capo)",
         "Fingrove - (Standard  E A D G B E, No Capo)"},
        {5, 2, true, "Blues.fgs", "Fret 2", "'D' modal tuning - D A D G A D / Capo on fret 2",
         "'D' modal  D A D G A D, Capo on fret 2)",
         "Fingrove -Blues.fgs ('D' modal  D A D G A D, Capo on fret 2)"},
        {0, 0, true, "", "No Capo", "Standard tuning - E A D G B E / No Capo",
         "Standard  E A D G B E, No Capo)", "Fingrove - (Standard  E A D G B E, No Capo)"},
    };
    for (const auto& c : cases) {
        board.CapoFretPosition = int16_t(c.capo);
        // -1 stands for true in TunerActive.
        state.TunerActive = c.tuner ? -1 : 0;
        tuningView.Sequence = QLatin1String(c.sequence);
        // Cleared so that a case with the tuner off shows no leftover caption from an earlier
        // case.
        tuningView.TunerCaption.clear();
        Choose(c.entry);
        EXPECT_EQ(tuningView.CapoLabel, QLatin1String(c.capoLabel));
        EXPECT_EQ(tuningView.TunerCaption, QLatin1String(c.tunerCaption));
        EXPECT_EQ(state.TuningCaption, QLatin1String(c.tuningCaption));
        EXPECT_EQ(tuningView.MainCaption, QLatin1String(c.mainCaption));
    }
}

TEST_F(GuitarTuningTest, PegArrowsRetuneACustomStringSoundItAndSayWhatItIsTunedTo)
{
    const struct {
        int string;
        bool up;
        int capo;
        int open;         // the string's open note afterwards
        const char* tune; // its note behind the capo, as the tip names it
    } cases[] = {
        {1, true, 0, 9, "F"},    // low E up to F
        {6, false, 0, 31, "Eb"}, // high E down to E flat
        {6, true, 2, 33, "G"},   // F behind a capo on 2 sounds G
    };
    for (const auto& c : cases) {
        Choose(TuningPresets::Standard);
        // The capo is set between Standard and Custom, so Custom keeps both the standard strings
        // and the capo.
        board.CapoFretPosition = int16_t(c.capo);
        Choose(TuningPresets::Custom);
        tuningView.PressedStrings.clear();
        board.PegNumber = int16_t(c.string);
        // -1 marks the up arrow.
        board.PegUp = c.up ? -1 : 0;
        context.Run.CommandCode = Command::TurnPeg;
        GuitarTuning tuning = Tuning();
        tuning.Executive();
        EXPECT_EQ(board.OpenString(c.string), c.open) << c.string;
        EXPECT_EQ(board.FretNotes(0, c.string), c.open);
        EXPECT_EQ(context.Chord().Note(c.string), c.open + c.capo);
        EXPECT_EQ(tuningView.PressedStrings, QList<int>{c.string});
        // The tip numbers strings the other way, as 7 minus the string, so string 1 is called 6.
        EXPECT_EQ(tuningView.PegTips[size_t(c.string)],
                  context.UiText(TextId::YouHaveTunedString) + QString::number(7 - c.string) +
                      context.UiText(TextId::TunedTo) + QLatin1String(c.tune));
        EXPECT_EQ(tutorial.Text,
                  tuning.OpenTuningNote() + context.UiText(TextId::CustomiseTuningHint));
        // Only the pegged string changed.
        EXPECT_EQ(board.OpenString(c.string == 1 ? 2 : 1), c.string == 1 ? 13 : 8);
    }

    // With a chord stored the tuning stays as it is.
    const Strings before = OpenStrings();
    StoreAChord();
    tuningView.PressedStrings.clear();
    // Command::TurnPeg is still set from the loop, so this is another peg turn; with a chord
    // stored it changes nothing, sounds no string and raises one message.
    Tuning().Executive();
    EXPECT_EQ(OpenStrings(), before);
    EXPECT_TRUE(tuningView.PressedStrings.isEmpty());
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_EQ(dialogs.Messages[0].Text, context.UiText(TextId::StoredWithAnotherTuning));
}

TEST_F(GuitarTuningTest, TheTuningListIsGuardedByStoredChordsAndByStandardChords)
{
    const Strings standard = {8, 13, 18, 23, 27, 32};
    const Strings g = {6, 11, 18, 23, 27, 30};
    const struct {
        const char* name;
        bool stored;
        int startTask;
        int entry;
        DialogAnswer answer;
        QList<int> message; // the question's lines; none: no question
        int listAfter;
        Strings strings;
        int startTaskAfter;
    } cases[] = {
        {"stored chords refuse",
         true,
         2,
         2,
         DialogAnswer::Ok,
         {TextId::StoredWithAnotherTuning},
         0,
         standard,
         2},
        {"stored chords, same entry", true, 2, 0, DialogAnswer::Ok, {}, 0, standard, 2},
        {"standard chords, yes",
         false,
         1,
         2,
         DialogAnswer::Yes,
         {TextId::UsingStandardChords, TextId::TuneToNonStandardQuestion},
         2,
         g,
         2},
        {"standard chords, no",
         false,
         1,
         2,
         DialogAnswer::No,
         {TextId::UsingStandardChords, TextId::TuneToNonStandardQuestion},
         0,
         standard,
         1},
        {"standard chords keep standard", false, 1, 0, DialogAnswer::Ok, {}, 0, standard, 1},
        {"designer chords", false, 2, 2, DialogAnswer::Ok, {}, 2, g, 2},
    };
    for (const auto& c : cases) {
        context.Chord().SetCount(0);
        Choose(TuningPresets::Standard);
        if (c.stored)
            StoreAChord();
        dialogs.Messages.clear();
        // Exactly one answer is queued, so any second question would find none.
        dialogs.Answers = {c.answer};
        context.Run.TaskMode = static_cast<Task>(c.startTask);
        GuitarTuning tuning = Tuning();
        tuningView.ListIndex = c.entry;
        context.Run.CommandCode = Command::ChooseTuning;
        tuning.Executive();

        QString expected;
        // The question's lines are the texts of the listed ids, joined by newlines.
        for (const int id : c.message)
            expected +=
                (expected.isEmpty() ? QString() : QStringLiteral("\n")) + context.UiText(id);
        if (expected.isEmpty()) {
            EXPECT_TRUE(dialogs.Messages.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(dialogs.Messages.size(), 1) << c.name;
            EXPECT_EQ(dialogs.Messages[0].Text, expected) << c.name;
            EXPECT_EQ(dialogs.Messages[0].Title, context.UiText(TextId::TuningAdviceTitle))
                << c.name;
            EXPECT_EQ(dialogs.Messages[0].Icon, DialogIcon::Warning) << c.name;
        }
        EXPECT_EQ(tuningView.ListIndex, c.listAfter) << c.name;
        EXPECT_EQ(OpenStrings(), c.strings) << c.name;
        EXPECT_EQ(tuning.StartTask(), static_cast<Task>(c.startTaskAfter)) << c.name;
    }
}

TEST_F(GuitarTuningTest, TheCapoMovesWithTheArrowsUnlessChordsAreStored)
{
    const struct {
        int capo;
        bool up;
        int orientation;
        int stored;
        int after;
    } arrows[] = {
        {0, true, 1, 0, 1},     {11, true, 1, 0, 11}, {0, false, 1, 0, 0},
        {5, false, 1, 0, 4},    {5, true, -1, 0, 4},  {0, true, -1, 0, 0},
        {11, false, -1, 0, 11}, {3, false, -1, 0, 4}, {3, true, 1, 2, 3},
    };
    for (const auto& a : arrows) {
        EXPECT_EQ(GuitarTuning::CapoAfterArrow(a.capo, a.up, a.orientation, a.stored), a.after)
            << a.capo << (a.up ? " up " : " down ") << a.orientation << " " << a.stored;
    }

    Choose(TuningPresets::Standard);
    board.CapoFretPosition = 3;
    context.Run.CommandCode = Command::MoveCapo;
    // The capo position is already 3 on the board; MoveCapo applies it to the label, the chord
    // frets and the tutorial hint.
    Tuning().Executive();
    EXPECT_TRUE(board.CapoVisible());
    EXPECT_EQ(tuningView.CapoLabel, QStringLiteral("Fret 3"));
    EXPECT_EQ(context.Chord().Fret(1), 3);
    EXPECT_EQ(tutorial.Text.left(context.UiText(TextId::TuneWithoutCapoHint).size()),
              context.UiText(TextId::TuneWithoutCapoHint));

    StoreAChord();
    // With a chord stored, each move only raises a message naming the capo fret, or no capo for 0.
    // The label keeps "Fret 3" even after position 0.
    for (const int capo : {3, 0}) {
        dialogs.Messages.clear();
        board.CapoFretPosition = int16_t(capo);
        Tuning().Executive();
        ASSERT_EQ(dialogs.Messages.size(), 1);
        EXPECT_EQ(dialogs.Messages[0].Text,
                  context.UiText(TextId::StoredChordsWith) +
                      (capo ? context.UiText(TextId::CapoSetOnFret) + QString::number(capo)
                            : context.UiText(TextId::NoCapoSet)) +
                      context.UiText(TextId::DeleteToMoveCapo));
        EXPECT_EQ(tuningView.CapoLabel, QStringLiteral("Fret 3")); // nothing re-applied
    }
}

TEST_F(GuitarTuningTest, MakingOneStartsTheTuningTutorialOnTheWorkingChord)
{
    context.Chord().SetSelection(4);
    context.Chord().Subscript = 7;
    context.Run.TaskMode = Task::UnknownChords;
    GuitarTuning tuning = Tuning();
    // The constructor remembers selection 4, subscript 7 and the task mode, then resets the
    // selection to 0.
    EXPECT_EQ(tuning.RememberedSelection(), 4);
    EXPECT_EQ(tuning.RememberedSubscript(), 7);
    EXPECT_EQ(tuning.StartTask(), Task::UnknownChords);
    EXPECT_EQ(context.Chord().Selection(), 0);
    EXPECT_EQ(expert.RingIds(), (QList<int>{TextId::TuneRealGuitarHint,
                                            TextId::HearComputerGuitarHint, TextId::PlectrumHint}));
    EXPECT_EQ(tutorial.HelpContext, 80);

    tuningView.ListIndex = TuningPresets::Custom;
    context.Run.CommandCode = Command::ChooseTuning;
    tuning.Executive();
    EXPECT_TRUE(tutorial.Text.startsWith(context.UiText(TextId::CustomiseTuningHint)));
    // Choosing Custom puts the customise hint first, with the expert's ring texts after it.
    EXPECT_NE(tutorial.Text, context.UiText(TextId::CustomiseTuningHint)); // the ring follows
}
