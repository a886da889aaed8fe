/*
 * Checks the version tag and the start-up layout. ChooseStartLayout maximizes and asks for the
 * layout to be recorded unless the settings were recorded on the same screen, language and version
 * tag; then it restores the stored window state and size, kept within the screen.
 * StoreLayoutIdentity and StoreLayoutRecord write what a later run compares and restores.
 */
#include "program/StartupLayout.h"
#include "program/Version.h"
#include "support/TempDir.h"
#include "util/SettingsStore.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// 19200 × 12000 twips with language id 1033.
const ScreenFacts Screen{19200, 12000, 1033};
const QString Tag = QStringLiteral("^1.0h");

// Settings in which a run on `Screen` has recorded its layout and left the
// window in its normal (not maximized) state.
void RecordNormalLayout(SettingsStore& settings)
{
    // The choice and the identity are stored together, as a first run does, and WindowState 0
    // marks the window as left normal.
    ChooseStartLayout(settings, Screen, Tag);
    StoreLayoutIdentity(settings, 19200, Screen.LanguageId, Tag);
    settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("WindowState"), 0);
}

} // namespace

TEST(Version, TagIsFiveCharactersAndLabelNamesTheRevision)
{
    EXPECT_EQ(MakeVersionTag(3, 3), QStringLiteral("^3.3h"));
    // Tags are cut to five characters, so 12 and 10 give ^12.1 and lose the trailing h.
    EXPECT_EQ(MakeVersionTag(12, 10), QStringLiteral("^12.1"));
    EXPECT_EQ(MakeVersionTag(1, 0).size(), 5);
    EXPECT_EQ(VersionLabel(3, 3, 0), QStringLiteral("Ver 3.3.0"));
}

TEST(StartupLayout, FirstRunRecordsAndASecondRunRestores)
{
    test::TempDir dir;
    SettingsStore settings(dir.Path(QStringLiteral("fingrove.ini")));

    // Nothing is recorded yet, so the first run maximizes and asks for a record.
    const LayoutStart first = ChooseStartLayout(settings, Screen, Tag);
    EXPECT_TRUE(first.RecordLayout);
    EXPECT_EQ(first.State, WindowState::Maximized);
    StoreLayoutIdentity(settings, 19200, Screen.LanguageId, Tag);
    for (const char* key : {"ScrWidth", "ScrHeight", "FullFormWidth", "FormWidth"})
        EXPECT_TRUE(settings.HasSetting(QStringLiteral("Window"), QString::fromLatin1(key))) << key;
    EXPECT_TRUE(settings.HasSetting(QStringLiteral("Locale"), QStringLiteral("LangID")));
    EXPECT_TRUE(settings.HasSetting(QStringLiteral("Version"), QStringLiteral("Number")));

    // The user left the window in the normal state at 900 x 700 pixels.
    settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("WindowState"), 0);
    settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 13500);
    settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormHeight"), 10500);
    // Restoring must leave the settings file unchanged, checked by comparing its bytes.
    const QByteArray before = dir.Read(QStringLiteral("fingrove.ini"));
    const LayoutStart second = ChooseStartLayout(settings, Screen, Tag);
    EXPECT_FALSE(second.RecordLayout);
    EXPECT_EQ(second.State, WindowState::Normal);
    EXPECT_EQ(second.WidthTwips, 13500);
    EXPECT_EQ(second.HeightTwips, 10500);
    EXPECT_EQ(dir.Read(QStringLiteral("fingrove.ini")), before);
}

TEST(StartupLayout, AnotherScreenLanguageOrVersionRecordsAgain)
{
    const struct {
        const char* what;
        ScreenFacts screen;
        QString tag;
    } cases[] = {
        {"screen", {25600, 14400, 1033}, Tag},
        {"language", {19200, 12000, 1031}, Tag},
        {"version", Screen, QStringLiteral("^1.1h")},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        SettingsStore settings(dir.Path(QStringLiteral("fingrove.ini")));
        RecordNormalLayout(settings);

        // Any one difference from the recorded identity counts as a first run again.
        const LayoutStart start = ChooseStartLayout(settings, c.screen, c.tag);
        EXPECT_TRUE(start.RecordLayout) << c.what;
        EXPECT_EQ(start.State, WindowState::Maximized) << c.what;
        // Recording stores the new screen width at once, before StoreLayoutIdentity is called.
        EXPECT_EQ(settings.GetNumber(QStringLiteral("Window"), QStringLiteral("ScrWidth"), 0),
                  c.screen.WidthTwips)
            << c.what;
    }
}

TEST(StartupLayout, LayoutRecordUsesIndexedKeys)
{
    test::TempDir dir;
    SettingsStore settings(dir.Path(QStringLiteral("fingrove.ini")));
    LayoutRecord record;
    // The sixth value is stored under WindowTop; a missing font or last value writes no key.
    record.Controls.append({QStringLiteral("Label2"), 8.25, 3900, 1290, 120, 1170, 2});
    record.Controls.append(
        {QStringLiteral("SSTab1"), std::nullopt, 8000, 360, 60, 810, std::nullopt});
    record.TabHeight = 360;
    record.StringMarks.append({10, 20, 30, 40});
    record.StringButtons.append({800, 215, 30, 30});
    for (int i = 0; i < 12; ++i)
        record.RootButtons.append({540, 540, 120 + i * 570, 120});
    record.ChordBookPictures.append({760, 1250, 20, 20});
    record.ChordBookFonts.append(8.25);
    StoreLayoutRecord(settings, record);

    EXPECT_EQ(settings.GetReal(QStringLiteral("WindowFont"), QStringLiteral("Label2"), 0), 8.25);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("WindowTd"), QStringLiteral("Label2"), 0), 2);
    // Optional values left empty write no key at all rather than a zero.
    EXPECT_FALSE(settings.HasSetting(QStringLiteral("WindowFont"), QStringLiteral("SSTab1")));
    EXPECT_FALSE(settings.HasSetting(QStringLiteral("WindowTd"), QStringLiteral("SSTab1")));
    EXPECT_EQ(settings.GetNumber(QStringLiteral("WindowTop"), QStringLiteral("SSTab1"), 0), 810);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("WindowTab"), QStringLiteral("SSTab"), 0), 360);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Line"), QStringLiteral("1Y2"), 0), 40);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Note"), QStringLiteral("0Width"), 0), 800);
    // Index prefixes count from 0, so the twelfth root button is stored under 11Left and 11Top.
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Root"), QStringLiteral("11Left"), 0),
              120 + 11 * 570);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Root"), QStringLiteral("11Top"), 0), 120);
    EXPECT_EQ(settings.GetReal(QStringLiteral("Stan"), QStringLiteral("0Font"), 0), 8.25);
    EXPECT_EQ(settings.GetNumber(QStringLiteral("Stan"), QStringLiteral("0Height"), 0), 1250);
}

// A restored window from a damaged settings file still opens on the screen:
// a size larger than the screen takes the screen's, one below a pixel a pixel.
TEST(StartupLayout, ARestoredWindowIsNoLargerThanTheScreen)
{
    // A huge width takes the screen's 19200, a zero or negative size becomes 15 twips, one pixel,
    // and an oversized height the screen's 12000.
    const struct {
        const char* width;
        const char* height;
        long expectedWidth, expectedHeight;
    } cases[] = {
        {"9223372036854775807", "-9223372036854775807", 19200, 15},
        {"0", "99999999", 15, 12000},
        {"13500", "10500", 13500, 10500},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        SettingsStore settings(dir.Path(QStringLiteral("fingrove.ini")));
        RecordNormalLayout(settings);
        // Raw strings are written so that values outside any normal range reach the reader.
        settings.SaveSetting(QStringLiteral("Window"), QStringLiteral("FormWidth"),
                             QString::fromLatin1(c.width));
        settings.SaveSetting(QStringLiteral("Window"), QStringLiteral("FormHeight"),
                             QString::fromLatin1(c.height));
        const LayoutStart start = ChooseStartLayout(settings, Screen, Tag);
        ASSERT_FALSE(start.RecordLayout) << c.width;
        EXPECT_EQ(start.WidthTwips, c.expectedWidth) << c.width;
        EXPECT_EQ(start.HeightTwips, c.expectedHeight) << c.height;
    }
}
