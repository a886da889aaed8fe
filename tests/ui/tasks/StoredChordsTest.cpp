/*
 * Exercises the bank of stored chords through the running application. It covers storing the
 * working chord into slots, the pictures that show them page by page, deleting, the checks that
 * can refuse a chord, and the Stored chords task reached by tab or by clicking a picture. Finger
 * writes a fingering straight into the working chord, and StoreChord then calls the bank's
 * SaveSequenceChord. Outcomes are read from the chord's slot records, from the picture strip's
 * widgets and geometry, and from recorded dialog messages, whose answers each test queues before
 * the step that asks.
 */
#include "guitar/ui/ChordGraphics.h"
#include "tasks/StoredChordClass.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"
#include "util/Rounding.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <array>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

// Finger turns this into a muted string held at the capo fret.
constexpr int X = -1; // a muted string in a fingering

// Frets of strings 1..6 from the low E side; X mutes a string.
using Frets = std::array<int, 6>;

class StoredRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        run.dialogs.Messages.clear();
        // Answers are cleared too, so no answer queued by an earlier step can be taken by a later
        // question.
        run.dialogs.Answers.clear();
    }

    ChordObject& Chord() { return run.context.Chord(); }
    StoredChordBank& Store() { return run.windows.Bank; }
    StoredChordStrip& Strip() { return run.window.StoredChords(); }
    QTabBar* Tabs() { return FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1")); }
    StoredChordPicture* Picture(int index) { return Strip().Picture(index); }

    // The working chord becomes `frets` with root `root` and chord type `type`.
    void Finger(const Frets& frets, int root = 1, int type = 0)
    {
        ChordObject& chord = Chord();
        const int capo = run.context.Board().CapoFretPosition;
        // Selection 0 leaves no stored chord picked while the fingering is written.
        chord.SetSelection(0);
        chord.SetRoot(root);
        chord.Subscript = static_cast<int16_t>(type);
        for (int s = 1; s <= 6; ++s) {
            const int fret = frets[static_cast<size_t>(s - 1)];
            chord.SetMute(s, fret == X ? StringState::Muted : StringState::Sounds);
            // A muted string still gets a fret, the capo position, so its note is defined. With no
            // capo this is 0, as the stored {0, 0, 2, 2, 2, 0} of a muted low E shows below.
            chord.SetFret(s, fret == X ? capo : fret);
            // Each note is the string's open note plus its fret, so fret 2 is two steps above that
            // open string.
            chord.SetNote(s, run.context.Board().OpenString(s) + chord.Fret(s));
        }
    }
    // Stores an open-position chord of root `root`.
    void StoreChord(int root = 1, const Frets& frets = {X, 0, 2, 2, 2, 0})
    {
        Finger(frets, root);
        // The bank picks the slot: a freed one first, otherwise the one after LastChord, as the
        // tests below check.
        Store().SaveSequenceChord(-1);
    }
    void StoreChords(int n)
    {
        // Roots cycle from 1 to 12, so slot n holds root 1 + (n - 1) % 12; for example, slot 13
        // holds root 1.
        for (int i = 0; i < n; ++i)
            StoreChord(1 + i % 12);
    }
    // The stored chords' pictures that are on screen, by index.
    QList<int> ShownPictures()
    {
        QList<int> shown;
        // Every possible slot index is tried. Picture gives null for a slot with no picture, and a
        // hidden picture belongs to another page.
        for (int i = 0; i < ChordObject::GetLimit; ++i) {
            if (StoredChordPicture* picture = Picture(i); picture && !picture->isHidden())
                shown.append(i);
        }
        return shown;
    }
    // Where a picture must stand, in pixels: place k of its page after the
    // first picture, k x L0 + (k - 1) x W0 twips from the left.
    QRect ExpectedPlace(int k)
    {
        const QRect first = run.window.Layout().CurrentTwips(Picture(0));
        // Fifteen twips make a pixel, rounded to the nearest one.
        const auto px = [](int twips) { return Round(twips / 15.0); };
        // For example, with the first picture at x 120 twips and 900 wide, place 3 is 3 x 120 + 2
        // x 900 = 2160 twips, which is 144 px. Place 1 gives the first picture's own x.
        const int left = k * first.x() + (k - 1) * first.width();
        return QRect(px(left), px(first.y()), px(first.width()), px(first.height()));
    }
    QString BankCaption()
    {
        // The frame's title is the number of the page shown.
        return FindNamed<QGroupBox>(run.window, QStringLiteral("SSFrame2"))->title();
    }
    void Press(const char* button)
    {
        FindNamed<QPushButton>(run.window, QString::fromLatin1(button))->click();
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(StoredRun, EachStoredChordTakesTheNextSlotAndItsPlaceOnItsPage)
{
    // Sixteen stores fill page 1's fifteen places and one place of page 2.
    StoreChords(16);
    ChordObject& chord = Chord();
    EXPECT_EQ(chord.Count(), 16);
    EXPECT_EQ(chord.LastChord, 16);
    EXPECT_EQ(chord.Selection(), 0);
    // The sixteenth opens page 2: shown alone, at the first place, on page 2's colour.
    EXPECT_EQ(chord.BankNumber(), 2);
    EXPECT_EQ(BankCaption(), QStringLiteral("2"));
    EXPECT_EQ(ShownPictures(), QList<int>{15});
    StoredChordPicture* sixteenth = Picture(15);
    ASSERT_NE(sixteenth, nullptr);
    EXPECT_EQ(sixteenth->geometry(), Picture(0)->geometry());
    const QImage image = sixteenth->Picture().toImage();
    // A point near the top right corner lies in the picture's label band, whose colour marks the
    // page.
    const QPoint labelBand(image.width() - 4, 4);
    EXPECT_EQ(image.pixelColor(labelBand), ChordGraphics::PageColour(2));
    EXPECT_EQ(Picture(0)->Picture().toImage().pixelColor(labelBand), ChordGraphics::PageColour(1));
    // Each slot keeps its chord's name, its type and the notes of its strings.
    for (int slot = 1; slot <= 16; ++slot) {
        const ChordRecord& stored = chord.Record(slot);
        EXPECT_EQ(stored.Root, 1 + (slot - 1) % 12) << slot;
        EXPECT_EQ(stored.Name, ChordRecord::FitName(run.context.Filer.ShortName(0))) << slot;
        // The muted low E is stored with fret 0, the capo position Finger gave it.
        EXPECT_EQ(stored.Fret, (std::array<int16_t, 6>{0, 0, 2, 2, 2, 0})) << slot;
        EXPECT_EQ(stored.Mute[0], StringState::Muted) << slot;
    }
    // Page 1 again: its fifteen pictures, none of page 2.
    chord.SetBankNumber(1);
    EXPECT_EQ(ShownPictures().size(), 15);
    EXPECT_FALSE(ShownPictures().contains(15));
}

TEST_F(StoredRun, PicturesStandAtTheirPlaceOfThePageAndFollowTheLayout)
{
    StoreChords(31);
    const struct {
        int slot;
        int place;
    } cases[] = {{1, 1}, {2, 2}, {14, 14}, {15, 15}, {16, 1}, {29, 14}, {30, 15}, {31, 1}};
    // Each place is checked at normal size and after scaling by 1.5, so positions must follow the
    // layout's current twips.
    for (double scale : {1.0, 1.5}) {
        run.window.ResizeControlsOn(scale, scale, scale);
        // Resizing takes effect through queued events, which are handled here before any geometry
        // is read.
        QCoreApplication::processEvents();
        for (const auto& c : cases) {
            StoredChordPicture* picture = Picture(c.slot - 1);
            ASSERT_NE(picture, nullptr) << c.slot;
            EXPECT_EQ(picture->geometry(), ExpectedPlace(c.place))
                << "slot " << c.slot << " scale " << scale;
        }
    }
    // The fifteenth stays clear of the page box.
    const QWidget* pageBox = FindNamed(run.window, QStringLiteral("SSFrame2"));
    EXPECT_LT(Picture(14)->geometry().right(), pageBox->geometry().left());
}

TEST_F(StoredRun, ADeletedSlotIsTheFirstToBeFilledAgain)
{
    StoreChords(5);
    // Tab 3 opens the Stored chords task, where a picture click selects that chord for Deleter.
    Tabs()->setCurrentIndex(3);
    ASSERT_EQ(run.context.Run.TaskMode, Task::StoredChords);
    // Picture index 2 shows slot 3.
    ASSERT_TRUE(Picture(2)->Click());
    Press("Deleter");
    EXPECT_EQ(Chord().Count(), 4);
    EXPECT_TRUE(Chord().Record(3).IsEmpty());
    // The deleted slot's picture is removed, not just hidden, and the other pictures keep their
    // places.
    EXPECT_EQ(Picture(2), nullptr);
    EXPECT_EQ(ShownPictures(), (QList<int>{0, 1, 3, 4}));
    EXPECT_TRUE(run.window.TutorialText().startsWith(run.context.UiText(TextId::ChordDeletedHint)));
    // With nothing selected after the delete, Deleter is disabled.
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Deleter"))->isEnabled());

    StoreChord(8);
    EXPECT_EQ(Chord().Count(), 5);
    EXPECT_EQ(Chord().LastChord, 5);
    // The new chord takes the freed slot 3 although LastChord is 5, and its picture takes place 3
    // again.
    EXPECT_EQ(Chord().Record(3).Root, 8);
    ASSERT_NE(Picture(2), nullptr);
    EXPECT_EQ(Picture(2)->geometry(), ExpectedPlace(3));
    EXPECT_EQ(ShownPictures(), (QList<int>{0, 1, 2, 3, 4}));
    // A further chord goes after the last slot used.
    StoreChord(9);
    EXPECT_EQ(Chord().LastChord, 6);
    EXPECT_EQ(Chord().Record(6).Root, 9);
}

TEST_F(StoredRun, AFullBankRefusesAnotherChordAndChangesNothing)
{
    // GetLimit slots, 105 here, fill seven pages of fifteen.
    StoreChords(ChordObject::GetLimit);
    ChordObject& chord = Chord();
    ASSERT_EQ(chord.Count(), 105);
    ASSERT_TRUE(run.dialogs.Messages.isEmpty());
    const int page = chord.BankNumber();
    const QList<int> shown = ShownPictures();
    // Root and name of each used slot, to show that the refusal left every record as it was.
    const auto bank = [&chord] {
        QStringList names;
        for (int slot = 1; slot <= chord.Last(); ++slot)
            names.append(QString::number(chord.Record(slot).Root) + chord.Record(slot).Name);
        return names;
    };
    const QStringList before = bank();

    // The 106th store brings one OK-only message and leaves the count, the last slot, the page,
    // the pictures and the records unchanged.
    StoreChord(3, {3, 2, 0, 0, 0, 3});
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    const auto& message = run.dialogs.Messages[0];
    EXPECT_EQ(message.Text, run.context.UiText(TextId::YouMayStoreUpTo) + QStringLiteral("105") +
                                run.context.UiText(TextId::DeleteAnotherFirst));
    EXPECT_EQ(message.Title, run.context.UiText(TextId::TooManyChordsTitle));
    EXPECT_EQ(message.Buttons, DialogButtons::Ok);
    EXPECT_EQ(chord.Count(), 105);
    EXPECT_EQ(chord.LastChord, 105);
    EXPECT_EQ(chord.Last(), 105);
    EXPECT_EQ(chord.BankNumber(), page);
    EXPECT_EQ(ShownPictures(), shown);
    EXPECT_EQ(bank(), before);

    // After one delete the chord goes into the freed slot.
    chord.SetSelection(40);
    Store().DeleteSelected();
    run.dialogs.Messages.clear();
    StoreChord(3, {3, 2, 0, 0, 0, 3});
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    EXPECT_EQ(chord.Count(), 105);
    EXPECT_EQ(chord.Record(40).Root, 3);
    EXPECT_EQ(chord.Record(40).Fret, (std::array<int16_t, 6>{3, 2, 0, 0, 0, 3}));
}

TEST_F(StoredRun, AChordSpreadOverMoreThanFourFretsIsStoredOnlyWhenTheUserSaysYes)
{
    // Asking follows the span from the lowest to the highest fretted string: frets 1 to 5 ask and
    // 1 to 4 do not. Open strings and strings at the capo fret do not count, so capo 2 with frets
    // 2 and 6 stays quiet.
    const struct {
        const char* what;
        Frets frets;
        int capo;
        bool asks;
    } cases[] = {
        {"frets 1 and 5", {X, 1, 3, 5, X, X}, 0, true},
        {"frets 1 and 4", {X, 1, 2, 4, X, X}, 0, false},
        {"open strings and fret 4", {0, 4, 2, 0, 0, 0}, 0, false},
        {"frets 2 and 7", {X, 2, 4, 7, X, X}, 0, true},
        {"capo 2: the capo fret and fret 6", {2, 6, 4, 2, 2, 2}, 2, false},
        {"capo 2: frets 3 and 7", {X, 3, 5, 7, X, X}, 2, true},
    };
    for (const auto& c : cases) {
        // Each case runs with No and then Yes. A case that asks is stored once, on Yes, and a case
        // that does not ask is stored both times.
        for (DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Yes}) {
            // The capo is set before Finger, which reads it for the muted strings.
            run.context.Board().CapoFretPosition = static_cast<int16_t>(c.capo);
            run.dialogs.Messages.clear();
            run.dialogs.Answers = {answer};
            const int before = Chord().Count();
            Finger(c.frets);
            Store().SaveSequenceChord(-1);
            const bool stored = !c.asks || answer == DialogAnswer::Yes;
            EXPECT_EQ(Chord().Count(), before + (stored ? 1 : 0)) << c.what;
            // LastChord keeps pace with Count, so a refused chord leaves no empty slot behind.
            EXPECT_EQ(Chord().LastChord, Chord().Count()) << c.what;
            if (c.asks) {
                ASSERT_EQ(run.dialogs.Messages.size(), 1) << c.what;
                EXPECT_EQ(run.dialogs.Messages[0].Text,
                          run.context.UiText(TextId::FingerSpanQuestion))
                    << c.what;
                EXPECT_EQ(run.dialogs.Messages[0].Title,
                          run.context.UiText(TextId::FingerSpanTitle))
                    << c.what;
                EXPECT_EQ(run.dialogs.Messages[0].Buttons, DialogButtons::YesNo) << c.what;
            } else {
                EXPECT_TRUE(run.dialogs.Messages.isEmpty()) << c.what;
            }
        }
    }
}

TEST_F(StoredRun, AChordWithoutASoundingStringIsNotStored)
{
    constexpr StringState M = StringState::Muted;
    constexpr StringState N = StringState::NoNote;
    constexpr StringState S = StringState::Sounds;
    const struct {
        const char* what;
        std::array<StringState, 6> mutes;
        int16_t flag;
    } cases[] = {
        {"all muted", {M, M, M, M, M, M}, 0},          {"no note chosen", {N, N, N, N, N, N}, 0},
        {"muted and unchosen", {M, N, M, N, M, N}, 0}, {"the low E sounds", {S, M, M, M, M, M}, -1},
        {"the high E sounds", {M, M, M, M, M, S}, -1},
    };
    for (const auto& c : cases) {
        run.dialogs.Messages.clear();
        Finger({0, 2, 2, 1, 0, 0});
        for (int s = 1; s <= 6; ++s)
            Chord().SetMute(s, c.mutes[static_cast<size_t>(s - 1)]);
        // As the Designer and Unknown chords tasks store: check, then store.
        int16_t flag = 0;
        StoredChordBank& store = Store();
        store.CheckSavedChord(flag);
        if (flag)
            store.SaveSequenceChord(-1);
        EXPECT_EQ(flag, c.flag) << c.what;
        if (c.flag == 0) {
            ASSERT_EQ(run.dialogs.Messages.size(), 1) << c.what;
            EXPECT_EQ(run.dialogs.Messages[0].Text, run.context.UiText(TextId::NoNotesMessage))
                << c.what;
            EXPECT_EQ(run.dialogs.Messages[0].Title, run.context.UiText(TextId::NoNotesTitle))
                << c.what;
        } else {
            EXPECT_TRUE(run.dialogs.Messages.isEmpty()) << c.what;
        }
    }
    // Only the two cases with a sounding string were stored.
    EXPECT_EQ(Chord().Count(), 2);
}

TEST_F(StoredRun, AClickedPictureShowsItsChordInTheStoredChordsTask)
{
    StoreChords(3);
    ASSERT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    // From another task the click opens the Stored chords task on that chord.
    ASSERT_TRUE(Picture(1)->Click());
    EXPECT_EQ(run.context.Run.TaskMode, Task::StoredChords);
    EXPECT_EQ(Tabs()->currentIndex(), 3);
    EXPECT_TRUE(Picture(1)->Selected());
    EXPECT_EQ(Chord().OldSelection, 1);
    // Record 0 holds the working chord, now a copy of slot 2.
    EXPECT_EQ(Chord().Record(0).Fret, Chord().Record(2).Fret);
    // The hint begins with slot 2's root note name and the chord's short name.
    const QString name = run.context.Filer.Notes(2).trimmed() + u' ' +
                         run.context.Filer.ShortName(0).trimmed() + QStringLiteral(".  ");
    EXPECT_TRUE(run.window.TutorialText().startsWith(
        name + run.context.UiText(TextId::TakeGuitarAndStrumHint)))
        << run.window.TutorialText().toStdString();
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("Deleter"))->isEnabled());
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("DeleteAll"))->isVisible());
    // Store saves the chords on disk here.
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Saver"))->isHidden());
    // No command is left pending after the click.
    EXPECT_EQ(run.context.Run.CommandCode, Command::None);

    // Within the task the border moves to the next chord clicked.
    ASSERT_TRUE(Picture(2)->Click());
    EXPECT_FALSE(Picture(1)->Selected());
    EXPECT_TRUE(Picture(2)->Selected());
    // Slot 3 holds root 3 from StoreChords.
    EXPECT_EQ(Chord().Root(), 3);

    // Clicks are ignored while the sequencer runs and during a demonstration.
    const struct {
        int task;
        int16_t demo;
    } ignored[] = {{5, 0}, {1, -1}};
    for (const auto& c : ignored) {
        // Task and demo flags are set directly; either one makes Click return false and leaves the
        // picture unselected.
        run.context.Run.TaskMode = static_cast<Task>(c.task);
        run.context.Run.DemoActive = c.demo;
        EXPECT_FALSE(Picture(0)->Click()) << c.task;
        EXPECT_FALSE(Picture(0)->Selected()) << c.task;
    }
}

TEST_F(StoredRun, TheTaskStartsOnTheFirstChordOfThePageShownOrOfAnEarlierPage)
{
    const struct {
        bool emptyPageTwo;
        int page;
        int slot;
    } cases[] = {{false, 2, 16}, {true, 1, 1}};
    for (const auto& c : cases) {
        // Each case stores afresh, since DeleteAll at the end of the case before emptied the bank
        // and reset the task.
        StoreChords(17);
        ChordObject& chord = Chord();
        if (c.emptyPageTwo) {
            for (int slot : {16, 17}) {
                chord.SetSelection(slot);
                Store().DeleteSelected();
            }
            // No chord is left selected before the tab opens.
            chord.SetSelection(0);
        }
        chord.SetBankNumber(2);
        Tabs()->setCurrentIndex(3);
        ASSERT_EQ(run.context.Run.TaskMode, Task::StoredChords) << c.slot;
        EXPECT_EQ(Chord().BankNumber(), c.page) << c.slot;
        EXPECT_EQ(Chord().Selection(), c.slot) << c.slot;
        EXPECT_TRUE(Picture(c.slot - 1)->Selected()) << c.slot;
        Press("DeleteAll");
        EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords) << c.slot;
    }
}

TEST_F(StoredRun, DeletingTheLastStoredChordResetsToTheDesignerChordsTask)
{
    const struct {
        const char* button;
        int chords;
    } cases[] = {{"Deleter", 1}, {"DeleteAll", 1}, {"DeleteAll", 17}};
    for (const auto& c : cases) {
        StoreChords(c.chords);
        // A spelling chosen by the user goes with the reset.
        Chord().KeySharpOrFlat(1);
        Tabs()->setCurrentIndex(3);
        ASSERT_EQ(run.context.Run.TaskMode, Task::StoredChords) << c.button;
        Press(c.button);
        EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords) << c.button;
        EXPECT_EQ(Tabs()->currentIndex(), 1) << c.button;
        ChordObject& chord = Chord();
        EXPECT_EQ(chord.Count(), 0) << c.button;
        EXPECT_EQ(chord.LastChord, 0) << c.button;
        // After the reset, Last is 15 and page 1 is shown; its first picture is kept but hidden,
        // and no other picture exists.
        EXPECT_EQ(chord.Last(), 15) << c.button;
        EXPECT_EQ(chord.BankNumber(), 1) << c.button;
        EXPECT_EQ(chord.SharpFlatState(1), 0) << c.button;
        EXPECT_EQ(BankCaption(), QStringLiteral("1")) << c.button;
        EXPECT_TRUE(ShownPictures().isEmpty()) << c.button;
        EXPECT_NE(Picture(0), nullptr) << c.button;
        EXPECT_EQ(Picture(1), nullptr) << c.button;
        // The NewM action is disabled once the bank is empty.
        EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("NewM"))->isEnabled())
            << c.button;
        // The Stored chords tab is closed again.
        run.dialogs.Messages.clear();
        // With an empty bank, choosing the tab shows one message and the Designer chords task
        // stays.
        Tabs()->setCurrentIndex(3);
        EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords) << c.button;
        EXPECT_EQ(run.dialogs.Messages.size(), 1) << c.button;
    }
}
