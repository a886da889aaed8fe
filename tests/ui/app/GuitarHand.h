#pragma once

#include "guitar/Fretboard.h"
#include "support/FindNamed.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace fingrove::test {

// The guitar turned left- or right-handed in the guitar picture window, as the
// player does it (the choice is saved in the settings).
inline void ChooseHand(AppRun& run, bool leftHanded)
{
    bool answered = false;
    QTimer::singleShot(0, [&answered, leftHanded] {
        auto* backdrop = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(backdrop, nullptr);
        FindNamed<QRadioButton>(*backdrop,
                                leftHanded ? QStringLiteral("Option8") : QStringLiteral("Option7"))
            ->setChecked(true);
        QTest::mouseClick(FindNamed<QPushButton>(*backdrop, QStringLiteral("SSCommand2")),
                          Qt::LeftButton);
        answered = true;
    });
    run.window.SetupButtons().GuitarPicture->click();
    ASSERT_TRUE(answered);
    const int orientation = leftHanded ? -1 : 1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&run, orientation] { return run.context.Board().Orientation() == orientation; }));
}

} // namespace fingrove::test
