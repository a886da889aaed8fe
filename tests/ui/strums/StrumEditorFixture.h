#pragma once

#include "run/RunContext.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "strums/ui/StrumEditor.h"
#include "strums/ui/StrumEditorHost.h"
#include "strums/ui/StrumPicture.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>

inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name().toStdString();
}

namespace fingrove::test {

// The strum setup panel as the editor sees it: string marks where a test puts
// them, the attack slider's value, and a record of what the editor asked for.
class FakeStrumHost : public StrumEditorHost {
public:
    QRect StringMarkRect(int string) const override { return Marks[size_t(string - 1)]; }
    int StrumAttack() const override { return Attack; }
    void ReloadStrum(const StrumLocation& where) override { Reloads.push_back(where); }
    void ShowTutorialText(const QString& text) override { Tutorial = text; }

    std::array<QRect, 6> Marks{};
    int Attack = 128;
    std::vector<StrumLocation> Reloads;
    QString Tutorial;
};

// A custom strum file of one strum with picks far enough apart to be grabbed:
// riff 1 picks strings 6, 4 and 2 a quarter note apart, getting softer, and
// ends at 768; riff 2 picks strings 1 and 3 an eighth apart and ends at 1536.
// It is loaded into the pick table as the player would, and the editor is laid
// out 1200 pixels wide.
class StrumEditorTest : public ::testing::Test {
protected:
    // Entries of the strum as the editor holds them.
    static constexpr int SoftPick = 2;  // at 384 on string 2, volume 60
    static constexpr int MiddleBar = 3; // at 768
    static constexpr int LastBar = 6;   // at 1536

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(run.user.Path(QStringLiteral("Picks"))));
        run.user.Write(QStringLiteral("Picks/Test.stm"),
                       "[0]\nTitle=Quarters\nIndent=1\nAttack=128\nStrings=7\nRiffs=2\n"
                       "RiffStrings1=3\nS0=6,4,2,\nV0=127,100,60 ,\nD0=0   ,192 ,192 ,\nD3=768\n"
                       "RiffStrings2=2\nS4=1,3,\nV4=127,127,\nD4=0   ,96  ,\nD6=768\n"
                       "[Init]\nNumber = 1\n");
        StrumListClass& strums = context.Strums();
        strums.CustomStrumFile = QStringLiteral("\\Test.stm");
        strums.Init();
        custom = strums.StandardStrumCount + strums.SongStrumCount;
        ASSERT_EQ(LoadStrum(context, context.Run, custom, 128), custom);
        editor.resize(1200, 260);
    }

    // Opens the test strum for editing (answering the question about editing
    // a custom strum in place) and shows the window.
    void EditTestStrum(DialogAnswer inPlace = DialogAnswer::Yes)
    {
        run.dialogs.Answers = {inPlace};
        editor.Edit(custom);
        Show();
    }

    void Show()
    {
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    StrumPicture& picture() { return editor.Picture(); }
    const EditorEntry& Entry(int index) { return editor.Model().Entry(index); }
    QPoint Dot(int index) { return picture().DotCentre(index).toPoint(); }
    QPoint OnBar(int index)
    {
        return QPoint(qRound(picture().X(Entry(index).Position)),
                      qRound((picture().BandY(3) + picture().BandY(4)) / 2));
    }
    QToolButton* Tool(StrumEditor::Tool tool)
    {
        return editor.findChild<QToolButton*>(QStringLiteral("Tool_") +
                                              QString::number(static_cast<int>(tool)));
    }
    QLabel* ToolLabel() { return editor.findChild<QLabel*>(QStringLiteral("ToolLabel")); }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&picture(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&picture(), (from + to) / 2);
        QTest::mouseMove(&picture(), to);
        QTest::mouseRelease(&picture(), Qt::LeftButton, {}, to);
    }

    QColor Colour(QPoint at) { return picture().grab().toImage().pixelColor(at); }

    // The picks the working copy holds, read back the way the player reads them.
    std::vector<PickEntry> WorkingCopyPicks()
    {
        const StrumLocation& where = editor.WorkingCopy();
        const StrumReadResult read = ReadStrum(where.Path, where.Section, 128);
        EXPECT_TRUE(read.Ok()) << read.Problem.toStdString();
        return read.Picks.Entries;
    }

    TestContext run;
    RunContext& context = run.context;
    FakeStrumHost host;
    StrumEditor editor{context, host};
    int custom = 0;
};

inline const QColor Red(255, 0, 0);
inline const QColor Cyan(0, 255, 255);

} // namespace fingrove::test
