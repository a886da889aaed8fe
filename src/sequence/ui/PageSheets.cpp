/*
 * Splits a tall page into bands that each fit one printed sheet, and draws the whole page into
 * every band through a clip. The page is scaled to the sheet's width but never enlarged. Each
 * band's bottom is pulled up to the last row cut that falls below its top, and a new sheet is
 * asked for before every band but the first.
 */
#include "sequence/ui/PageSheets.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fingrove {

bool PrintOnSheets(QPainter& painter, QPagedPaintDevice& device, QSizeF page, double firstCut,
                   double cutStep, const std::function<void(QPainter&)>& compose,
                   const std::function<bool()>& cancelled)
{
    // The device's own units against the page's pixels of 1/96 inch.
    const double unit = device.logicalDpiX() / 96.0;
    const QSizeF sheet(device.width() / unit, device.height() / unit);
    if (page.isEmpty() || sheet.isEmpty())
        return false;
    const double scale = std::min(1.0, sheet.width() / page.width());
    const double sheetHeight = sheet.height() / scale; // in the page's pixels

    double top = 0;
    for (bool first = true;; first = false) {
        if (!first) {
            if ((cancelled && cancelled()) || !device.newPage())
                return false;
        }
        // The band of the page this sheet shows, cut between rows.
        double bottom = top + sheetHeight;
        if (bottom < page.height() && cutStep > 0 && bottom > firstCut) {
            // This is the last cut at or above the sheet's bottom: with firstCut 100, cutStep 50
            // and bottom 420, the cut is 100 + floor(320 / 50) * 50 = 400.
            const double cut = firstCut + std::floor((bottom - firstCut) / cutStep) * cutStep;
            // A cut at or above top would give an empty band that never advances, so the full
            // sheet height is kept then.
            if (cut > top)
                bottom = cut;
        }
        painter.save();
        painter.scale(unit * scale, unit * scale);
        painter.translate(0, -top);
        painter.setClipRect(QRectF(0, top, page.width(), bottom - top));
        compose(painter);
        painter.restore();
        if (bottom >= page.height())
            return true;
        top = bottom;
    }
}

} // namespace fingrove
