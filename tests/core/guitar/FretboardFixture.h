#pragma once

#include "guitar/Fretboard.h"
#include "guitar/FretboardView.h"
#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TestContext.h"
#include "theory/SystemLists.h"

#include <QPointF>
#include <array>
#include <gtest/gtest.h>

namespace fingrove::test {

// Remembers what the fretboard last told the string labels and string buttons.
class RecordingFretboardView : public FretboardView {
public:
    std::array<QString, 7> Labels;
    std::array<bool, 7> ButtonEnabled{};
    std::array<uint32_t, 7> ButtonColour{};
    bool SoundDown = true;
    int Repaints = 0;

    void MarkersChanged() override { ++Repaints; }
    void ShowLabelText(int string, const QString& text) override { Labels[size_t(string)] = text; }
    bool SoundToggleDown() const override { return SoundDown; }
    void EnableStringButton(int string, bool enabled) override
    {
        ButtonEnabled[size_t(string)] = enabled;
    }
    void ColourStringButton(int string, uint32_t rgb) override
    {
        ButtonColour[size_t(string)] = rgb;
    }
};

// A task that counts how often it was asked for its help text.
class CountingTask : public TaskObject {
public:
    int HelpCalls = 0;
    void Exec() override {}
    void Initialize() override {}
    void Help() override { ++HelpCalls; }
};

// A neck worked out by hand at the reference size (window twips = description
// twips): straight strings 300 twips apart, string 1 at y 3750 and string 6 at
// 2250, the nut at x 1500 and fret line k at 1500 + 600 k, 18 frets. Markers are
// 300 twips square, centred at x 1500 (fret 0) or 1200 + 600 f, y 3750 - 300 (s - 1).
inline const char* HandNeck()
{
    return "[Mirror]\r\nAdjust=0\r\n"
           "[Scale]\r\nFactor=10\r\n"
           "[Pegs]\r\n0X=600\r\n1X=600\r\n2X=600\r\n3X=900\r\n4X=900\r\n5X=900\r\n"
           "0Y=4500\r\n1Y=4500\r\n2Y=4500\r\n3Y=-1500\r\n4Y=-1500\r\n5Y=-1500\r\n"
           "[Coords]\r\n1=1500\r\n2=12000\r\n3=2250\r\n4=2250\r\n5=3750\r\n6=3750\r\n"
           "[Nut]\r\nPosition=1500\r\n"
           "[Frets]\r\nNumber=18\r\n"
           "1=600\r\n2=1200\r\n3=1800\r\n4=2400\r\n5=3000\r\n6=3600\r\n7=4200\r\n8=4800\r\n"
           "9=5400\r\n10=6000\r\n11=6600\r\n12=7200\r\n13=7800\r\n14=8400\r\n15=9000\r\n"
           "16=9600\r\n17=10200\r\n18=10800\r\n";
}

inline GuitarGeometry HandGeometry(int orientation = 1, int mirror = 1)
{
    GuitarView view;
    view.ScaleSize = 1;
    view.Orientation = orientation;
    view.Mirror = mirror;
    view.ScreenWidth = 1e9;
    view.MainInnerHeight = 9000;
    // 1000 x 400 pixels: a window of 15000 x 6000 twips showing all of it.
    return GuitarGeometry(GuitarDescription::FromText(QString::fromLatin1(HandNeck())),
                          QSize(1000, 400), view);
}

// The centre of the marker of fret f on string s on the hand-worked neck (lap view,
// right-handed).
inline QPointF HandCentre(int fret, int string)
{
    return {fret == 0 ? 1500.0 : 1200.0 + 600.0 * fret, 3750.0 - 300.0 * (string - 1)};
}

// The shipped texts and chord catalogue, a fretboard laid out on the hand-worked
// neck in standard tuning, and a view and task that record what they are told.
class FretboardTest : public ::testing::Test {
protected:
    static constexpr int CNote = 4; // note numbers: 1 = A
    static constexpr int Major = 0; // catalogue index of the major triad

    void SetUp() override
    {
        const auto error = SystemLists(context.Folder).FillChordData(context.Filer);
        ASSERT_EQ(error.Number, 0) << error.Description.toStdString();
        context.Run.CurrentTask = &task;
        context.Run.TaskMode = Task::DesignerChords;
        board.SetView(&view);
        board.SetLayout(HandGeometry());
    }

    // Makes the working chord root `root` of catalogue type `type`.
    void ChooseChord(int root, int type)
    {
        ChordObject& chord = context.Chord();
        chord.SetRoot(root);
        chord.Subscript = int16_t(type);
        chord.SetNotes();
    }

    // Moves the mouse to the point and presses a button there.
    bool ClickAt(QPointF point, bool left = true)
    {
        board.HitTest(point.x(), point.y());
        return board.MouseDownOnNeck(left);
    }
    bool Click(int fret, int string, bool left = true)
    {
        return ClickAt(HandCentre(fret, string), left);
    }

    const MarkerState& MarkerOf(int fret, int string) const
    {
        return board.Marker(board.ShapeFromFretString(fret, string));
    }

    TestContext run;
    RunContext& context = run.context;
    ScriptedDialogs& dialogs = run.dialogs;
    CountingTask task;
    RecordingFretboardView view;
    Fretboard board{context, context.Run, context.Texts, context.Filer};
};

} // namespace fingrove::test
