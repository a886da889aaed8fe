/*
 * Sizes a window laid out in twips to the screen and places it over the main window. Its font
 * becomes the layout's default size times the font scale. Its controls are rescaled only when the
 * scale changes anything. Its size is then fixed, and it is centred across the main window at the
 * main window's top edge.
 */
#include "app/DialogFitting.h"

#include "app/WindowLayout.h"
#include "program/ui/ScreenFactors.h"
#include "util/Rounding.h"
#include "util/Twips.h"

#include <QWidget>

namespace fingrove {

void FitToScreenAtTop(QWidget& window, WindowLayout& layout, QSize designTwips,
                      const RunVariables& run, const QWidget& mainWindow)
{
    const ScreenScale scale = ScreenFactors(run);
    QFont windowFont = window.font();
    windowFont.setPointSizeF(WindowLayout::DefaultFont * scale.FontScale());
    window.setFont(windowFont);
    if (scale.Rescales())
        layout.ResizeControlsOn(scale.X(), scale.Y(), scale.FontScale());
    window.setFixedSize(Round(TwipsToPixels(designTwips.width() * scale.X())),
                        Round(TwipsToPixels(designTwips.height() * scale.Y())));
    const QRect main = mainWindow.frameGeometry();
    // Frame width is the client width plus the main window's frame extra; e.g. main frame at x
    // 100, 1000 wide, extra 16, window 400 gives x 100 + (1000 - 416) / 2 = 392.
    const int frameWidth = window.width() + main.width() - mainWindow.width();
    window.move(main.x() + (main.width() - frameWidth) / 2, main.y());
}

} // namespace fingrove
