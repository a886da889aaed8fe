// The settings store (fingrove.ini) and what start-up takes from it: the window
// layout and the screen factors, the sound settings, the guitar's size and the
// custom strum file.
#include "FuzzProgram.h"
#include "FuzzSupport.h"
#include "guitar/GuitarGeometry.h"
#include "program/ScreenScale.h"
#include "program/StartupLayout.h"
#include "sound/MCIClass.h"
#include "sound/MIDIFiler.h"
#include "strums/StrumListClass.h"
#include "util/SettingsStore.h"

#include <algorithm>
#include <cmath>

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::FuzzProgram program;
    const QString window = QStringLiteral("Window");
    const QString path =
        fuzz::WriteScratch(QStringLiteral("fuzz/fingrove.ini"), fuzz::Bytes(data, size));
    SettingsStore settings(path);

    // The screen the layout was recorded on, so that the recorded layout is
    // used, when it is a screen there can be (up to 16384 pixels a side).
    const auto screenSide = [&](const char* key, long otherwise) {
        const long twips = settings.GetNumber(window, QString::fromLatin1(key), 0);
        return twips > 0 && twips <= 16384 * 15 ? twips : otherwise;
    };
    ScreenFacts screen;
    screen.WidthTwips = screenSide("ScrWidth", 19200);
    screen.HeightTwips = screenSide("ScrHeight", 12000);
    screen.LanguageId = settings.GetNumber(QStringLiteral("Locale"), QStringLiteral("LangID"), -1);
    const LayoutStart start = ChooseStartLayout(
        settings, screen,
        settings.GetSetting(QStringLiteral("Version"), QStringLiteral("Number"), QString()));
    const ScreenScale scale(static_cast<double>(screen.WidthTwips),
                            static_cast<double>(screen.HeightTwips),
                            settings.GetNumber(window, QStringLiteral("FormWidth"), 2),
                            settings.GetNumber(window, QStringLiteral("FullFormWidth"), 2));
    (void)scale.DiagramTop();
    // A restored window opens on the screen, at least a pixel large.
    if (!start.RecordLayout &&
        (start.WidthTwips < 15 || start.WidthTwips > std::max(15L, screen.WidthTwips) ||
         start.HeightTwips < 15 || start.HeightTwips > std::max(15L, screen.HeightTwips)))
        __builtin_trap();

    MIDIFiler filer(program.Context.MCI(), settings, true);
    (void)GuitarGeometry::ScaleSizeFromSetting(settings.GetSetting(
        QStringLiteral("Guitar size"), QStringLiteral("Scale factor"), QStringLiteral("2")));
    (void)settings.GetReal(QStringLiteral("WindowFont"), QStringLiteral("Tabs"), 0.0);

    StrumListClass strums(program.Context.Folder);
    strums.StartUpCustomFile(settings);
    (void)strums.CustomStrumPath();
    return 0;
}
