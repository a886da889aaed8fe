/*
 * Decides at start-up whether the main window's recorded layout can be reused, and writes a new
 * recording when it cannot. ChooseStartLayout compares the stored screen size, language and
 * version with the current ones. After a recording start, the caller stores the identity with
 * StoreLayoutIdentity and the rectangles with StoreLayoutRecord, so the next run on that screen
 * finds them matching. Each writer holds a SettingsBatch over its whole body.
 */
#include "program/StartupLayout.h"

#include "util/SettingsStore.h"

#include <algorithm>

namespace fingrove {

namespace {

const QString Window = QStringLiteral("Window");
constexpr long OnePixel = 15;

// Keys carry the index as a prefix: index 3 in section Note gives 3Width, 3Height, 3Left and 3Top.
void StoreRect(SettingsStore& settings, const QString& section, int index, const Rect& rect)
{
    const QString i = QString::number(index);
    settings.SaveNumber(section, i + QStringLiteral("Width"), rect.Width);
    settings.SaveNumber(section, i + QStringLiteral("Height"), rect.Height);
    settings.SaveNumber(section, i + QStringLiteral("Left"), rect.Left);
    settings.SaveNumber(section, i + QStringLiteral("Top"), rect.Top);
}

} // namespace

LayoutStart ChooseStartLayout(SettingsStore& settings, const ScreenFacts& screen,
                              const QString& versionTag)
{
    LayoutStart start;
    // A missing size reads as 0, so a first run counts as a new screen.
    const bool sameScreen =
        settings.GetNumber(Window, QStringLiteral("ScrWidth"), 0) == screen.WidthTwips &&
        settings.GetNumber(Window, QStringLiteral("ScrHeight"), 0) == screen.HeightTwips;
    // A new screen is stored at once, and language and version go unchecked; those checks run only
    // on a known screen.
    if (!sameScreen) {
        SettingsBatch batch(settings);
        settings.SaveNumber(Window, QStringLiteral("ScrWidth"), screen.WidthTwips);
        settings.SaveNumber(Window, QStringLiteral("ScrHeight"), screen.HeightTwips);
        start.RecordLayout = true;
        return start;
    }
    // Defaults of -1 and "-1" make a missing language or version count as changed.
    const bool sameLanguage = settings.GetNumber(QStringLiteral("Locale"), QStringLiteral("LangID"),
                                                 -1) == screen.LanguageId;
    const bool sameVersion =
        settings.GetSetting(QStringLiteral("Version"), QStringLiteral("Number"),
                            QStringLiteral("-1")) == versionTag;
    if (!sameLanguage || !sameVersion) {
        start.RecordLayout = true;
        return start;
    }
    const long state = settings.GetNumber(Window, QStringLiteral("WindowState"), 2);
    // A missing state reads as 2, and any value besides 0 and 1, say 7, also opens maximized.
    start.State = state == 0   ? WindowState::Normal
                  : state == 1 ? WindowState::Minimized
                               : WindowState::Maximized;
    // A window of at least a pixel, and no larger than the screen it opens on.
    const auto side = [&settings](const QString& key, long fallback, long screenSide) {
        // The max keeps the upper bound at least OnePixel, as std::clamp needs. On a 12000-twip
        // screen, a stored 20000 gives 12000 and a stored 0 gives 15; a screen side of 0 gives 15.
        return std::clamp(settings.GetNumber(Window, key, fallback), OnePixel,
                          std::max(OnePixel, screenSide));
    };
    start.WidthTwips = side(QStringLiteral("FormWidth"), 6000, screen.WidthTwips);
    start.HeightTwips = side(QStringLiteral("FormHeight"), 4000, screen.HeightTwips);
    return start;
}

void StoreLayoutIdentity(SettingsStore& settings, long formWidthTwips, long languageId,
                         const QString& versionTag)
{
    SettingsBatch batch(settings);
    // Both widths are equal, so the window's width factor starts at 1 on the next run.
    settings.SaveNumber(Window, QStringLiteral("FullFormWidth"), formWidthTwips);
    settings.SaveNumber(Window, QStringLiteral("FormWidth"), formWidthTwips);
    settings.SaveNumber(QStringLiteral("Locale"), QStringLiteral("LangID"), languageId);
    settings.SaveSetting(QStringLiteral("Version"), QStringLiteral("Number"), versionTag);
}

void StoreLayoutRecord(SettingsStore& settings, const LayoutRecord& record)
{
    SettingsBatch batch(settings);
    for (const ControlRecord& control : record.Controls) {
        // An absent font size or border thickness writes nothing, leaving any value stored before.
        if (control.FontSize)
            settings.SaveReal(QStringLiteral("WindowFont"), control.Name, *control.FontSize);
        settings.SaveNumber(QStringLiteral("WindowWidth"), control.Name, control.Width);
        settings.SaveNumber(QStringLiteral("WindowHeight"), control.Name, control.Height);
        settings.SaveNumber(QStringLiteral("WindowLeft"), control.Name, control.Left);
        settings.SaveNumber(QStringLiteral("WindowTop"), control.Name, control.Top);
        if (control.BorderThickness)
            settings.SaveNumber(QStringLiteral("WindowTd"), control.Name, *control.BorderThickness);
    }
    settings.SaveNumber(QStringLiteral("WindowTab"), QStringLiteral("SSTab"), record.TabHeight);
    // String marks are keyed from 1 (1X1 to 6Y2 for six lines), while buttons and pictures are
    // keyed from 0.
    for (int i = 0; i < record.StringMarks.size(); ++i) {
        const QString n = QString::number(i + 1);
        const LineRecord& line = record.StringMarks[i];
        settings.SaveNumber(QStringLiteral("Line"), n + QStringLiteral("X1"), line.X1);
        settings.SaveNumber(QStringLiteral("Line"), n + QStringLiteral("X2"), line.X2);
        settings.SaveNumber(QStringLiteral("Line"), n + QStringLiteral("Y1"), line.Y1);
        settings.SaveNumber(QStringLiteral("Line"), n + QStringLiteral("Y2"), line.Y2);
    }
    for (int j = 0; j < record.StringButtons.size(); ++j)
        StoreRect(settings, QStringLiteral("Note"), j, record.StringButtons[j]);
    for (int i = 0; i < record.RootButtons.size(); ++i)
        StoreRect(settings, QStringLiteral("Root"), i, record.RootButtons[i]);
    for (int i = 0; i < record.ChordBookPictures.size(); ++i) {
        // A picture without a matching font entry gets only its rectangle, and fonts beyond the
        // last picture are never written.
        if (i < record.ChordBookFonts.size())
            settings.SaveReal(QStringLiteral("Stan"), QString::number(i) + QStringLiteral("Font"),
                              record.ChordBookFonts[i]);
        StoreRect(settings, QStringLiteral("Stan"), i, record.ChordBookPictures[i]);
    }
}

} // namespace fingrove
