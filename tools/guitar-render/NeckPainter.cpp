/*
 * Paints the fretboard, its pearl inlays, the fret wires and the bone nut pixel by pixel onto the
 * canvas, taking sizes from the layout and settings from its source. Most steps use EdgeDistance
 * both to antialias the board's long edges and to tilt surface normals near them. Colours are then
 * shaded through Lit or Metal and blended over what is already there. The frets and the nut darken
 * the wood beside them, so the board has to be painted before them, or it would cover those
 * shadows.
 */
#include "NeckPainter.h"

#include "Noise.h"
#include "Shading.h"
#include "WoodTexture.h"

#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

const Rgb Bone{236, 228, 206};
const Rgb Nickel{214, 214, 208};
const Rgb BindingColour{236, 222, 186};

} // namespace

NeckPainter::NeckPainter(Canvas& canvas, const GuitarLayout& layout)
    : m_canvas(canvas), m_layout(layout)
{
}

Mask NeckPainter::Silhouette() const
{
    return Mask::FromPath(m_layout.BoardOutline(), m_canvas.Rect());
}

double NeckPainter::EdgeDistance(double x, double y) const
{
    // Positive inside the board. For example, with a half-width of 20 at x, a point 5 from the
    // centre gives 15 and a point 22 from the centre gives -2.
    return m_layout.BoardHalfWidth(x) - std::abs(y - m_layout.Centre());
}

void NeckPainter::PaintShadowOnBody(const Mask& body)
{
    const QRectF board = m_layout.BoardOutline().boundingRect();
    const QRect area = m_canvas.Around(
        QRectF(QPointF(m_layout.BodyStart() - 20.0, board.top()), board.bottomRight()), 20);
    // The board's shape, moved 4 pixels right and 7 down and blurred by radius 4, gives a soft
    // offset shadow.
    Mask shadow = Mask::FromPath(m_layout.BoardOutline(), area).Shifted(4, 7);
    shadow.Blur(4);
    // Multiplying by the body mask keeps the shadow only on the body, so nothing outside it
    // darkens; where both masks are full the darkening is 0.55.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            m_canvas.Darken(x, y, 0.55 * shadow.At(x, y) * body.At(x, y));
    }
}

void NeckPainter::PaintBoard()
{
    const GuitarSource& s = m_layout.Source();
    const WoodTexture wood(WoodTexture::KindNamed(s.Word(QStringLiteral("board wood"))), 5);
    const double binding = s.Number(QStringLiteral("board binding"));
    const double start = m_layout.NutX() - 2.0;
    const double end = m_layout.BoardEnd();
    for (int x = int(start); x <= int(end); ++x) {
        const double px = x + 0.5;
        const double half = m_layout.BoardHalfWidth(px);
        // Fades the board's two short ends over one pixel; a pixel whose centre lies exactly on an
        // end gets 0.5.
        const double cover = Clamp01(std::min(px - start, end - px) + 0.5);
        // Rows run 2 pixels past the half-width on each side so the partly covered edge pixels are
        // visited.
        for (int y = int(m_layout.Centre() - half - 2); y <= int(m_layout.Centre() + half + 2);
             ++y) {
            const double e = EdgeDistance(px, y + 0.5);
            // Pixels more than half a pixel outside the edge are skipped, and those between -0.5
            // and 0.5 are blended in part further down.
            if (e < -0.5)
                continue;
            Rgb c = wood.At(px, y + 0.5);
            // The board's edges are rounded over a little; a bound edge carries its binding.
            const double side = y + 0.5 < m_layout.Centre() ? -1.0 : 1.0;
            // The tilt is 0.55 out to the inner edge of the binding and eases to 0 five pixels
            // further in; the z term keeps the normal at unit length.
            const double tilt = 0.55 * (1.0 - SmoothStep(0.0, 5.0, e - binding));
            c = Lit(c, {0.0, side * tilt, std::sqrt(1.0 - tilt * tilt)}, 0.15);
            if (binding > 0.0) {
                // The binding, with a thin dark line between it and the wood; both
                // edges blended over the pixel they cross.
                const double roll = 0.6 * (1.0 - Clamp01(e / binding));
                const Rgb bound =
                    Lit(BindingColour, {0.0, side * roll, std::sqrt(1.0 - roll * roll)}, 0.5);
                // The weights here and on the next line overlap to leave a dark stripe. With a
                // binding of 3, the binding fully covers e up to 2.5, the dark line shows fully at
                // 3.5, and plain wood returns at 4.5.
                c = c.Mix(Rgb{30, 18, 12}, Clamp01(binding + 1.5 - e));
                c = c.Mix(bound, Clamp01(binding + 0.5 - e));
            }
            // The end of the board over the body is a cut face, lit a little.
            if (px > end - 2.0)
                c = c * 0.8;
            // Clamp01(e + 0.5) antialiases the long edges, and cover does the same for the ends.
            m_canvas.Blend(x, y, c, Clamp01(e + 0.5) * cover);
        }
    }
}

void NeckPainter::PaintDot(double cx, double cy, double radius)
{
    // Static, so every dot shares one noise field and a given pixel always gets the same shimmer.
    static const Noise noise(41);
    static const Rgb palette[] = {
        {255, 214, 226}, {206, 244, 232}, {214, 222, 255}, {252, 246, 222}};
    for (int y = int(cy - radius - 2); y <= int(cy + radius + 2); ++y) {
        for (int x = int(cx - radius - 2); x <= int(cx + radius + 2); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double rho = std::hypot(dx, dy);
            if (rho > radius + 0.5)
                continue;
            // Shimmering layers of pearl, and the thin glue line round the inlay.
            const double t = noise.Fractal(x / 3.0, y / 3.0, 3) * 3.999;
            const int i = int(t);
            Rgb c = palette[i % 4].Mix(palette[(i + 1) % 4], t - i);
            c = c * (0.86 + 0.2 * noise.Value(x / 1.2, y / 1.2));
            // The tilt grows from 0 at the centre to 0.25 at the rim, giving a shallow dome; the
            // 1e-9 avoids dividing by zero at the centre.
            const double tilt = 0.25 * rho / radius;
            c = Lit(c, {dx / (rho + 1e-9) * tilt, dy / (rho + 1e-9) * tilt, 1.0 - tilt * tilt},
                    0.5);
            // The outer 0.9 pixel of the dot is darkened to form the glue line.
            if (rho > radius - 0.9)
                c = c * 0.55;
            // Fully opaque inside radius - 0.5 and fading to nothing at radius + 0.5.
            m_canvas.Blend(x, y, c, Clamp01(radius + 0.5 - rho));
        }
    }
}

void NeckPainter::PaintDots()
{
    const double radius = m_layout.Source().Number(QStringLiteral("dot radius"), 0, 5.0);
    for (double fret : m_layout.Source().Numbers(QStringLiteral("dots"))) {
        // The fret number is truncated, and numbers outside the board's frets are ignored.
        const int k = int(fret);
        if (k < 1 || k > m_layout.Frets())
            continue;
        const double x = (m_layout.FretX(k - 1) + m_layout.FretX(k)) / 2.0;
        // Every twelfth fret, such as 12 or 24, gets a pair of dots: one between strings 2 and 3
        // and one between strings 4 and 5.
        if (k % 12 == 0) {
            PaintDot(x, (m_layout.StringY(2, x) + m_layout.StringY(3, x)) / 2.0, radius);
            PaintDot(x, (m_layout.StringY(4, x) + m_layout.StringY(5, x)) / 2.0, radius);
        } else {
            PaintDot(x, m_layout.Centre(), radius);
        }
    }
}

void NeckPainter::PaintFrets()
{
    const double wire = m_layout.Source().Number(QStringLiteral("fret wire"), 0, 5.0);
    const double half = wire / 2.0;
    for (int k = 1; k <= m_layout.Frets(); ++k) {
        const double xc = m_layout.FretX(k);
        const double board = m_layout.BoardHalfWidth(xc);
        const int top = int(m_layout.Centre() - board - 1);
        const int bottom = int(m_layout.Centre() + board + 1);
        // The shadow each wire throws on the wood to its right.
        for (int y = top; y <= bottom; ++y) {
            const double e = EdgeDistance(xc, y + 0.5);
            if (e < 0.0)
                continue;
            // The shadow covers 7 pixels to the right of the wire's right face. Squaring the fall
            // makes it fade from 0.5 at the face to 0 at 7 pixels, and Clamp01(e) thins it out at
            // the board's edges.
            for (int x = int(xc + half); x <= int(xc + half + 7); ++x) {
                const double gap = x + 0.5 - (xc + half);
                if (gap < 0.0)
                    continue;
                const double fall = 1.0 - gap / 7.0;
                m_canvas.Darken(x, y, 0.5 * fall * fall * Clamp01(e));
            }
        }
        for (int y = top; y <= bottom; ++y) {
            const double e = EdgeDistance(xc, y + 0.5);
            if (e < -0.5)
                continue;
            // Fret ends are bevelled back from the board's edge.
            const double bevel = 1.0 - SmoothStep(0.0, 3.5, e);
            const double side = y + 0.5 < m_layout.Centre() ? -1.0 : 1.0;
            for (int x = int(xc - half - 1); x <= int(xc + half + 1); ++x) {
                const double across = (x + 0.5 - xc) / half;
                // Equals the distance from the pixel centre to the wire's nearer face, plus 0.5.
                // For a wire with half = 1.5, the centre pixel gives 2, which clamps to 1, and a
                // pixel centred on a face gives 0.5.
                const double cover = Clamp01((1.0 - std::abs(across)) * half + 0.5);
                if (cover <= 0.0)
                    continue;
                const double tilt = 0.7 * bevel;
                // The clamp keeps nx below 1 across the crown; near the board's edge the bevel
                // shrinks nx and turns the normal sideways by up to 0.7.
                const double nx = std::clamp(across, -0.98, 0.98) * (1.0 - tilt);
                const double ny = side * tilt;
                const SurfaceNormal n{nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
                m_canvas.Blend(x, y, Metal(n, Nickel, 0.9), cover * Clamp01(e + 0.5));
            }
        }
    }
}

void NeckPainter::PaintNut()
{
    const double width = m_layout.Source().Number(QStringLiteral("nut width"), 0, 10.0);
    const double xc = m_layout.NutX();
    // The extra 0.5 makes the nut stand half a pixel proud of the board on each side.
    const double half = m_layout.BoardHalfWidth(xc) + 0.5;
    const double c = m_layout.Centre();
    for (int y = int(c - half - 1); y <= int(c + half + 1); ++y) {
        const double py = y + 0.5;
        const double e = half - std::abs(py - c);
        if (e < -0.5)
            continue;
        // Its ends are rounded off.
        const double endTilt = 0.6 * (1.0 - SmoothStep(0.0, 3.0, e));
        const double side = py < c ? -1.0 : 1.0;
        // A slot under each string, a shade darker.
        double slot = 0.0;
        // Keeps the strongest slot value over the six strings: 1 within 1.2 pixels of a string,
        // easing to 0 at 3.2, which darkens the colour by up to 30%.
        for (int string = 1; string <= 6; ++string)
            slot = std::max(
                slot, 1.0 - SmoothStep(1.2, 3.2, std::abs(py - m_layout.StringY(string, xc))));
        for (int x = int(xc - width / 2.0 - 1); x <= int(xc + width / 2.0 + 1); ++x) {
            const double across = (x + 0.5 - xc) / (width / 2.0);
            const double cover = Clamp01((1.0 - std::abs(across)) * width / 2.0 + 0.5);
            if (cover <= 0.0)
                continue;
            // The top is flat with its back edge rounded towards the headstock.
            const double roll = across < -0.2 ? (across + 0.2) / 0.8 : 0.0;
            const double tx = 0.75 * roll;
            const SurfaceNormal n{tx, side * endTilt,
                                  std::sqrt(std::max(0.0, 1.0 - tx * tx - endTilt * endTilt))};
            Rgb colour = Lit(Bone, n, 0.45, 24.0) * (1.0 - 0.3 * slot);
            m_canvas.Blend(x, y, colour, cover * Clamp01(e + 0.5));
        }
        // The nut's shadow on the first fret space.
        for (int x = int(xc + width / 2.0); x <= int(xc + width / 2.0 + 5); ++x)
            m_canvas.Darken(x, y, 0.45 * (1.0 - (x + 0.5 - xc - width / 2.0) / 5.0) * Clamp01(e));
    }
}

} // namespace fingrove
