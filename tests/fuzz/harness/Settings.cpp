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

#include <cmath>

using namespace fingrove;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::FuzzProgram program;
    const QString window = QStringLiteral("Window");
    const QString path =
        fuzz::WriteScratch(QStringLiteral("fuzz/fingrove.ini"), fuzz::Bytes(data, size));
    SettingsStore settings(path);

    // The screen the layout was recorded on, so that the recorded layout is used.
    ScreenFacts screen;
    screen.WidthTwips = settings.GetNumber(window, QStringLiteral("ScrWidth"), 0);
    screen.HeightTwips = settings.GetNumber(window, QStringLiteral("ScrHeight"), 0);
    screen.LanguageId = settings.GetNumber(QStringLiteral("Locale"), QStringLiteral("LangID"), -1);
    const LayoutStart start = ChooseStartLayout(
        settings, screen,
        settings.GetSetting(QStringLiteral("Version"), QStringLiteral("Number"), QString()));
    const ScreenScale scale(static_cast<double>(screen.WidthTwips),
                            static_cast<double>(screen.HeightTwips),
                            settings.GetNumber(window, QStringLiteral("FormWidth"), 2),
                            settings.GetNumber(window, QStringLiteral("FullFormWidth"), 2));
    (void)scale.DiagramTop();
    (void)start;

    MIDIFiler filer(program.Context.MCI(), settings, true);
    (void)GuitarGeometry::ScaleSizeFromSetting(settings.GetSetting(
        QStringLiteral("Guitar size"), QStringLiteral("Scale factor"), QStringLiteral("2")));
    (void)settings.GetReal(QStringLiteral("WindowFont"), QStringLiteral("Tabs"), 0.0);

    StrumListClass strums(program.Context.Folder);
    strums.StartUpCustomFile(settings);
    (void)strums.CustomStrumPath();
    return 0;
}
