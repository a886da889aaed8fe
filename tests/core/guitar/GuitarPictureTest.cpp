// The shipped guitar pictures checked against their description files: every
// note marker the program places must sit on its string, in its fret space, in
// every view, at the sizes the program uses.

#include "BmpImage.h"
#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"

#include <QDir>
#include <array>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

const QString GuitarFolder = QStringLiteral(FINGROVE_BUILD_DATA "/guitar");

// Metal, bone and pearl are bright against the dark woods of a board.
constexpr double Bright = 110.0;
// A string is a few pixels thick; a position dot or the nut is far thicker.
constexpr int ThickestString = 8;

struct Screen {
    const char* name;
    double scaleX, scaleY; // ScreenScale.X and .Y
    int size;              // the user's size
    double widthTwips;
    double innerHeightTwips;
};

// The reference screen at size 1 maps window twips straight onto bitmap pixels;
// the others are real screens at full main-window width.
std::vector<Screen> Screens(const GuitarDescription& d)
{
    const double oneToOne = 10.0 / d.ScaleFactor;
    return {{"bitmap", oneToOne, oneToOne, 1, 1e9, 9000},
            {"1280x800 size 2", 1280 * 15 / 12000.0, 800 * 15 / 9000.0, 2, 1280 * 15, 740 * 15},
            {"1024x768 size 3", 1024 * 15 / 12000.0, 768 * 15 / 9000.0, 3, 1024 * 15, 700 * 15},
            {"1920x1080 size 4", 1920 * 15 / 12000.0, 1080 * 15 / 9000.0, 4, 1920 * 15, 1000 * 15}};
}

GuitarView ViewOf(const Screen& s, int orientation, int mirror)
{
    GuitarView view;
    view.ScreenScaleX = s.scaleX;
    view.ScreenScaleY = s.scaleY;
    view.ScaleSize = s.size;
    view.Orientation = orientation;
    view.Mirror = mirror;
    view.ScreenWidth = s.widthTwips;
    view.MainInnerHeight = s.innerHeightTwips;
    return view;
}

// Paints as the window does - the source part of the bitmap stretched over the
// window, mirrored for a left-handed guitar, flipped for mirror view - and says
// which bitmap point lands under a window point.
QPointF BitmapPointUnder(const GuitarGeometry& g, const QPointF& window)
{
    const QRectF source = g.SourceRect();
    double u = window.x() / g.WindowSize().width();
    double v = window.y() / g.WindowSize().height();
    if (g.Orientation() == -1)
        u = 1.0 - u;
    if (g.Mirror() == -1)
        v = 1.0 - v;
    return {source.x() + u * source.width(), source.y() + v * source.height()};
}

// Length of the run of bright pixels in column x that covers row y, y - 1 or y + 1.
int BrightRunAt(const test::BmpImage& bmp, int x, int y)
{
    for (int start : {y, y - 1, y + 1}) {
        if (bmp.Luma(x, start) < Bright)
            continue;
        int top = start, bottom = start;
        while (bmp.Luma(x, top - 1) >= Bright)
            --top;
        while (bmp.Luma(x, bottom + 1) >= Bright)
            ++bottom;
        return bottom - top + 1;
    }
    return 0;
}

struct Run {
    int first, last;
};

// Bright runs along the row just beyond the bass string, from the nut towards
// the body: the nut first (under the open strings' markers), then one per fret wire. The row keeps
// clear of the strings, the position dots and the board's edge.
std::vector<Run> FretRuns(const test::BmpImage& bmp,
                          const std::vector<std::vector<QPointF>>& centre)
{
    const int frets = int(centre[1].size()) - 1;
    const QPointF a = centre[1][0], b = centre[1][size_t(frets)];
    const double awayA = centre[1][0].y() - centre[2][0].y();
    const double awayB = centre[1][size_t(frets)].y() - centre[2][size_t(frets)].y();
    std::vector<Run> runs;
    bool inside = false;
    for (int x = int(a.x()) - 12; x <= int(b.x()) + 40; ++x) {
        const double t = (x + 0.5 - a.x()) / (b.x() - a.x());
        const double y = a.y() + (b.y() - a.y()) * t + 0.3 * (awayA + (awayB - awayA) * t);
        const bool bright = bmp.Luma(x, int(std::floor(y))) >= Bright;
        if (bright && !inside)
            runs.push_back({x, x});
        if (bright)
            runs.back().last = x;
        inside = bright;
    }
    // Towards the headstock the strings fan out across the row; start at the nut.
    while (!runs.empty() && runs.front().last + 1 < int(std::floor(a.x())))
        runs.erase(runs.begin());
    return runs;
}

void CheckMarkers(const test::BmpImage& bmp, const GuitarGeometry& g, bool mustFitWindow)
{
    const int frets = g.NumberFrets();
    const QRectF window(QPointF(0, 0), g.WindowSize());
    // Every marker centre, as a point of the bitmap.
    std::vector<std::vector<QPointF>> centre(7, std::vector<QPointF>(size_t(frets) + 1));
    bool allInside = true;
    for (int string = 1; string <= 6; ++string) {
        for (int fret = 0; fret <= frets; ++fret) {
            const QRectF marker = g.MarkerRect(string, fret);
            EXPECT_EQ(marker.size(), QSizeF(g.ShapeWidth(), g.ShapeWidth()));
            allInside = allInside && window.contains(marker);
            centre[size_t(string)][size_t(fret)] = BitmapPointUnder(g, marker.center());
        }
    }
    if (mustFitWindow) {
        EXPECT_TRUE(allInside) << "the neck does not fit the window";
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(window.contains(g.PegRect(i))) << "peg " << i;
    }

    const std::vector<Run> runs = FretRuns(bmp, centre);
    std::array<int, 7> thickness{};
    ASSERT_GE(runs.size(), size_t(frets) + 1) << "nut and fret wires not found";
    for (int string = 1; string <= 6; ++string) {
        for (int fret = 0; fret <= frets; ++fret) {
            SCOPED_TRACE(testing::Message() << "string " << string << ", fret " << fret);
            const QPointF c = centre[size_t(string)][size_t(fret)];
            const int x = int(std::floor(c.x())), y = int(std::floor(c.y()));
            if (fret == 0) {
                // The open string's marker sits on the nut, and the string leaves it there.
                EXPECT_GE(x, runs[0].first - 1);
                EXPECT_LE(x, runs[0].last + 1);
                EXPECT_NEAR(c.x(), (runs[0].first + runs[0].last + 1) / 2.0, 2.0);
                const int run = BrightRunAt(bmp, runs[0].last + 3, y);
                EXPECT_GE(run, 1) << "no string just past the nut";
                EXPECT_LE(run, ThickestString);
                continue;
            }
            // Clear of both fret wires of its space, in the middle of it...
            const Run& before = runs[size_t(fret) - 1];
            const Run& after = runs[size_t(fret)];
            EXPECT_GT(x, before.last + 1);
            EXPECT_LT(x, after.first - 1);
            EXPECT_NEAR(c.x(), (before.first + before.last + after.first + after.last + 2) / 4.0,
                        2.0);
            // ...and on the string: a thin bright line, not wood, nor a dot.
            const int run = BrightRunAt(bmp, x, y);
            EXPECT_GE(run, 1) << "not on a string";
            EXPECT_LE(run, ThickestString) << "on something thicker than a string";
            thickness[size_t(string)] += run;
        }
    }
    // String 1 is the bass E, the thickest; string 6 the treble E, the thinnest.
    EXPECT_GT(thickness[1], thickness[6]);
}

QStringList ShippedGuitars()
{
    QStringList names;
    for (const QString& file : QDir(GuitarFolder).entryList({QStringLiteral("*.gim")}, QDir::Files))
        names.append(file.chopped(4));
    return names;
}

} // namespace

TEST(GuitarPictures, TheDefaultAndAnotherGuitarShipWithPictures)
{
    const QStringList names = ShippedGuitars();
    EXPECT_TRUE(names.contains(QStringLiteral("ovation"))) << names.join(u' ').toStdString();
    EXPECT_GE(names.size(), 2);
    for (const QString& name : names) {
        const test::BmpImage bmp(GuitarFolder + u'/' + name + QStringLiteral(".bmp"));
        EXPECT_TRUE(bmp.IsValid()) << name.toStdString() << ".bmp is not a 24-bit bitmap";
        const GuitarDescription d =
            GuitarDescription::Read(GuitarFolder + u'/' + name + QStringLiteral(".gim"));
        // An octave at least, so that every note of every string can be offered.
        EXPECT_GE(d.NumberFrets, 12) << name.toStdString();
        EXPECT_GT(d.ScaleFactor, 0) << name.toStdString();
    }
}

TEST(GuitarPictures, MarkersLandOnTheirStringsBetweenTheirFretsInEveryView)
{
    for (const QString& name : ShippedGuitars()) {
        const test::BmpImage bmp(GuitarFolder + u'/' + name + QStringLiteral(".bmp"));
        ASSERT_TRUE(bmp.IsValid()) << name.toStdString();
        const GuitarDescription d =
            GuitarDescription::Read(GuitarFolder + u'/' + name + QStringLiteral(".gim"));
        for (const Screen& screen : Screens(d)) {
            for (int orientation : {1, -1}) {
                for (int mirror : {1, -1}) {
                    SCOPED_TRACE(testing::Message()
                                 << name.toStdString() << ", " << screen.name << ", "
                                 << (orientation == 1 ? "right" : "left") << "-handed "
                                 << (mirror == 1 ? "lap" : "mirror") << " view");
                    const GuitarGeometry g(d, {bmp.Width(), bmp.Height()},
                                           ViewOf(screen, orientation, mirror));
                    // At the default size the whole neck and the pegs are in the window.
                    CheckMarkers(bmp, g, screen.size <= 2);
                }
            }
        }
    }
}

TEST(GuitarPictures, PegButtonsHangFromTheTuningKeys)
{
    for (const QString& name : ShippedGuitars()) {
        const test::BmpImage bmp(GuitarFolder + u'/' + name + QStringLiteral(".bmp"));
        ASSERT_TRUE(bmp.IsValid()) << name.toStdString();
        const GuitarDescription d =
            GuitarDescription::Read(GuitarFolder + u'/' + name + QStringLiteral(".gim"));
        const Screen screen = Screens(d)[1]; // 1280 x 800 at the default size
        for (int orientation : {1, -1}) {
            for (int mirror : {1, -1}) {
                const GuitarGeometry g(d, {bmp.Width(), bmp.Height()},
                                       ViewOf(screen, orientation, mirror));
                for (int i = 0; i < 6; ++i) {
                    SCOPED_TRACE(testing::Message() << name.toStdString() << " peg " << i
                                                    << " view " << orientation << "/" << mirror);
                    // The button's edge nearest the strings touches the key's tip.
                    const QRectF button = g.PegRect(i);
                    const QRectF neck = g.MarkerRect(1, 0).united(g.MarkerRect(6, 0));
                    const bool below = button.center().y() > neck.center().y();
                    const QPointF tip = BitmapPointUnder(
                        g, {button.center().x(), below ? button.top() : button.bottom()});
                    const double inward =
                        (BitmapPointUnder(g, neck.center()).y() > tip.y()) ? 1.0 : -1.0;
                    EXPECT_GE(bmp.Luma(int(tip.x()), int(std::floor(tip.y() + 4.0 * inward))), 90.0)
                        << "no key there";
                    EXPECT_LT(bmp.Luma(int(tip.x()), int(std::floor(tip.y() - 6.0 * inward))), 80.0)
                        << "the button would cover the key";
                }
            }
        }
    }
}
