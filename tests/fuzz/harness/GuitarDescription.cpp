// Guitar descriptions (".gim"): the numbers read, the window laid out from them
// for every view and size, as the guitar window places its picture, labels,
// pegs, markers and capo, and the fretboard given that layout.
#include "guitar/GuitarDescription.h"
#include "FuzzProgram.h"
#include "FuzzSupport.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarGeometry.h"
#include "util/Twips.h"

#include <QRect>
#include <cmath>

using namespace fingrove;

namespace {

// What the guitar window does with a layout.
void PlaceWindow(const GuitarGeometry& g)
{
    const QRectF window = TwipsToPixels(QRectF(QPointF(0, 0), g.WindowSize()));
    (void)window.toAlignedRect();
    (void)g.SourceRect().toAlignedRect();
    for (int s = 1; s <= Neck::Strings; ++s)
        (void)TwipsToPixels(g.LabelRect(s)).toAlignedRect();
    for (int i = 0; i < Neck::Strings; ++i)
        (void)TwipsToPixels(g.PegRect(i)).toAlignedRect();
    for (int f = 0; f <= g.NumberFrets(); ++f) {
        for (int s = 1; s <= Neck::Strings; ++s)
            (void)TwipsToPixels(g.MarkerRect(s, f)).toAlignedRect();
    }
    for (int f = 1; f <= g.NumberFrets(); ++f)
        (void)TwipsToPixels(g.CapoRect(f)).toAlignedRect();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::FuzzProgram program;
    const GuitarDescription description = GuitarDescription::FromText(fuzz::Text(data, size));
    if (description.NumberFrets < 0 || description.NumberFrets > Neck::MaxFrets ||
        description.FretDistance.size() != static_cast<size_t>(description.NumberFrets) + 1)
        __builtin_trap();

    // The shipped pictures' size and a tiny one; every view and user size.
    for (const QSize bitmap : {QSize(1280, 400), QSize(1, 1)}) {
        for (int scaleSize = 1; scaleSize <= 4; ++scaleSize) {
            for (int orientation : {1, -1}) {
                for (int mirror : {1, -1}) {
                    GuitarView view;
                    view.ScaleSize = scaleSize;
                    view.Orientation = orientation;
                    view.Mirror = mirror;
                    view.ScreenWidth = PixelsToTwips(1280);
                    view.MainInnerHeight = PixelsToTwips(600);
                    const GuitarGeometry geometry(description, bitmap, view);
                    PlaceWindow(geometry);
                    program.Context.Board().SetLayout(geometry);
                    program.Context.Board().PositionCapo();
                }
            }
        }
    }
    return 0;
}
