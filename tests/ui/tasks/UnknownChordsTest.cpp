#include "app/RootButton.h"
#include "tasks/AnonChords.h"
#include "tasks/UnknownChordClass.h"
#include "text/UiTextId.h"
#include "ui/tasks/ChordTaskRun.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace fingrove;
using test::FindNamed;

namespace {

constexpr int UnknownTab = 2;

class UnknownRun : public test::ChordTaskRun {
protected:
    UnknownRun() : ChordTaskRun(UnknownTab) {}

    UnknownChordClass& Task()
    {
        return dynamic_cast<UnknownChordClass&>(*run.context.Run.CurrentTask);
    }
    QListWidget* Found() { return FindNamed<QListWidget>(run.window, QStringLiteral("List1")); }
    QStringList FoundLines()
    {
        QStringList lines;
        for (int i = 0; i < Found()->count(); ++i)
            lines.append(Found()->item(i)->text());
        return lines;
    }
    void ChooseFound(int row)
    {
        Found()->setCurrentRow(row);
        emit Found()->itemClicked(Found()->item(row));
    }
    // When the naming window opens, `act` is done to it (it must close it).
    void WhenNamingWindowOpens(std::function<void(AnonChords&)> act)
    {
        auto* watch = new QTimer(&run.window);
        QObject::connect(watch, &QTimer::timeout, [this, act, watch] {
            auto* window = qobject_cast<AnonChords*>(QApplication::activeModalWidget());
            if (!window)
                return;
            watch->stop();
            watch->deleteLater();
            ++namingWindows;
            act(*window);
        });
        watch->start(5);
    }
    static void Name(AnonChords& window, const QString& name)
    {
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
        window.Ok();
    }

    int namingWindows = 0;
};

// D, G sharp, C sharp and F together: no chord of the catalogue.
const QString Cluster = QStringLiteral("xx0121");

} // namespace

TEST_F(UnknownRun, EveryClickNamesTheFingeringAndListsEveryReading)
{
    EXPECT_EQ(Fingering(), QStringLiteral("------"));
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("List1"))->isHidden());
    EXPECT_FALSE(run.window.Root(0)->isEnabled());
    EXPECT_EQ(run.expert.RingIds(),
              (QList<int>{TextId::MuteUnplayedStringsHint, TextId::ClickUnknownChordHint,
                          TextId::CancelNoteHint}));

    Finger(QStringLiteral("x02220")); // A major
    EXPECT_EQ(Task().ChordFound, -1);
    ASSERT_FALSE(FoundLines().isEmpty());
    EXPECT_EQ(FoundLines()[0], QStringLiteral("A Major"));
    EXPECT_TRUE(Tutorial().endsWith(Text(TextId::CanStoreChordHint)));

    // Muting the A string leaves C sharp, E and A over the open D: another reading.
    MuteString(2);
    EXPECT_EQ(Fingering(), QStringLiteral("-x2220"));
    EXPECT_EQ(Task().ChordFound, -1);

    // A found chord is stored under its own short name, without questions.
    Press("Saver");
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    ASSERT_EQ(Chord().Count(), 1);
    EXPECT_EQ(Chord().Record(1).Name,
              ChordRecord::FitName(run.context.Filer.ShortName(Chord().FoundType(1))));
    EXPECT_EQ(Tutorial(), Text(TextId::ContinueOrRestartHint));
}

TEST_F(UnknownRun, AfterChoosingAReadingTheNeckOnlyShowsItUntilRestart)
{
    Finger(QStringLiteral("x02220"));
    ASSERT_GE(Found()->count(), 1);
    ChooseFound(0);
    EXPECT_TRUE(Tutorial().startsWith(Text(TextId::OtherWaysToPlayHint)));
    const QString shown = Fingering();
    Click(5, 1);
    Click(0, 2, Qt::RightButton);
    EXPECT_EQ(Fingering(), shown);

    Press("Backer");
    EXPECT_EQ(Fingering(), QStringLiteral("------"));
    EXPECT_TRUE(FoundLines().isEmpty());
    Click(5, 1);
    EXPECT_EQ(Fingering(), QStringLiteral("5-----"));
}

TEST_F(UnknownRun, StoringWithNoNoteSaysSoAndAsksNothingElse)
{
    Press("Saver");
    EXPECT_EQ(Titles(), QStringList{Text(TextId::NoNotesTitle)});
    EXPECT_EQ(Chord().Count(), 0);
}

TEST_F(UnknownRun, AnUnlistedFingeringIsStoredUnderTheNameTheUserGives)
{
    Finger(Cluster);
    EXPECT_EQ(Task().ChordFound, 0);
    EXPECT_TRUE(FoundLines().isEmpty());

    // No: nothing is asked for or stored.
    Press("Saver");
    EXPECT_EQ(Titles(), QStringList{Text(TextId::UnlistedChordTitle)});
    EXPECT_EQ(run.dialogs.Messages[0].Text, Text(TextId::UnlistedChordQuestion));
    EXPECT_EQ(namingWindows, 0);
    EXPECT_EQ(Chord().Count(), 0);

    // Yes: the naming window asks again while the name is empty.
    run.dialogs.Messages.clear();
    run.dialogs.Answers = {DialogAnswer::Yes};
    WhenNamingWindowOpens([this](AnonChords& window) {
        window.Ok();
        EXPECT_TRUE(window.isVisible());
        Name(window, QStringLiteral("Cluster"));
    });
    Press("Saver");
    EXPECT_EQ(namingWindows, 1);
    EXPECT_EQ(Titles(), (QStringList{Text(TextId::UnlistedChordTitle), QString()}));
    EXPECT_EQ(run.dialogs.Messages[1].Text, Text(TextId::NameTheUnknownChord));
    ASSERT_EQ(Chord().Count(), 1);
    EXPECT_EQ(Chord().ChordType(), ChordObject::UserNamedType);
    // Its notes upward from the chosen root F: G sharp, C sharp and D.
    for (const auto& [k, note] : {std::pair{1, 9}, {2, 12}, {3, 5}, {4, 6}, {5, 0}})
        EXPECT_EQ(Chord().RelativeNote(k), note) << k;
    const ChordRecord& stored = Chord().Record(1);
    EXPECT_EQ(stored.Name, QStringLiteral("Cluster "));
    // F, the note of the first sounding string listed (the high E string).
    EXPECT_EQ(stored.Root, 9);
}

TEST_F(UnknownRun, CancellingTheNamingWindowStoresNothingAndTheNextTryStillStores)
{
    Finger(Cluster);
    run.dialogs.Answers = {DialogAnswer::Yes};
    WhenNamingWindowOpens([](AnonChords& window) { window.Cancel(); });
    Press("Saver");
    EXPECT_EQ(Chord().Count(), 0);
    EXPECT_EQ(Task().AbortSave, 0);

    // The Escape key closes it too, and that is no name either.
    run.dialogs.Answers = {DialogAnswer::Yes};
    WhenNamingWindowOpens([](AnonChords& window) { window.reject(); });
    Press("Saver");
    EXPECT_EQ(Chord().Count(), 0);

    run.dialogs.Answers = {DialogAnswer::Yes};
    WhenNamingWindowOpens([](AnonChords& window) { Name(window, QStringLiteral("Again")); });
    Press("Saver");
    EXPECT_EQ(namingWindows, 3);
    EXPECT_EQ(Chord().Count(), 1);
}
