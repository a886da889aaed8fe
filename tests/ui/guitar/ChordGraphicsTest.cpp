/*
 * Draws chord diagrams with ChordGraphics into pixmaps and checks them by sampling pixels. The
 * fixture loads the chord catalogue and sets a 300-twip label band. Finger writes a chord's frets
 * into the working chord, and each test then draws it and compares darkness or colour at computed
 * spots. Further tests check that label fonts shrink to fit a width and that the fret range of the
 * working chord follows the capo passed to ChordGraphics.
 */
#include "guitar/ui/ChordGraphics.h"
#include "run/RunContext.h"
#include "support/QtPrinters.h"
#include "support/TestContext.h"
#include "theory/SystemLists.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class ChordGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Number 0 means the catalogue loaded; otherwise Description is printed with the failure.
        const auto error = SystemLists(context.Folder).FillChordData(context.Filer);
        ASSERT_EQ(error.Number, 0) << error.Description.toStdString();
        context.Run.DiagramTop = 300; // 20 pixels of label
    }

    // The working chord from its frets, low E first, "x" muted.
    void Finger(const char* frets, int root = 1, const char* name = "")
    {
        ChordObject& chord = context.Chord();
        // Selection 0 is set before the frets, so any selection set earlier is replaced.
        chord.SetSelection(0);
        chord.SetRoot(root);
        chord.SetName(QString::fromLatin1(name));
        for (int s = 1; s <= 6; ++s) {
            // frets[0] belongs to string 1, so "x02210" mutes string 1 and leaves string 6 open.
            const char c = frets[s - 1];
            chord.SetMute(s, c == 'x' ? StringState::Muted : StringState::Sounds);
            // Each character is one digit, so only frets 0 to 9 can be written; muted strings get
            // fret 0.
            chord.SetFret(s, c == 'x' ? 0 : c - '0');
        }
    }

    test::TestContext run;
    RunContext& context = run.context;
};

int Darkness(QColor c)
{
    // White gives 0 and black 255; for example, grey (128, 128, 128) gives 127.
    return 255 - (c.red() + c.green() + c.blue()) / 3;
}

bool Reddish(QColor c)
{
    // Strong red with little green or blue counts; (200, 40, 40) does, (200, 120, 40) does not.
    return c.red() > 170 && c.green() < 90 && c.blue() < 90;
}

} // namespace

TEST_F(ChordGraphicsTest, DiagramsAreDrawnCrispAtEveryPixelRatio)
{
    // x02210, A minor: 60 x 100 pixels give strings 10 apart from x 5, frets 25
    // apart, dots of radius 10/3, the first fret line at y 10/3.
    Finger("x02210");
    const double r = 10.0 / 3.0;
    for (const double dpr : {1.0, 2.0}) {
        // The second argument is the capo, 0 here.
        const QPixmap pixmap = ChordGraphics(context, 0).DrawChordNoLabel(QSize(60, 100), dpr);
        // The physical size grows with the ratio while the pixmap keeps 60 x 100 logical pixels.
        EXPECT_EQ(pixmap.size(), QSize(60, 100) * dpr);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
        const QImage image = pixmap.toImage();
        const auto at = [&](double x, double y) {
            // Converts logical coordinates to device pixels, truncating, so at ratio 2 the point
            // (25, 40.8) reads pixel (50, 81).
            return image.pixelColor(int(x * dpr), int(y * dpr));
        };
        // Strings are at x 5, 15, 25, 35, 45 and 55, and r + 37.5 is the middle of the second fret
        // space.
        EXPECT_GT(Darkness(at(25, r + 37.5)), 200) << dpr; // D string, fret 2
        EXPECT_GT(Darkness(at(45, r + 12.5)), 200) << dpr; // B string, fret 1
        EXPECT_LT(Darkness(at(15, r)), 30) << dpr;         // open A: a hollow ring
        EXPECT_LT(Darkness(at(55, r)), 30) << dpr;         // open high E
        EXPECT_GT(Darkness(at(5, r)), 100) << dpr;         // the stroke over the muted string
        // x 30 lies between two strings, and r + 62.5 is the middle of the third fret space.
        EXPECT_LT(Darkness(at(30, r + 62.5)), 10) << dpr;  // an empty fret space

        // String lines cover whole pixels: full black, white beside them.
        const int line = int(25 * dpr);
        // Row 90 lies below every dot, so only the D string's line can darken it.
        const int row = int(90 * dpr);
        EXPECT_GT(Darkness(image.pixelColor(line, row)), 240) << dpr;
        // At ratio 1 the columns beside the line are 26 and 23; at ratio 2 they are 52 and 47.
        EXPECT_LT(Darkness(image.pixelColor(line + int(dpr), row)), 10) << dpr;
        EXPECT_LT(Darkness(image.pixelColor(line - int(dpr) - 1, row)), 10) << dpr;

        // The first fret shown, in red, in the first fret space at the left.
        int red = 0;
        // Scans the first fret space, y from r to r + 25, and the leftmost 12 logical columns.
        for (int y = int(r * dpr); y < int((r + 25) * dpr); ++y) {
            for (int x = 0; x < int(12 * dpr); ++x)
                red += Reddish(image.pixelColor(x, y)) ? 1 : 0;
        }
        // The threshold is 6 logical pixels of area, so it grows with the square of the ratio.
        EXPECT_GT(red, int(6 * dpr * dpr)) << dpr;
    }
}

TEST_F(ChordGraphicsTest, StoredChordPicturesShowTheirPageAndName)
{
    // Two pages of stored chords.
    context.Chord().SetSelection(20);
    // Finger resets the selection to 0 after the selection of 20 above.
    Finger("x35343", 4, "m7");
    const struct {
        int picture;
        int page;
        QColor colour;
    } cases[] = {{3, 1, QColor(192, 192, 192)}, {16, 2, QColor(128, 255, 255)}};
    for (const auto& c : cases) {
        const QImage image =
            ChordGraphics(context, 0).DrawChordWithLabel(c.picture, QSize(60, 100), 1.0).toImage();
        // Drawing a picture sets the chord's bank number to that picture's page.
        EXPECT_EQ(context.Chord().BankNumber(), c.page);
        // (56, 4) lies in the 20-pixel label band near its right edge, where no text should reach.
        EXPECT_EQ(image.pixelColor(56, 4), c.colour) << c.picture;           // the label band
        EXPECT_EQ(image.pixelColor(30, 80), QColor(Qt::white)) << c.picture; // the grid
        int text = 0;
        // Counts dark pixels in the left part of the label band, x 1 to 29 and y 1 to 18.
        for (int y = 1; y < 19; ++y) {
            for (int x = 1; x < 30; ++x)
                text += Darkness(image.pixelColor(x, y)) > 180 ? 1 : 0;
        }
        EXPECT_GT(text, 20) << c.picture; // "Cm7"
    }
}

TEST_F(ChordGraphicsTest, LabelsWiderThanTheirPictureShrinkToFit)
{
    const QFont base;
    for (const char* label : {"Cm7", "C#maj7#11", "Abm(maj7)"}) {
        for (const double width : {30.0, 45.0, 80.0}) {
            const QString text = QString::fromLatin1(label);
            // Each label is tried at widths of 30, 45 and 80 pixels, from tight to roomy.
            const QFont font = ChordGraphics::LabelFont(base, text, width);
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), width) << label << width;
            QFont full = font;
            // A copy of the font at 11 pixels shows whether the label fits without shrinking; if
            // it fits, LabelFont must keep 11.
            full.setPixelSize(11);
            if (QFontMetricsF(full).horizontalAdvance(text) <= width)
                EXPECT_EQ(font.pixelSize(), 11) << label << width;
            else
                EXPECT_LT(font.pixelSize(), 11) << label << width;
        }
    }
}

TEST_F(ChordGraphicsTest, TheFretRangeOfTheWorkingChordCountsFromTheCapo)
{
    // All frets of "244322" lie between 2 and 4, and no string is open.
    Finger("244322");
    const struct {
        int capo, minplus;
    } cases[] = {{2, 2}, {0, 1}};
    for (const auto& c : cases) {
        int min = 0;
        int minplus = 0;
        int max = 0;
        // FindMinFret writes its results through the three references, which start at 0.
        ChordGraphics(context, c.capo).FindMinFret(min, minplus, max);
        EXPECT_EQ(min, 2);
        EXPECT_EQ(max, 4);
        // min and max stay at 2 and 4 whatever the capo; only minplus changes, 2 with capo 2 and 1
        // without.
        EXPECT_EQ(minplus, c.minplus) << c.capo;
    }
}
