#include "app/QtDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Answers the printer set-up dialog once it shows: reads its copies box,
// types `copies` into it unless 0, and presses OK.
struct SetupAnswer {
    int copiesShown = -1;

    void Arm(int copies)
    {
        QTimer::singleShot(0, [this, copies] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
            ASSERT_NE(box, nullptr);
            copiesShown = box->value();
            if (copies > 0) {
                box->selectAll();
                QTest::keyClicks(box, QString::number(copies));
            }
            dialog->accept();
        });
    }
};

} // namespace

TEST(PrinterSetup, TheChoiceIsKeptForTheNextPrint)
{
    QtDialogs dialogs;
    SetupAnswer answer;
    answer.Arm(3);
    EXPECT_TRUE(dialogs.PrinterSetup(QStringLiteral("Print setup")));
    EXPECT_EQ(answer.copiesShown, 1);
    EXPECT_EQ(dialogs.Printer().copyCount(), 3);
    // The dialog opens again on the choice made before.
    answer.Arm(0);
    EXPECT_TRUE(dialogs.PrinterSetup(QStringLiteral("Print setup")));
    EXPECT_EQ(answer.copiesShown, 3);
}
