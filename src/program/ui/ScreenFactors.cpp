/*
 * Measures the primary screen, converts its size to twips and hands it to ScreenScale with the
 * main window's two form widths. With no primary screen it uses an 800 by 600 pixel screen
 * instead.
 */
#include "program/ui/ScreenFactors.h"

#include "program/RunVariables.h"
#include "util/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace fingrove {

ScreenScale ScreenFactors(const RunVariables& run)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(800, 600);
    return ScreenScale(PixelsToTwips(size.width()), PixelsToTwips(size.height()), run.FormWidth,
                       run.FullFormWidth);
}

} // namespace fingrove
