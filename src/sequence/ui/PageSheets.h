#pragma once

#include <QSizeF>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace fingrove {

// Puts a composed page on paper. A page wider than the sheet's printable
// area is scaled down to its width; one taller than a sheet goes on as many
// sheets as it needs, cut between rows: at `firstCut` pixels from the top and
// every `cutStep` after it (0: anywhere).
//
// `painter` is active on `device`; `compose` draws the whole page in pixels
// of 1/96 inch. False when the device refused a new sheet or `cancelled`
// said so between sheets.
bool PrintOnSheets(QPainter& painter, QPagedPaintDevice& device, QSizeF page, double firstCut,
                   double cutStep, const std::function<void(QPainter&)>& compose,
                   const std::function<bool()>& cancelled = {});

} // namespace fingrove
