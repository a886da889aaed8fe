#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace fingrove;

// A damaged description with numbers far beyond any picture: each place is
// kept within MaxTwips, the scale within MaxScaleFactor, and the window laid
// out from it holds finite numbers (they used to overflow a whole number).
TEST(GuitarDescriptionLimits, NumbersBeyondAnyPictureAreKeptInBounds)
{
    QFile damaged(QStringLiteral(
        FINGROVE_SOURCE_DIR "/tests/fuzz/regressions/GuitarDescription/huge-scale-and-pegs.gim"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const GuitarDescription d = GuitarDescription::FromText(QString::fromUtf8(damaged.readAll()));
    EXPECT_EQ(d.ScaleFactor, GuitarDescription::MaxScaleFactor);
    EXPECT_EQ(d.PegX[0], GuitarDescription::MaxTwips);
    EXPECT_EQ(d.Coords[1], GuitarDescription::MaxTwips);
    EXPECT_EQ(d.Coords[5], -GuitarDescription::MaxTwips);
    ASSERT_EQ(d.NumberFrets, 3);
    EXPECT_EQ(d.FretDistance[1], GuitarDescription::MaxTwips);
    EXPECT_EQ(d.FretDistance[2], 0);

    GuitarView view;
    view.ScaleSize = 4;
    view.ScreenWidth = 19200;
    view.MainInnerHeight = 9000;
    const GuitarGeometry geometry(d, QSize(1280, 400), view);
    EXPECT_EQ(geometry.PegX(0), 4 * 10 * GuitarDescription::MaxTwips);
    EXPECT_EQ(geometry.FretDistance(1), 4 * 10 * GuitarDescription::MaxTwips);
    const QRectF marker = geometry.MarkerRect(1, 1);
    EXPECT_TRUE(std::isfinite(marker.left()) && std::isfinite(marker.width()));
}
