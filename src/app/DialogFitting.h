#pragma once

#include <QSize>

class QWidget;

namespace fingrove {

class WindowLayout;
struct RunVariables;

// Fits a window laid out from a table of twips (`layout`, designed at
// `designTwips`) to the screen and to the main window's width the way every
// window is, and puts it at the top of the main window, in its middle. Its own
// frame is not known before it shows; it is taken to be as wide as the main
// window's.
void FitToScreenAtTop(QWidget& window, WindowLayout& layout, QSize designTwips,
                      const RunVariables& run, const QWidget& mainWindow);

} // namespace fingrove
