#include "program/ScreenScale.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(ScreenScale, FactorsFitTheDesignScreenToTheRealOne)
{
    const struct {
        const char* what;
        double widthPx, heightPx;
        long formWidth, fullFormWidth;
        double x, y;
        int diagramTop;
    } cases[] = {
        {"800 x 600 at full width", 800, 600, 12000, 12000, 1.0, 1.0, 220},
        {"1024 x 768 at full width", 1024, 768, 15360, 15360, 1.28, 1.28, 282},
        {"1280 x 800 at half width", 1280, 800, 9600, 19200, 0.8, 0.6666666666, 147},
    };
    for (const auto& c : cases) {
        const ScreenScale scale(c.widthPx * 15, c.heightPx * 15, c.formWidth, c.fullFormWidth);
        EXPECT_NEAR(scale.X(), c.x, 1e-9) << c.what;
        EXPECT_NEAR(scale.Y(), c.y, 1e-9) << c.what;
        EXPECT_EQ(scale.FontScale(), scale.Y()) << c.what;
        EXPECT_EQ(scale.DiagramTop(), c.diagramTop) << c.what;
        EXPECT_EQ(scale.Rescales(), c.x != 1.0 || c.y != 1.0) << c.what;
        EXPECT_EQ(scale.PixelX(), 1.0);
    }
    // A 9 point font on 1024 x 768.
    EXPECT_NEAR(9 * ScreenScale(15360, 11520, 2, 2).FontScale(), 11.52, 1e-9);
    // Pixel factors on a screen of 120 pixels an inch (12 twips a pixel).
    EXPECT_EQ(ScreenScale(12000, 9000, 1, 1, 12, 12).PixelX(), 1.25);
}

// The widths come from the settings file: widths that are not positive count
// as unknown and a damaged file cannot scale the layout without end.
TEST(ScreenScale, WidthsFromADamagedSettingsFileKeepTheFactorsInBounds)
{
    const struct {
        long formWidth, fullFormWidth;
        double k;
    } cases[] = {
        {0, 19200, 1.0},
        {19200, 0, 1.0},
        {-5, 19200, 1.0},
        {9223372036854775807L, 1, ScreenScale::MaxFactor},
        {1, 9223372036854775807L, 1.0 / ScreenScale::MaxFactor},
    };
    for (const auto& c : cases) {
        const ScreenScale scale(19200, 12000, c.formWidth, c.fullFormWidth);
        EXPECT_EQ(scale.K(), c.k) << c.formWidth << " / " << c.fullFormWidth;
        EXPECT_EQ(scale.DiagramTop(), static_cast<int>(std::nearbyint(220 * 12000 * c.k / 9000)));
    }
}
