#pragma once

#include "guitar/Fretboard.h"
#include "guitar/ui/Guitar.h"
#include "support/MouseEvents.h"
#include "ui/app/AppRun.h"
#include "util/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>

namespace fingrove::test {

// A started program with one chord task chosen, and the user's hands: clicks on
// the neck and its string labels, the task's buttons, and what the window says.
class ChordTaskRun : public ::testing::Test {
protected:
    explicit ChordTaskRun(int tab) : m_tab(tab) {}

    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"))->setCurrentIndex(m_tab);
        ASSERT_EQ(run.context.Run.TaskMode, TaskOfTab(m_tab));
        run.dialogs.Messages.clear();
        run.dialogs.Answers.clear();
    }

    Guitar& Neck() { return *run.window.GuitarWindow(); }
    ChordObject& Chord() { return run.context.Chord(); }

    // A button press on the position of `fret` on `string` (1 = low E).
    void Click(int fret, int string, Qt::MouseButton button = Qt::LeftButton)
    {
        const Fretboard& board = run.context.Board();
        const QPointF at =
            TwipsToPixels(board.MarkerRect(board.ShapeFromFretString(fret, string))).center();
        Mouse(&Neck(), QEvent::MouseMove, at);
        Mouse(&Neck(), QEvent::MouseButtonPress, at, button);
    }
    // Clicks the positions of a fingering written low E first; 'x' leaves a string.
    void Finger(const QString& frets)
    {
        for (int s = 1; s <= 6; ++s) {
            if (frets[s - 1] != u'x')
                Click(frets[s - 1].digitValue(), s);
        }
    }
    // A left click on the string's label mutes it.
    void MuteString(int string)
    {
        auto* label = Neck().findChild<QLabel*>(QStringLiteral("Label1_%1").arg(string - 1));
        Mouse(label, QEvent::MouseButtonPress, QPointF(3, 3));
    }
    void Press(const char* button)
    {
        FindNamed<QPushButton>(run.window, QString::fromLatin1(button))->click();
    }

    // The working chord low E first: a fret, "x" for a muted string, "-" for none.
    QString Fingering()
    {
        QString text;
        for (int s = 1; s <= 6; ++s) {
            const StringState mute = Chord().Mute(s);
            text += mute == StringState::Muted    ? QStringLiteral("x")
                    : mute == StringState::NoNote ? QStringLiteral("-")
                                                  : QString::number(Chord().Fret(s));
        }
        return text;
    }
    QString Tutorial() const { return run.window.TutorialText(); }
    // The titles of the message boxes shown, in order.
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& message : run.dialogs.Messages)
            titles.append(message.Title);
        return titles;
    }
    QString Text(int id) const { return run.context.UiText(id); }

    TempDir config;
    AppRun run{config.Path(QStringLiteral("fingrove.ini"))};

private:
    int m_tab;
};

} // namespace fingrove::test
