/*
 * Shared fixture for the guitar window tests. HelpCounter stands in as the current task and counts
 * its Help calls. GuitarWindowTest loads the chord catalogue and reads the guitar description and
 * bitmap from the build data folder, then lays the guitar out through Display, which tests may
 * call again to switch view. Centre and Label map a fret and string to window pixels and to the
 * string's label, so tests can click and sample where markers are drawn.
 */
#pragma once

#include "guitar/Fretboard.h"
#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"
#include "guitar/ui/Guitar.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "support/MouseEvents.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TestContext.h"
#include "theory/SystemLists.h"
#include "util/Twips.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace fingrove::test {

// Exec and Initialize do nothing, so only the count of Help calls changes.
class HelpCounter : public TaskObject {
public:
    int HelpCalls = 0;
    void Exec() override {}
    void Initialize() override {}
    void Help() override { ++HelpCalls; }
};

// The shipped texts, chord catalogue and steel-string guitar picture, laid out
// as on a 1280 x 800 screen at the default size, in the view asked for.
class GuitarWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto error = SystemLists(context.Folder).FillChordData(context.Filer);
        ASSERT_EQ(error.Number, 0) << error.Description.toStdString();
        // The fixture's own task becomes the current one, so Help calls from the guitar reach
        // HelpCalls.
        context.Run.CurrentTask = &task;
        context.Run.TaskMode = Task::UnknownChords;
        // A null image means the bitmap file could not be read.
        ASSERT_FALSE(bitmap.isNull());
        // Orientation 1 and mirror 1 are the starting view for every test.
        Display(1, 1);
    }

    void Display(int orientation, int mirror)
    {
        GuitarView view;
        // 1280 * 15 / 12000.0 is 1.6, and below, 800 * 15 / 9000.0 is about 1.333.
        view.ScreenScaleX = 1280 * 15 / 12000.0;
        view.ScreenScaleY = 800 * 15 / 9000.0;
        view.ScaleSize = 2;
        view.Orientation = orientation;
        view.Mirror = mirror;
        // The screen width is 19200 twips, and the inner height of the main window is 740 pixels,
        // 11100 twips.
        view.ScreenWidth = 1280 * 15;
        view.MainInnerHeight = 740 * 15;
        guitar.DisplayGuitar(description, bitmap, view);
    }

    // Centre of the marker of fret f on string s, in the window's pixels.
    QPointF Centre(int fret, int string) const
    {
        // The marker's rectangle is in twips and is converted to window pixels before its centre
        // is taken.
        return TwipsToPixels(board.MarkerRect(board.ShapeFromFretString(fret, string))).center();
    }

    QLabel* Label(int string) const
    {
        // Labels are named Label1_0 to Label1_5, so string s uses index s - 1.
        return guitar.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(string - 1));
    }

    // Renders the guitar widget, its children included, into an image whose pixels can be sampled.
    QImage Picture() { return guitar.grab().toImage(); }

    TestContext run;
    RunContext& context = run.context;
    ScriptedDialogs& dialogs = run.dialogs;
    HelpCounter task;
    // Members are built in declaration order: board needs context, guitar needs board, and
    // description and bitmap need folder declared before them.
    Fretboard board{context, context.Run, context.Texts, context.Filer};
    Guitar guitar{context, board};
    const QString folder = QStringLiteral(FINGROVE_BUILD_DATA "/guitar/");
    const GuitarDescription description = GuitarDescription::Read(folder + "ovation.gim");
    const QImage bitmap{folder + "ovation.bmp"};
};

} // namespace fingrove::test
