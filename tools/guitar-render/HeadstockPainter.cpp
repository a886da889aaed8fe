/*
 * Paints the headstock and its tuners onto the canvas. The constructor rasterises the headstock
 * outline into m_face once. EdgeY scans that mask outward from the centre line to find where a key
 * leaves the wood, and Silhouette, PaintKeys and the brass plates all rely on it. GuitarPainter
 * calls PaintKeys before PaintFace, so the face covers the inner ends of the keys, then
 * PaintPosts, and PaintPostTops only after the strings. A slotted layout gets pearl keys on brass
 * plates and rollers in slots; any other layout gets chrome keys, a truss rod cover and washers
 * with post tops.
 */
#include "HeadstockPainter.h"

#include "DistanceField.h"
#include "Noise.h"
#include "Shading.h"
#include "WoodTexture.h"

#include <QPainterPath>
#include <cmath>

namespace fingrove {

namespace {

const Rgb Chrome{200, 204, 210};
const Rgb Brass{214, 170, 92};
const Rgb Pearloid{240, 232, 214};
const Rgb Roller{238, 232, 216};

// A rounded box seen from the front: its normal tilts out near its edges.
SurfaceNormal BoxNormal(double u, double v, double roundness)
{
    // u and v run from -1 to 1 across the box. The tilt grows as |u| to the power roundness, so a
    // higher roundness keeps the middle flatter; with roundness 3 and u = 0.5, tx = 0.125 * 0.8 =
    // 0.1.
    const double nx = std::clamp(u, -1.0, 1.0);
    const double ny = std::clamp(v, -1.0, 1.0);
    const double tx = std::pow(std::abs(nx), roundness) * (nx < 0 ? -1.0 : 1.0) * 0.8;
    const double ty = std::pow(std::abs(ny), roundness) * (ny < 0 ? -1.0 : 1.0) * 0.8;
    // Clamped at 0 because both tilts can reach 0.8 at a corner, where 0.64 + 0.64 exceeds 1.
    return {tx, ty, std::sqrt(std::max(0.0, 1.0 - tx * tx - ty * ty))};
}

} // namespace

HeadstockPainter::HeadstockPainter(Canvas& canvas, const GuitarLayout& layout)
    : m_canvas(canvas), m_layout(layout),
      m_face(Mask::FromPath(layout.HeadstockOutline(),
                            canvas.Around(layout.HeadstockOutline().boundingRect(), 12)))
{
}

double HeadstockPainter::EdgeY(double x, double side) const
{
    // Steps one pixel at a time away from the centre line, by side, until coverage drops below one
    // half or the picture edge is reached. Returns the first row outside the face, or the centre
    // itself when that lies outside it.
    const int column = std::clamp(int(x), 0, m_canvas.Width() - 1);
    double y = m_layout.Centre();
    while (y > 0 && y < m_canvas.Height() - 1 && m_face.At(column, int(y)) >= 0.5f)
        y += side;
    return y;
}

Mask HeadstockPainter::Silhouette() const
{
    QPainterPath keys;
    for (int string = 1; string <= 6; ++string) {
        const QPointF tip = m_layout.KeyTip(string);
        const double side = GuitarLayout::BassSide(string) ? 1.0 : -1.0;
        const double edge = EdgeY(tip.x(), side);
        // Each key's rectangle runs from the headstock edge to the key tip and is 20 px wide for
        // slotted keys or 26 px for chrome ones.
        const double half = m_layout.Slotted() ? 10.0 : 13.0;
        keys.addRect(QRectF(QPointF(tip.x() - half, std::min(edge, tip.y())),
                            QPointF(tip.x() + half, std::max(edge, tip.y()))));
    }
    Mask mask = Mask::FromPath(keys, m_canvas.Rect());
    mask.Add(m_face);
    return mask;
}

void HeadstockPainter::PaintChromeKey(double x, double edge, double tip, double side)
{
    // Gear housing, partly under the headstock; shaft; then the flat button seen edge on.
    const double housingOut = edge + side * 10.0;
    const double buttonStart = tip - side * 30.0;
    const int y0 = int(std::min(edge - side * 8.0, tip)) - 2;
    const int y1 = int(std::max(edge - side * 8.0, tip)) + 2;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        for (int xi = int(x - 14); xi <= int(x + 14); ++xi) {
            const double px = xi + 0.5;
            // Multiplying by side makes this positive away from the centre line on both sides of
            // the neck.
            const double out = (py - edge) * side; // distance outwards from the edge
            Rgb c;
            double alpha = 0.0;
            // The housing covers everything up to 10 px out, including the part inside the edge;
            // the shaft runs from there to buttonStart; the button runs from buttonStart to the
            // tip.
            if (out < (housingOut - edge) * side) {
                const double u = (px - x) / 10.0;
                const double v = ((py - (edge + housingOut) / 2.0 + side * 4.0) / 9.0);
                if (std::abs(u) > 1.05)
                    continue;
                c = Metal(BoxNormal(u, v, 3.0), Chrome);
                // Alpha is 0.5 at |u| = 1 and reaches 1 at |u| = 0.95, about half a pixel in,
                // which smooths the housing's sides.
                alpha = Clamp01((1.0 - std::abs(u)) * 10.0 + 0.5);
            } else if ((py - buttonStart) * side < 0.0) {
                const double u = (px - x) / 2.6;
                if (std::abs(u) > 1.2)
                    continue;
                c = Metal(CylinderNormal(u, 0.0, 1.0), Chrome);
                alpha = Clamp01((1.0 - std::abs(u)) * 2.6 + 0.5);
            } else {
                // The button: a long rounded shape, thicker in the middle.
                const double along = (py - buttonStart) * side / 30.0; // 0..1
                // The half width is 7 px at the middle (along = 0.5) and 0 at both ends; the
                // fourth power keeps it near full for most of the length. At along = 0.25, 1 -
                // 0.5^4 = 0.9375, giving about 6.78 px.
                const double width =
                    7.0 * std::sqrt(std::max(0.0, 1.0 - std::pow(2.0 * along - 1.0, 4.0)));
                const double u = (px - x) / std::max(0.5, width);
                if (std::abs(u) > 1.1 || width <= 0.2)
                    continue;
                // Multiplying by side makes v follow screen y on both sides of the neck.
                const SurfaceNormal n = BoxNormal(u, (2.0 * along - 1.0) * side, 2.0);
                c = Metal(n, Chrome);
                alpha = Clamp01((1.0 - std::abs(u)) * width + 0.5);
            }
            m_canvas.Blend(xi, y, c, alpha);
        }
    }
}

void HeadstockPainter::PaintPearlKey(double x, double edge, double tip, double side)
{
    // Static, so it is built once and shared by every call.
    static const Noise noise(19);
    // The button is centred 9 px inside the tip.
    const double centre = tip - side * 9.0;
    for (int y = int(std::min(edge, tip)) - 2; y <= int(std::max(edge, tip)) + 2; ++y) {
        const double py = y + 0.5;
        for (int xi = int(x - 12); xi <= int(x + 12); ++xi) {
            const double px = xi + 0.5;
            // A short brass shaft from the side plate to the button.
            const double out = (py - edge) * side;
            // The shaft is drawn only from the edge to the button centre and within 3 px of the
            // key axis. The button, blended afterwards on the same pixel, covers its outer part.
            if (out >= 0.0 && (py - centre) * side < 0.0 && std::abs(px - x) < 3.0) {
                const double u = (px - x) / 2.4;
                m_canvas.Blend(xi, y, Metal(CylinderNormal(u, 0.0, 1.0), Brass),
                               Clamp01((1.0 - std::abs(u)) * 2.4 + 0.5));
            }
            // The button, seen end on: an oval of pearloid.
            const double u = (px - x) / 9.5, v = (py - centre) / 8.5;
            const double r = std::hypot(u, v);
            if (r > 1.05)
                continue;
            // The tilt grows with r squared, flat at the centre and 0.8 at the rim. The 1e-9
            // avoids dividing by zero at the centre.
            const double tilt = 0.8 * std::pow(Clamp01(r), 2.0);
            const SurfaceNormal n{u / (r + 1e-9) * tilt, v / (r + 1e-9) * tilt,
                                  std::sqrt(1.0 - tilt * tilt)};
            const Rgb c = Pearloid * (0.9 + 0.15 * noise.Fractal(px / 2.5, py / 2.5, 2));
            // The edge ramp spans about half a pixel, since 9 is close to the oval's radius in
            // pixels.
            m_canvas.Blend(xi, y, Lit(c, n, 0.7, 30.0), Clamp01((1.0 - r) * 9.0 + 0.5));
        }
    }
}

void HeadstockPainter::PaintKeys()
{
    for (int string = 1; string <= 6; ++string) {
        const QPointF tip = m_layout.KeyTip(string);
        const double side = GuitarLayout::BassSide(string) ? 1.0 : -1.0;
        const double edge = EdgeY(tip.x(), side);
        if (m_layout.Slotted())
            PaintPearlKey(tip.x(), edge, tip.y(), side);
        else
            PaintChromeKey(tip.x(), edge, tip.y(), side);
    }
    if (!m_layout.Slotted())
        return;
    // Slotted tuners: one brass plate along each side carries three keys.
    for (double side : {-1.0, 1.0}) {
        // The plate on side +1 carries strings 1 to 3 and the one on side -1 carries strings 6 to
        // 4. Each extends 20 px past its outer keys.
        const int first = side > 0 ? 1 : 6;
        const int last = side > 0 ? 3 : 4;
        const double x0 = std::min(m_layout.KeyTip(first).x(), m_layout.KeyTip(last).x()) - 20.0;
        const double x1 = std::max(m_layout.KeyTip(first).x(), m_layout.KeyTip(last).x()) + 20.0;
        for (int x = int(x0); x <= int(x1); ++x) {
            const double edge = EdgeY(x + 0.5, side);
            // Six rows, from 1 px inside the edge to 4 px out, shaded across as a cylinder; v runs
            // from -1 at k = -1 to 1 at k = 4.
            for (int k = -1; k <= 4; ++k) {
                const double py = edge + side * k;
                const double v = (k - 1.5) / 2.5;
                // Fades the plate in over its last 3 px at each end.
                const double end = Clamp01(std::min(x + 0.5 - x0, x1 - x - 0.5) / 3.0);
                m_canvas.Blend(x, int(py), Metal(CylinderNormal(v * side, 1.0, 0.0), Brass), end);
            }
        }
    }
}

void HeadstockPainter::PaintFace()
{
    const GuitarSource& s = m_layout.Source();
    const WoodTexture wood(WoodTexture::KindNamed(s.Word(QStringLiteral("headstock face"))), 31);
    const DistanceField field(m_face);
    const QRect area = m_face.Area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double d = field.At(x, y);
            // Pixels more than half a pixel outside are skipped; alpha d + 0.5 smooths the rim.
            if (d < -0.5)
                continue;
            double gx = 0.0, gy = 0.0;
            field.Gradient(x, y, &gx, &gy);
            // Bevel: the normal tilts along the field gradient by up to 0.8 at the edge and is
            // flat from 6 px inside.
            const double tilt = 0.8 * (1.0 - SmoothStep(0.0, 6.0, d));
            const SurfaceNormal n = TiltedNormal(gx, gy, tilt);
            Rgb c = Lit(wood.At(x + 0.5, y + 0.5), n, 0.6, 18.0);
            // A broad sheen in the lacquer.
            const double sheen =
                std::exp(-std::pow((x * 0.35 + y - m_layout.Centre() + 60.0) / 70.0, 2.0));
            c = c.Mix(Rgb{255, 250, 240}, 0.07 * sheen);
            m_canvas.Blend(x, y, c, Clamp01(d + 0.5));
        }
    }
    if (m_layout.Slotted())
        PaintSlots();
    else
        PaintTrussCover();
}

void HeadstockPainter::PaintTrussCover()
{
    // The face of the nut on the headstock side: NutX less half the "nut width", which is 10 by
    // default.
    const double nut =
        m_layout.NutX() - m_layout.Source().Number(QStringLiteral("nut width"), 0, 10.0) / 2.0;
    const double c = m_layout.Centre();
    QPainterPath bell;
    // A bell 16 px tall near the nut that widens to 34 px at nut - 44 and rounds off near nut -
    // 54; the last curve closes it just before the nut.
    bell.moveTo(nut - 6.0, c - 8.0);
    bell.cubicTo(nut - 20.0, c - 8.0, nut - 30.0, c - 17.0, nut - 44.0, c - 17.0);
    bell.cubicTo(nut - 54.0, c - 17.0, nut - 54.0, c + 17.0, nut - 44.0, c + 17.0);
    bell.cubicTo(nut - 30.0, c + 17.0, nut - 20.0, c + 8.0, nut - 6.0, c + 8.0);
    bell.cubicTo(nut - 3.0, c + 8.0, nut - 3.0, c - 8.0, nut - 6.0, c - 8.0);
    const QRect area = m_canvas.Around(bell.boundingRect(), 6);
    const Mask mask = Mask::FromPath(bell, area);
    const DistanceField field(mask);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double d = field.At(x, y);
            // Its shadow, then the black plate with a white edge line.
            m_canvas.Darken(x, y,
                            0.35 * Clamp01(field.At(x - 2, y - 3) + 1.0) * (d < 0.5 ? 1.0 : 0.0));
            if (d < -0.5)
                continue;
            // The white line lies between 1.2 and 2.4 px inside the edge.
            Rgb colour = d > 1.2 && d < 2.4 ? Rgb{230, 226, 216} : Rgb{20, 20, 22};
            const double tilt = 0.6 * (1.0 - SmoothStep(0.0, 2.0, d));
            double gx = 0.0, gy = 0.0;
            field.Gradient(x, y, &gx, &gy);
            colour = Lit(colour, TiltedNormal(gx, gy, tilt), 0.5);
            m_canvas.Blend(x, y, colour, Clamp01(d + 0.5));
        }
    }
    // Two screws.
    for (const QPointF screw : {QPointF(nut - 12.0, c), QPointF(nut - 45.0, c)}) {
        for (int y = int(screw.y() - 4); y <= int(screw.y() + 4); ++y) {
            for (int x = int(screw.x() - 4); x <= int(screw.x() + 4); ++x) {
                const double dx = x + 0.5 - screw.x(), dy = y + 0.5 - screw.y();
                // The screw head has a radius of 2.6 px, and r is normalised to it; the slot is
                // the diagonal where dx is close to dy.
                const double r = std::hypot(dx, dy) / 2.6;
                if (r > 1.2)
                    continue;
                const double tilt = 0.7 * Clamp01(r);
                Rgb colour = Metal({dx / (r * 2.6 + 1e-9) * tilt, dy / (r * 2.6 + 1e-9) * tilt,
                                    std::sqrt(1.0 - tilt * tilt)},
                                   Chrome);
                if (std::abs(dx - dy) < 0.6)
                    colour = colour * 0.4; // the screw's slot
                m_canvas.Blend(x, y, colour, Clamp01((1.0 - r) * 2.6 + 0.5));
            }
        }
    }
}

void HeadstockPainter::PaintSlots()
{
    const GuitarSource& s = m_layout.Source();
    const double inner = s.Number(QStringLiteral("slot"), 0);
    const double outer = s.Number(QStringLiteral("slot"), 1);
    // Both slot span numbers are distances back from NutX, to the slot's near end and far end.
    const double near = m_layout.NutX() - s.Number(QStringLiteral("slot span"), 0);
    const double far = m_layout.NutX() - s.Number(QStringLiteral("slot span"), 1);
    for (double side : {-1.0, 1.0}) {
        QPainterPath slot;
        const double y0 = m_layout.Centre() + side * inner;
        const double y1 = m_layout.Centre() + side * outer;
        // The corner radius is half the slot width, so the ends are semicircles.
        slot.addRoundedRect(QRectF(QPointF(far, std::min(y0, y1)), QPointF(near, std::max(y0, y1))),
                            (outer - inner) / 2.0, (outer - inner) / 2.0);
        const QRect area = m_canvas.Around(slot.boundingRect(), 3);
        const Mask mask = Mask::FromPath(slot, area);
        const DistanceField field(mask);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double d = field.At(x, y);
                if (d < -0.5)
                    continue;
                // Looking down into the slot: its upper-left walls in shadow, the far ones lit.
                double gx = 0.0, gy = 0.0;
                field.Gradient(x, y, &gx, &gy);
                const double len = std::hypot(gx, gy) + 1e-9;
                const double wall = 1.0 - SmoothStep(0.0, 6.0, d);
                // facing is 1 where the inward gradient points along (0.36, 0.62) and 0 where it
                // points the opposite way. wall fades over the first 6 px, so the slot floor stays
                // dark.
                const double facing = Clamp01(0.5 + 0.5 * (gx * 0.36 + gy * 0.62) / len);
                Rgb c = Rgb{26, 16, 10}.Mix(Rgb{96, 58, 34}, wall * facing);
                m_canvas.Blend(x, y, c, Clamp01(d + 0.5));
            }
        }
    }
    // Rollers across the slots.
    for (int string = 1; string <= 6; ++string) {
        const QPointF post = m_layout.PostCentre(string);
        const double side = GuitarLayout::BassSide(string) ? 1.0 : -1.0;
        // Each roller spans its slot plus 1 px on either side.
        const double y0 = m_layout.Centre() + side * (inner - 1.0);
        const double y1 = m_layout.Centre() + side * (outer + 1.0);
        const double radius = m_layout.PostRadius();
        for (int y = int(std::min(y0, y1)); y <= int(std::max(y0, y1)); ++y) {
            for (int x = int(post.x() - radius - 1); x <= int(post.x() + radius + 1); ++x) {
                const double u = (x + 0.5 - post.x()) / radius;
                if (std::abs(u) > 1.1)
                    continue;
                const Rgb c = Lit(Roller, CylinderNormal(u, 0.0, 1.0), 0.6, 20.0);
                // As with the key shafts, alpha gives about half a pixel of smoothing at the
                // roller's sides.
                m_canvas.Blend(x, y, c, Clamp01((1.0 - std::abs(u)) * radius + 0.5));
            }
        }
    }
}

void HeadstockPainter::PaintPosts()
{
    if (m_layout.Slotted())
        return;
    for (int string = 1; string <= 6; ++string) {
        const QPointF post = m_layout.PostCentre(string);
        // The washer extends 4.5 px beyond the post. The loops reach further right and down to fit
        // its offset shadow.
        const double washer = m_layout.PostRadius() + 4.5;
        for (int y = int(post.y() - washer - 4); y <= int(post.y() + washer + 6); ++y) {
            for (int x = int(post.x() - washer - 4); x <= int(post.x() + washer + 6); ++x) {
                const double dx = x + 0.5 - post.x(), dy = y + 0.5 - post.y();
                const double r = std::hypot(dx, dy);
                // The shadow is a disc moved 2 px right and 3 px down, softened between washer - 1
                // and washer + 2.5.
                m_canvas.Darken(x, y,
                                0.4 * (1.0 - SmoothStep(washer - 1.0, washer + 2.5,
                                                        std::hypot(dx - 2.0, dy - 3.0))));
                if (r > washer + 0.5)
                    continue;
                // A flat washer ring with a bevelled rim.
                const double rim = SmoothStep(washer - 2.0, washer, r);
                const double tilt = 0.6 * rim;
                const SurfaceNormal n{dx / (r + 1e-9) * tilt, dy / (r + 1e-9) * tilt,
                                      std::sqrt(1.0 - tilt * tilt)};
                m_canvas.Blend(x, y, Metal(n, Chrome, 0.8), Clamp01(washer + 0.5 - r));
            }
        }
    }
}

void HeadstockPainter::PaintPostTops()
{
    if (m_layout.Slotted())
        return;
    const double radius = m_layout.PostRadius();
    for (int string = 1; string <= 6; ++string) {
        const QPointF post = m_layout.PostCentre(string);
        for (int y = int(post.y() - radius - 2); y <= int(post.y() + radius + 2); ++y) {
            for (int x = int(post.x() - radius - 2); x <= int(post.x() + radius + 2); ++x) {
                const double dx = x + 0.5 - post.x(), dy = y + 0.5 - post.y();
                const double r = std::hypot(dx, dy);
                if (r > radius + 0.5)
                    continue;
                // Domed only in the outer half of the radius; the middle stays flat.
                const double tilt = 0.8 * SmoothStep(radius * 0.5, radius, r);
                const SurfaceNormal n{dx / (r + 1e-9) * tilt, dy / (r + 1e-9) * tilt,
                                      std::sqrt(1.0 - tilt * tilt)};
                Rgb c = Metal(n, Chrome);
                // The hole the string goes into.
                if (r < radius * 0.32)
                    c = c * 0.25;
                m_canvas.Blend(x, y, c, Clamp01(radius + 0.5 - r));
            }
        }
    }
}

} // namespace fingrove
