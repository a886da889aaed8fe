/*
 * Paints the whole picture in a fixed order from back to front: the cloth, a blurred, shifted
 * shadow of the combined body, neck and headstock silhouettes, then the body, headstock and neck
 * layers, then the string shadows and strings. The post tops and string ends come last because
 * they sit over the strings. The string painter gets saddle, string-end and tie-block positions
 * from lambdas that hold the body painter by reference, so it must not outlive body.
 */
#include "GuitarPainter.h"

#include "BodyPainter.h"
#include "HeadstockPainter.h"
#include "NeckPainter.h"
#include "Noise.h"
#include "StringPainter.h"

#include <cmath>

namespace fingrove {

void GuitarPainter::PaintBackground(Canvas& canvas) const
{
    // Dark cloth: soft folds, a fine weave, darker towards the corners.
    const Noise noise(3);
    const double w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const double folds = noise.Fractal(x / 420.0, y / 260.0, 3);
            const double weave =
                noise.Value(x / 1.4, y / 1.4) * 0.5 + noise.Value(x / 0.9, y / 3.0) * 0.5;
            const double dx = (x - w * 0.45) / w, dy = (y - h * 0.45) / h;
            // Darkest away from a point at 45% of the width and height. Near a corner, where dx
            // and dy are about 0.55, the factor drops to about 0.46.
            const double vignette = 1.0 - 0.9 * (dx * dx + dy * dy);
            const Rgb c =
                Rgb{40, 42, 48} * ((0.8 + 0.35 * folds) * (0.94 + 0.1 * weave) * vignette);
            canvas.Set(x, y, c);
        }
    }
}

Canvas GuitarPainter::Paint() const
{
    Canvas canvas(m_layout.Width(), m_layout.Height());
    PaintBackground(canvas);

    BodyPainter body(canvas, m_layout);
    NeckPainter neck(canvas, m_layout);
    HeadstockPainter headstock(canvas, m_layout);

    // The whole guitar throws a soft shadow on the cloth.
    Mask silhouette = body.Silhouette();
    // Copied before the neck and headstock are added, so PaintShadowOnBody gets the body's outline
    // alone.
    const Mask top = silhouette;
    silhouette.Add(neck.Silhouette());
    silhouette.Add(headstock.Silhouette());
    Mask shadow = silhouette.Shifted(10, 18);
    shadow.Blur(9);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.Darken(x, y, 0.6 * shadow.At(x, y));
    }

    body.PaintBody();
    body.PaintBridge();
    headstock.PaintKeys();
    headstock.PaintFace();
    headstock.PaintPosts();
    neck.PaintShadowOnBody(top);
    neck.PaintBoard();
    neck.PaintDots();
    neck.PaintFrets();
    neck.PaintNut();

    StringPainter strings(
        canvas, m_layout, [&body](int string) { return body.SaddleX(string); },
        [&body](int string) { return body.StringEndX(string); },
        [&body] { return body.TieBlockEnd(); });
    strings.PaintShadows();
    strings.PaintStrings();
    // After the strings, so that these cover the string ends.
    headstock.PaintPostTops();
    body.PaintStringEnds();
    return canvas;
}

} // namespace fingrove
