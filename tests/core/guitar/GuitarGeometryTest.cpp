#include "guitar/GuitarGeometry.h"
#include "guitar/GuitarDescription.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// A small guitar worked through by hand: an 800 x 400 pixel picture at factor 1
// (12000 x 6000 twips), nut at 1500, second reference point at 9000, strings
// 1 (bass) and 6 (treble) spreading from 3750 / 2250 at the nut to 4200 / 1800.
const char* const HandWorked =
    "[Mirror]\r\nAdjust=20\r\n"
    "[Scale]\r\nFactor=10\r\n"
    "[Pegs]\r\n0X=600\r\n1X=400\r\n2X=200\r\n3X=200\r\n4X=400\r\n5X=600\r\n"
    "0Y=5400\r\n1Y=5400\r\n2Y=5400\r\n3Y=-600\r\n4Y=-600\r\n5Y=-600\r\n"
    "[Coords]\r\n1=1500\r\n2=9000\r\n3=1800\r\n4=2250\r\n5=3750\r\n6=4200\r\n"
    "[Nut]\r\nPosition=1500\r\n"
    "[Frets]\r\nNumber=2\r\n1=750\r\n2=1458\r\n";
const QSize HandWorkedBitmap(800, 400);

GuitarView ReferenceView(int orientation = 1, int mirror = 1)
{
    GuitarView view;
    view.ScaleSize = 1;
    view.Orientation = orientation;
    view.Mirror = mirror;
    view.ScreenWidth = 12000;
    view.MainInnerHeight = 8000;
    return view;
}

GuitarGeometry HandWorkedGeometry(const GuitarView& view)
{
    return GuitarGeometry(GuitarDescription::FromText(QString::fromLatin1(HandWorked)),
                          HandWorkedBitmap, view);
}

} // namespace

TEST(GuitarDescription, ReadsEveryKeyAndTakesMissingOrBrokenValuesAsZero)
{
    test::TempDir dir;
    const QString path = dir.Write(QStringLiteral("test.gim"), HandWorked);
    const GuitarDescription d = GuitarDescription::Read(path);
    EXPECT_EQ(d.MirrorAdjust, 20);
    EXPECT_EQ(d.ScaleFactor, 10);
    EXPECT_EQ(d.PegX[0], 600);
    EXPECT_EQ(d.PegX[5], 600);
    EXPECT_EQ(d.PegY[2], 5400);
    EXPECT_EQ(d.PegY[3], -600);
    EXPECT_EQ(d.Coords[1], 1500);
    EXPECT_EQ(d.Coords[6], 4200);
    EXPECT_EQ(d.NutPosition, 1500);
    ASSERT_EQ(d.NumberFrets, 2);
    EXPECT_EQ(d.FretDistance, (std::vector<int>{0, 750, 1458}));

    const GuitarDescription broken = GuitarDescription::FromText(
        QStringLiteral("[coords]\n1=abc\n5= 4500 \n[FRETS]\nnumber=40\n3=99\n"));
    EXPECT_EQ(broken.Coords[1], 0);
    EXPECT_EQ(broken.Coords[5], 4500);
    EXPECT_EQ(broken.ScaleFactor, 0);
    // The window has markers for 18 frets at most; missing fret keys read 0.
    ASSERT_EQ(broken.NumberFrets, 18);
    EXPECT_EQ(broken.FretDistance[3], 99);
    EXPECT_EQ(broken.FretDistance[18], 0);

    EXPECT_EQ(GuitarDescription::Read(dir.Path(QStringLiteral("missing.gim"))).NumberFrets, 0);
}

TEST(GuitarGeometry, MarkerSizeAndNeckMiddleComeFromTheNutCoordinates)
{
    GuitarDescription d;
    d.ScaleFactor = 10;
    d.Coords = {0, 1000, 9000, 3000, 3000, 4500, 4500};
    const GuitarGeometry g(d, {800, 600}, ReferenceView());
    EXPECT_EQ(g.ShapeWidth(), 300);
    EXPECT_EQ(g.MiddlePosition(), 3750);
    // Parallel strings 1500 twips apart: one marker width between neighbours.
    for (int string = 1; string < 6; ++string)
        EXPECT_DOUBLE_EQ(g.MarkerCentre(string, 0).y() - g.MarkerCentre(string + 1, 0).y(), 300.0);
}

TEST(GuitarGeometry, UserSizeSettingOutsideOneToFourCountsAsTwo)
{
    const struct {
        const char* text;
        int size;
    } cases[] = {{"1", 1}, {"3", 3}, {"4", 4}, {"5", 2}, {"0", 2}, {"-1", 2}, {"", 2}, {"big", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(GuitarGeometry::ScaleSizeFromSetting(QString::fromLatin1(c.text)), c.size)
            << c.text;
}

TEST(GuitarGeometry, ScalesEachValueByItsOwnAxisAndRoundsHalvesToEven)
{
    GuitarDescription d;
    d.ScaleFactor = 10;
    d.Coords = {0, 5, 7, 5, 7, 9, 11};
    d.PegX = {5, 7, 0, 0, 0, 0};
    d.PegY = {-5, 7, 0, 0, 0, 0};
    d.NutPosition = 7;
    d.NumberFrets = 2;
    d.FretDistance = {0, 5, 7};
    GuitarView view = ReferenceView();
    view.ScreenScaleX = 1.5; // 5 -> 7.5 -> 8, 7 -> 10.5 -> 10
    view.ScreenScaleY = 2.5; // 5 -> 12.5 -> 12, 7 -> 17.5 -> 18, 9 -> 22.5 -> 22, 11 -> 27.5 -> 28
    const GuitarGeometry g(d, {800, 600}, view);
    EXPECT_EQ(g.Coords(1), 8);
    EXPECT_EQ(g.Coords(2), 10);
    EXPECT_EQ(g.Coords(3), 12);
    EXPECT_EQ(g.Coords(4), 18);
    EXPECT_EQ(g.Coords(5), 22);
    EXPECT_EQ(g.Coords(6), 28);
    EXPECT_EQ(g.PegX(0), 8);
    EXPECT_EQ(g.PegX(1), 10);
    EXPECT_EQ(g.PegY(0), -12);
    EXPECT_EQ(g.PegY(1), 18);
    EXPECT_EQ(g.NutPosition(), 10);
    EXPECT_EQ(g.FretDistance(0), 8); // fret line 0 is the nut
    EXPECT_EQ(g.FretDistance(1), 8);
    EXPECT_EQ(g.FretDistance(2), 10);
    EXPECT_DOUBLE_EQ(g.FretLine(2), 18.0);
    // Picture factor = user size x file factor: size 3 at factor 10 triples everything.
    view.ScreenScaleX = view.ScreenScaleY = 1.0;
    view.ScaleSize = 3;
    d.ScaleFactor = 10;
    EXPECT_DOUBLE_EQ(GuitarGeometry(d, {800, 600}, view).PictureFactor(), 3.0);
    EXPECT_EQ(GuitarGeometry(d, {800, 600}, view).Coords(6), 33);
}

TEST(GuitarGeometry, PlacesMarkersBetweenFretLinesOnStraightStringLines)
{
    const GuitarGeometry g = HandWorkedGeometry(ReferenceView());
    EXPECT_EQ(g.ShapeWidth(), 300);
    EXPECT_EQ(g.NumberFrets(), 2);
    EXPECT_EQ(g.VerticalAdjust(), 0); // size 1 shows the whole picture
    // Fret 1's marker lies midway between the nut (1500) and fret line 1 (2250),
    // where the outer strings are at 2227.5 and 3772.5 and the step is round(309);
    // fret 2's between 2250 and 2958, at 2183.76 and 3816.24, step round(326.496).
    const struct {
        int string, fret;
        double x, y;
    } cases[] = {{1, 0, 1500, 3750},   {6, 0, 1500, 2250},   {1, 1, 1875, 3772.5},
                 {3, 1, 1875, 3154.5}, {6, 1, 1875, 2227.5}, {1, 2, 2604, 3816.24},
                 {4, 2, 2604, 2838.24}};
    for (const auto& c : cases) {
        const QPointF centre = g.MarkerCentre(c.string, c.fret);
        EXPECT_DOUBLE_EQ(centre.x(), c.x) << c.string << "/" << c.fret;
        EXPECT_NEAR(centre.y(), c.y, 1e-9) << c.string << "/" << c.fret;
        EXPECT_EQ(g.MarkerRect(c.string, c.fret), QRectF(c.x - 150.0, c.y - 150.0, 300.0, 300.0));
    }
}

TEST(GuitarGeometry, TheFourViewsMirrorAndFlipTheSameLayout)
{
    const GuitarGeometry lap = HandWorkedGeometry(ReferenceView(1, 1));
    const GuitarGeometry left = HandWorkedGeometry(ReferenceView(-1, 1));
    const GuitarGeometry mirror = HandWorkedGeometry(ReferenceView(1, -1));
    const GuitarGeometry leftMirror = HandWorkedGeometry(ReferenceView(-1, -1));
    const double w = lap.WindowSize().width(), h = lap.WindowSize().height();
    ASSERT_EQ(lap.WindowSize(), QSizeF(12000, 6000));
    // The mirror correction (20) moves the picture in mirror view only.
    EXPECT_EQ(lap.MirrorAdjust(), 0);
    EXPECT_EQ(mirror.MirrorAdjust(), 20);
    EXPECT_EQ(mirror.VerticalAdjust(), 20);
    EXPECT_DOUBLE_EQ(mirror.SourceRect().top() * 15.0, 20.0);
    for (int string = 1; string <= 6; ++string) {
        for (int fret = 0; fret <= 2; ++fret) {
            const QRectF r = lap.MarkerRect(string, fret);
            EXPECT_EQ(left.MarkerRect(string, fret), QRectF(w - r.right(), r.top(), 300, 300));
            // In mirror view the marker moves with the picture by the correction.
            EXPECT_EQ(mirror.MarkerRect(string, fret),
                      QRectF(r.left(), h - r.bottom() + 20, 300, 300));
            EXPECT_EQ(leftMirror.MarkerRect(string, fret),
                      QRectF(w - r.right(), h - r.bottom() + 20, 300, 300));
        }
    }
    // A left-handed guitar has its nut on the right, a mirror view its bass string on top.
    EXPECT_GT(left.MarkerRect(1, 0).left(), left.MarkerRect(1, 1).left());
    EXPECT_LT(lap.MarkerRect(1, 0).left(), lap.MarkerRect(1, 1).left());
    EXPECT_GT(lap.MarkerRect(1, 0).top(), lap.MarkerRect(6, 0).top());
    EXPECT_LT(mirror.MarkerRect(1, 0).top(), mirror.MarkerRect(6, 0).top());
}

TEST(GuitarGeometry, PegButtonsHangOutwardFromTheirPointsInEveryView)
{
    // Pegs 0..2 point below the neck (y 5400), 3..5 above it (y -600, drawn at 600).
    const struct {
        int orientation, mirror;
    } views[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& v : views) {
        const GuitarGeometry g = HandWorkedGeometry(ReferenceView(v.orientation, v.mirror));
        const double w = g.WindowSize().width(), h = g.WindowSize().height();
        const double va = g.VerticalAdjust();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message()
                         << "view " << v.orientation << "/" << v.mirror << " peg " << i);
            const QRectF r = g.PegRect(i);
            EXPECT_DOUBLE_EQ(r.width(), 630.0);
            EXPECT_DOUBLE_EQ(r.height(), 540.0);
            const double pegX = g.PegX(i), pegY = std::abs(g.PegY(i)) - va;
            const double x = v.orientation == 1 ? pegX : w - pegX;
            const double y = v.mirror == 1 ? pegY : h - pegY;
            EXPECT_DOUBLE_EQ(r.center().x(), x);
            // The button sits on the side of its point away from the strings.
            const bool below = (g.PegY(i) >= 0) == (v.mirror == 1);
            EXPECT_DOUBLE_EQ(below ? r.top() : r.bottom(), y);
        }
    }
}

TEST(GuitarGeometry, LabelsStandBesideTheNutLevelWithTheirStrings)
{
    for (int orientation : {1, -1}) {
        for (int mirror : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "view " << orientation << "/" << mirror);
            const GuitarGeometry g = HandWorkedGeometry(ReferenceView(orientation, mirror));
            const QRectF nut = g.MarkerRect(1, 0);
            for (int string = 1; string <= 6; ++string) {
                const QRectF label = g.LabelRect(string);
                EXPECT_DOUBLE_EQ(label.width(), 450.0);
                EXPECT_DOUBLE_EQ(label.height(), 300.0);
                // One marker width clear of the nut, on the headstock side.
                if (orientation == 1)
                    EXPECT_DOUBLE_EQ(label.right(), nut.center().x() - 300.0);
                else
                    EXPECT_DOUBLE_EQ(label.left(), nut.center().x() + 300.0);
                EXPECT_NEAR(label.center().y(), g.MarkerRect(string, 0).center().y(), 1e-9);
            }
            EXPECT_DOUBLE_EQ(g.LabelFontSize(), 300.0 / 22.0);
        }
    }
}

TEST(GuitarGeometry, CapoBarSpansTheStringsFromTheTopMarker)
{
    for (int mirror : {1, -1}) {
        const GuitarGeometry g = HandWorkedGeometry(ReferenceView(1, mirror));
        EXPECT_EQ(g.CapoSize(), QSizeF(300, 4200 - 1800 + 150));
        const QRectF capo = g.CapoRect(2);
        const QRectF top = g.MarkerRect(mirror == 1 ? 6 : 1, 2);
        EXPECT_DOUBLE_EQ(capo.left(), g.MarkerRect(1, 2).left());
        EXPECT_DOUBLE_EQ(capo.top(), top.top() - 75.0) << mirror;
        EXPECT_GE(capo.bottom(), g.MarkerRect(mirror == 1 ? 1 : 6, 2).bottom()) << mirror;
    }
}

TEST(GuitarGeometry, WindowKeepsThePictureSizeUnlessTheZoomedPictureIsFarWiderThanTheScreen)
{
    GuitarDescription d = GuitarDescription::FromText(QString::fromLatin1(HandWorked));
    d.ScaleFactor = 5;
    GuitarView view = ReferenceView();
    view.ScreenScaleX = 1.6;
    view.ScreenScaleY = 1.28;
    view.ScreenWidth = 19200;
    view.MainInnerHeight = 10000;
    // Sizes 1 and 2: the window is the picture at the file's factor; size 2 shows
    // the left half of the bitmap, vertically centred, zoomed twice.
    for (int size : {1, 2}) {
        view.ScaleSize = size;
        const GuitarGeometry g(d, HandWorkedBitmap, view);
        EXPECT_EQ(g.WindowSize(), QSizeF(800 * 15 * 1.6 * 0.5, 400 * 15 * 1.6 * 0.5)) << size;
        const QRectF shown = g.SourceRect();
        EXPECT_NEAR(shown.width(), 800.0 / size, 1e-9);
        EXPECT_NEAR(shown.height(), 400.0 * 1.6 / 1.28 / size, 1e-9);
        EXPECT_NEAR(shown.top(), (400.0 - shown.height()) / 2.0, 0.01);
    }
    // Size 4: 800 px x 15 x 1.6 x 2 = 38400 twips zoomed; half of it is no less
    // than the screen, so the window is that half plus the nut's position.
    view.ScaleSize = 4;
    const GuitarGeometry far(d, HandWorkedBitmap, view);
    EXPECT_EQ(far.NutPosition(), 4800);
    EXPECT_EQ(far.WindowSize(), QSizeF(19200 + 4800, 15000));
    // (400 x 15 x 1.28 x 2 - 15000) / 2: the window's top lies 180 twips into the picture.
    EXPECT_EQ(far.VerticalAdjust(), 180);
}
