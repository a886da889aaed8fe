// The guitar picture (".bmp" beside its ".gim"): read as the guitar window
// reads it, laid out with the shipped description, cut to the part shown,
// mirrored for every view and smoothed down.
#include "FuzzSupport.h"
#include "guitar/GuitarDescription.h"
#include "guitar/GuitarGeometry.h"
#include "util/Twips.h"

#include <QImage>

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const GuitarDescription description =
        GuitarDescription::Read(fuzz::ShippedData() + QStringLiteral("/guitar/classical.gim"));
    const QString path =
        fuzz::WriteScratch(QStringLiteral("guitar/fuzz.bmp"), fuzz::Bytes(data, size));
    const QImage bitmap(path);
    if (bitmap.isNull())
        return 0;
    for (int orientation : {1, -1}) {
        for (int mirror : {1, -1}) {
            GuitarView view;
            view.Orientation = orientation;
            view.Mirror = mirror;
            view.ScreenWidth = PixelsToTwips(1280);
            view.MainInnerHeight = PixelsToTwips(600);
            const GuitarGeometry geometry(description, bitmap.size(), view);
            const QRectF source = geometry.SourceRect().intersected(QRectF(bitmap.rect()));
            if (source.isEmpty())
                continue;
            const QImage shown =
                bitmap.copy(source.toAlignedRect()).mirrored(orientation == -1, mirror == -1);
            (void)shown.scaled(QSize(48, 16), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return 0;
}
