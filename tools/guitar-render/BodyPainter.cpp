/*
 * Paints a guitar body onto a canvas: the top with its bindings and a rounded rim beyond it, the
 * sound hole and rosette, the bridge with saddle, and either bridge pins or a tie block. The
 * constructor reads the layout's source entries once and builds a mask of the body outline plus a
 * field from it whose value at a pixel serves as the distance from the outline, positive inside.
 * The painting methods walk pixels in an area, use such a distance to pick a band, a tilted normal
 * for lighting and an edge alpha of about clamp(d + 0.5), and blend or darken canvas pixels.
 * Because each call paints over what is already there, the call order decides what lies on top:
 * PaintBody ends with the sound hole, and PaintBridge lays its shadow, wood, tie block and saddle
 * in that order.
 */
#include "BodyPainter.h"

#include "Noise.h"
#include "Shading.h"
#include "WoodTexture.h"

#include <QPainter>
#include <cmath>

namespace fingrove {

namespace {

const Rgb Cream{238, 226, 196};
const Rgb Black{22, 19, 17};
const Rgb Bone{236, 228, 206};

// Any word not matched here falls back to cream.
Rgb NamedColour(const QString& name)
{
    if (name == u"black")
        return Black;
    if (name == u"white")
        return {240, 238, 232};
    if (name == u"rosewood")
        return {72, 38, 24};
    if (name == u"maple")
        return {226, 196, 140};
    if (name == u"red")
        return {120, 30, 24};
    if (name == u"green")
        return {40, 90, 50};
    return Cream;
}

// Mother-of-pearl and abalone: colours that shift with the angle of the light.
Rgb Nacre(const Noise& noise, double x, double y, double strength)
{
    static const Rgb palette[] = {{70, 160, 150},  {50, 100, 170},  {120, 80, 160},
                                  {210, 130, 160}, {225, 235, 205}, {90, 170, 110}};
    // The noise is scaled so that the integer part of t picks a palette colour, wrapped round by
    // the modulo, and the fractional part blends that colour into the next one, giving smooth
    // bands.
    const double t = noise.Fractal(x / 9.0, y / 9.0, 3) * 5.999 * 1.6;
    const int i = int(std::floor(t)) % 6;
    const Rgb hue = palette[i].Mix(palette[(i + 1) % 6], t - std::floor(t));
    const double sparkle = noise.Value(x / 1.7, y / 1.7);
    // A finer noise brightens the hue: with strength 1 and a sparkle of 0.5 the hue is scaled by
    // 0.85.
    return hue * (0.55 + strength * 0.6 * sparkle);
}

} // namespace

// The top mask covers the canvas area around the outline grown by the rim plus 16 pixels, so the
// rim band drawn outside the outline still lies inside the field.
BodyPainter::BodyPainter(Canvas& canvas, const GuitarLayout& layout)
    : m_canvas(canvas), m_layout(layout),
      m_top(Mask::FromPath(
          layout.BodyOutline(),
          canvas.Around(layout.BodyOutline().boundingRect(),
                        int(layout.Source().Number(QStringLiteral("body rim"), 1)) + 16))),
      m_field(m_top), m_rim(layout.Source().Number(QStringLiteral("body rim"), 1, 0.0)),
      m_topWood(WoodTexture::KindNamed(layout.Source().Word(QStringLiteral("top wood"))), 11)
{
    // Binding words are read as pairs of width and colour name, outermost first, because TopColour
    // subtracts each width from the distance in this order; a last unpaired word is ignored. For
    // example "1.5 black 2 white" gives a 1.5-pixel black band at the edge, then a 2-pixel white
    // one.
    const QStringList bands = layout.Source().Words(QStringLiteral("binding"));
    for (qsizetype i = 0; i + 1 < bands.size(); i += 2)
        m_bindings.emplace_back(bands[i].toDouble(), NamedColour(bands[i + 1]));
    m_mosaic = layout.Source().Word(QStringLiteral("rosette")) == u"mosaic";
    // The reflection of the light sits on the lower bout, towards the light.
    const GuitarSource& s = layout.Source();
    // The sheen centre lies 0.3 of the lower bout's second value before its first value along x,
    // and 0.45 of its third value above the centre line.
    m_sheen = {s.Number(QStringLiteral("lower bout"), 0) -
                   0.3 * s.Number(QStringLiteral("lower bout"), 1),
               layout.Centre() - 0.45 * s.Number(QStringLiteral("lower bout"), 2)};
    m_hole = layout.Source().Number(QStringLiteral("sound hole"), 2);
}

// Gives each pixel of the top's area a coverage of clamp(d + rim + 0.5): 1 well inside, 0 beyond
// the rim, partial over its last pixel; with a rim of 3, d = -3.2 gives 0.3.
Mask BodyPainter::Silhouette() const
{
    Mask mask(m_canvas.Rect());
    const QRect area = m_top.Area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            mask.Set(x, y, float(Clamp01(m_field.At(x, y) + m_rim + 0.5)));
    }
    return mask;
}

Rgb BodyPainter::TopColour(int x, int y, double distance) const
{
    double d = distance;
    // The distance is stepped through the binding bands: the pixel takes the colour of the first
    // band whose width still exceeds what is left of it.
    for (const auto& [width, colour] : m_bindings) {
        if (d < width) {
            // Bindings are rounded over at the very edge.
            const double edge = Clamp01(distance / 2.5);
            double gx = 0.0, gy = 0.0;
            m_field.Gradient(x, y, &gx, &gy);
            const double tilt = (1.0 - edge) * 0.7;
            const SurfaceNormal n = TiltedNormal(gx, gy, tilt);
            return Lit(colour, n, 0.5);
        }
        d -= width;
    }
    // Sampling at the pixel centre; d here is the distance inward from the innermost binding.
    Rgb c = m_topWood.At(x + 0.5, y + 0.5);
    // Lacquer yellows a little towards the edges, the light falls off across the
    // top, and the finish shows a broad soft reflection of the light.
    const double across = (y - m_layout.Centre()) / std::max(1.0, m_layout.BodyHalfWidth(x));
    // The second factor dims the wood by up to 7% within 70 pixels of the bindings.
    c = c * (1.0 - 0.06 * Clamp01(across)) * (0.93 + 0.07 * SmoothStep(0.0, 70.0, d));
    // An amber tint of up to 18% at the bindings fades out 40 pixels inward.
    c = c.Mix(Rgb{196, 140, 70}, 0.18 * (1.0 - SmoothStep(0.0, 40.0, d)));
    // A Gaussian patch 260 by 190 pixels around the sheen centre: full 12% mix there, and at 260
    // pixels along x exp(-1) leaves about 4.4%.
    const double gx = (x - m_sheen.x()) / 260.0, gy = (y - m_sheen.y()) / 190.0;
    c = c.Mix(Rgb{255, 252, 240}, 0.12 * std::exp(-(gx * gx + gy * gy)));
    return c;
}

void BodyPainter::PaintBody()
{
    // The rim colour is the third word of "body rim", black when absent.
    const Rgb bowl = NamedColour(m_layout.Source().Word(QStringLiteral("body rim"), 2, "black"));
    const QRect area = m_top.Area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double d = m_field.At(x, y);
            // Pixels farther out than the rim plus one pixel get nothing.
            if (d < -m_rim - 1.0)
                continue;
            // Rim and top both paint where d lies between -0.5 and 0.5, so the top's soft edge
            // blends over the rim instead of over the background.
            if (d < 0.5 && m_rim > 0.0) {
                // The rounded back shows as a band beyond the top, curving away.
                double gx = 0.0, gy = 0.0;
                m_field.Gradient(x, y, &gx, &gy);
                // u runs from 0 at the outline to 1 at the rim's outer edge, so the tilt grows
                // from about 0.23 to about 0.997 and the back turns almost sideways to the light.
                const double u = Clamp01(-d / m_rim);
                const double tilt = std::sin((0.15 + 0.8 * u) * M_PI / 2.0);
                const SurfaceNormal n = TiltedNormal(gx, gy, tilt);
                Rgb c = bowl * (0.35 + 0.9 * Lambert(n));
                c = c.Mix(Rgb{250, 250, 255}, Clamp01(0.9 * Highlight(n, 24.0)));
                m_canvas.Blend(x, y, c, Clamp01(d + m_rim + 0.5));
            }
            if (d > -0.5)
                m_canvas.Blend(x, y, TopColour(x, y, std::max(0.0, d)), Clamp01(d + 0.5));
        }
    }
    PaintSoundHole();
}

Rgb BodyPainter::Rosette(double radius, double angle, double x, double y, bool* covered) const
{
    static const Noise noise(77);
    // r is measured from the hole's edge; rings are tested from the inside out, and covered stays
    // false where no ring lies, so the caller leaves the top visible there.
    const double r = radius - m_hole;
    *covered = true;
    if (m_mosaic) {
        // Lines, then a band of tiles, then lines again.
        const double inner = 9.0, outer = 33.0;
        if (r >= 4.0 && r < 6.0)
            return Black;
        if (r >= 6.0 && r < 7.0)
            return Cream;
        if (r >= 7.0 && r < inner)
            return Black;
        if (r >= inner && r < outer) {
            // A repeating motif of small dyed-wood tiles.
            static const char* motif[] = {"kkgggggkk", "kgwwrwwgk", "gwrrkrrwg", "gwrkykrwg",
                                          "gwrrkrrwg", "kgwwrwwgk", "kkgggggkk", "wwwwwwwww"};
            const double tile = 2.67;
            // The row is the radial step of 2.67 pixels into the tile band, clamped to the motif
            // strings' nine characters; for r - inner = 5.4 the row is 2.
            const int row = std::clamp(int((r - inner) / tile), 0, 8);
            // Arc length over the tile size keeps tiles about the same size all round the ring;
            // the double modulo maps the negative columns from negative angles into 0 to 7, and
            // the column picks the motif string.
            const int col = int(std::floor(angle * radius / tile));
            const char code = motif[((col % 8) + 8) % 8][row];
            Rgb c;
            switch (code) {
            case 'k': c = Black; break;
            case 'g': c = {52, 96, 58}; break;
            case 'w': c = Cream; break;
            case 'r': c = {150, 44, 32}; break;
            // Every other code, here the 'y' of the motif, is yellow.
            default: c = {214, 170, 70}; break;
            }
            // Fine noise varies the tiles' brightness so they look like separate pieces of wood.
            return c * (0.85 + 0.3 * noise.Value(x / 1.3, y / 1.3));
        }
        if (r >= outer && r < outer + 2.0)
            return Black;
        if (r >= outer + 2.0 && r < outer + 3.0)
            return Cream;
        if (r >= outer + 3.0 && r < outer + 5.0)
            return Black;
        *covered = false;
        return {};
    }
    // Rings of purfling round a band of abalone.
    if (r >= 6.0 && r < 8.0)
        return Black;
    if (r >= 8.0 && r < 9.0)
        return Cream;
    if (r >= 9.0 && r < 10.0)
        return Black;
    if (r >= 10.0 && r < 22.0)
        return Nacre(noise, x, y, 1.0);
    if (r >= 22.0 && r < 23.0)
        return Black;
    if (r >= 23.0 && r < 24.0)
        return Cream;
    if (r >= 24.0 && r < 26.0)
        return Black;
    // A lone thin ring stands apart, beyond the outer purfling.
    if (r >= 31.0 && r < 32.0)
        return Black;
    *covered = false;
    return {};
}

void BodyPainter::PaintSoundHole()
{
    const GuitarSource& s = m_layout.Source();
    if (!s.Has(QStringLiteral("sound hole")))
        return;
    const double cx = s.Number(QStringLiteral("sound hole"), 0);
    // With no second value the hole sits on the centre line.
    const double cy = s.Number(QStringLiteral("sound hole"), 1, m_layout.Centre());
    const double hole = s.Number(QStringLiteral("sound hole"), 2);
    // 40 pixels past the hole covers every rosette ring; the farthest, in the mosaic, ends 38
    // pixels past the edge.
    const double reach = hole + 40.0;
    for (int y = int(cy - reach); y <= int(cy + reach); ++y) {
        for (int x = int(cx - reach); x <= int(cx + reach); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double rho = std::hypot(dx, dy);
            if (rho > reach)
                continue;
            if (rho < hole + 0.5) {
                // Inside: the back, lit where the light reaches past the edge of the top.
                const double lit = SmoothStep(-0.2, 1.0, (dx * 0.45 + dy * 0.75) / hole + 0.2);
                Rgb c = Rgb{10, 7, 5}.Mix(Rgb{78, 52, 30},
                                          lit * (1.0 - SmoothStep(0.75, 1.0, rho / hole) * 0.7));
                // The cut edge of the top, seen at the rim.
                if (rho > hole - 3.0) {
                    // Facing is the share of the pixel's direction along (0.36, 0.62); the rim is
                    // brightest where it faces the other way, up to 1.15 times the edge colour.
                    const double facing = Clamp01(-(dx * -0.36 + dy * -0.62) / rho);
                    c = Rgb{150, 110, 62} * (0.35 + 0.8 * (1.0 - facing));
                }
                // Alpha fades over the hole's last half pixel, so the hole's edge is anti-aliased
                // against the rosette.
                m_canvas.Blend(x, y, c, Clamp01(hole + 0.5 - rho));
                continue;
            }
            bool covered = false;
            const Rgb ring = Rosette(rho, std::atan2(dy, dx), x, y, &covered);
            if (covered)
                m_canvas.Blend(x, y, ring, 0.92);
        }
    }
}

QPainterPath BodyPainter::BridgeOutline() const
{
    const GuitarSource& s = m_layout.Source();
    const double x0 = s.Number(QStringLiteral("bridge"), 1);
    const double x1 = s.Number(QStringLiteral("bridge"), 2);
    const double half = s.Number(QStringLiteral("bridge"), 3);
    const double c = m_layout.Centre();
    QPainterPath path;
    // A tied bridge is a plain rounded rectangle from the second to the third bridge value, the
    // fourth giving the half-height.
    if (s.Word(QStringLiteral("bridge")) == u"tied") {
        path.addRoundedRect(QRectF(x0, c - half, x1 - x0, 2.0 * half), 6.0, 6.0);
        return path;
    }
    // Wings that thin towards their ends.
    const double w = x1 - x0;
    // Otherwise the full height holds only over the middle 60% of the length; cubic curves pull
    // each end in to 0.72 of the half-height.
    path.moveTo(x0 + 0.2 * w, c - half);
    path.cubicTo(x0 + 0.05 * w, c - half, x0, c - half + 10, x0, c - half * 0.72);
    path.lineTo(x0, c + half * 0.72);
    path.cubicTo(x0, c + half - 10, x0 + 0.05 * w, c + half, x0 + 0.2 * w, c + half);
    path.lineTo(x1 - 0.2 * w, c + half);
    path.cubicTo(x1 - 0.05 * w, c + half, x1, c + half - 10, x1, c + half * 0.72);
    path.lineTo(x1, c - half * 0.72);
    path.cubicTo(x1, c - half + 10, x1 - 0.05 * w, c - half, x1 - 0.2 * w, c - half);
    path.closeSubpath();
    return path;
}

double BodyPainter::SaddleX(int string) const
{
    // Bass strings are compensated: their saddle point lies a little further back.
    const double slant = m_layout.Source().Number(QStringLiteral("saddle"), 1, 0.0);
    // String 6 gets the full slant and string 1 none: a slant of 3 puts string 4 1.2 behind the
    // layout's saddle line.
    return m_layout.SaddleX() + slant * (6 - string) / 5.0;
}

double BodyPainter::StringEndX(int string) const
{
    const double behind = m_layout.Source().Number(QStringLiteral("string ends"), 0, 26.0);
    const double bow = m_layout.Source().Number(QStringLiteral("string ends"), 1, 0.0);
    // middle is -1 for string 1, 0 halfway between strings 3 and 4, and 1 for string 6, so a bow
    // of 4 leaves the outer strings at 0 and gives string 3 3.84.
    const double middle = (string - 3.5) / 2.5;
    return m_layout.SaddleX() + behind + bow * (1.0 - middle * middle);
}

void BodyPainter::PaintBridge()
{
    const GuitarSource& s = m_layout.Source();
    if (!s.Has(QStringLiteral("bridge")))
        return;
    const QPainterPath outline = BridgeOutline();
    const QRect area = m_canvas.Around(outline.boundingRect(), 30);
    const Mask bridge = Mask::FromPath(outline, area);
    // The shadow is the bridge mask moved by (4, 7) and blurred, darkened first so the wood covers
    // its inner part.
    Mask shadow = bridge.Shifted(4, 7);
    shadow.Blur(4);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            m_canvas.Darken(x, y, 0.5 * shadow.At(x, y));
    }
    const DistanceField field(bridge);
    const WoodTexture wood(WoodTexture::KindNamed(s.Word(QStringLiteral("board wood"))), 23);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double d = field.At(x, y);
            if (d < -0.5)
                continue;
            double gx = 0.0, gy = 0.0;
            field.Gradient(x, y, &gx, &gy);
            // The tilt fades over the first 5 pixels inside, giving the bridge a rounded edge.
            const double tilt = 0.75 * (1.0 - SmoothStep(0.0, 5.0, d));
            const SurfaceNormal n = TiltedNormal(gx, gy, tilt);
            // The bridge's grain runs along its length, across the guitar.
            m_canvas.Blend(x, y, Lit(wood.At(y + 0.5, x + 0.5), n, 0.35), Clamp01(d + 0.5));
        }
    }
    if (s.Word(QStringLiteral("bridge")) == u"tied")
        PaintTieBlock();
    // The saddle: a strip of bone standing out of the bridge.
    const double width = s.Number(QStringLiteral("saddle"), 0, 5.0);
    // The saddle reaches 9 pixels beyond the strings 6 and 1 at the saddle line.
    const double top = m_layout.StringY(6, m_layout.SaddleX()) - 9.0;
    const double bottom = m_layout.StringY(1, m_layout.SaddleX()) + 9.0;
    for (int y = int(top) - 2; y <= int(bottom) + 2; ++y) {
        // along is 0 at the top end and 1 at the bottom; rows up to 5% beyond still draw so the
        // ends can fade.
        const double along = (y + 0.5 - top) / (bottom - top);
        if (along < -0.05 || along > 1.05)
            continue;
        // String 6 sits at the top end, string 1 at the bottom end.
        const double centre = SaddleX(6) + (SaddleX(1) - SaddleX(6)) * along;
        // endFade is 0.5 right at each end and reaches 1 1.5 pixels inside.
        const double endFade = Clamp01(std::min(along, 1.0 - along) * (bottom - top) / 3.0 + 0.5);
        for (int x = int(centre - width); x <= int(centre + width); ++x) {
            // across runs from -1 to 1 over half the width; the cylinder normal rounds the crown
            // and the alpha softens its sides.
            const double across = (x + 0.5 - centre) / (width / 2.0);
            if (std::abs(across) > 1.2)
                continue;
            const SurfaceNormal n = CylinderNormal(across, 0.0, 1.0);
            const Rgb c = Lit(Bone, n, 0.5, 20.0);
            m_canvas.Blend(x, y, c,
                           Clamp01((1.0 - std::abs(across)) * width / 2.0 + 0.5) * endFade);
        }
        // Its shadow on the bridge.
        for (int x = int(centre + width / 2.0); x <= int(centre + width / 2.0 + 5); ++x)
            m_canvas.Darken(x, y, 0.35 * (1.0 - (x - centre - width / 2.0) / 5.0) * endFade);
    }
}

void BodyPainter::PaintStringEnds()
{
    const GuitarSource& s = m_layout.Source();
    if (s.Word(QStringLiteral("bridge")) == u"tied")
        return; // the strings' own knots are drawn with the strings
    // Pins default to black with white dots and a radius of 5.5.
    const Rgb pinColour = NamedColour(s.Word(QStringLiteral("pins"), 0, "black"));
    const Rgb dotColour = NamedColour(s.Word(QStringLiteral("pins"), 1, "white"));
    const double radius = s.Number(QStringLiteral("pins"), 2, 5.5);
    for (int string = 1; string <= 6; ++string) {
        const double cx = StringEndX(string);
        const double cy = m_layout.StringY(string, cx);
        for (int y = int(cy - radius - 4); y <= int(cy + radius + 6); ++y) {
            for (int x = int(cx - radius - 4); x <= int(cx + radius + 6); ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double rho = std::hypot(dx, dy);
                // A soft shadow first, then the domed head.
                const double sr = std::hypot(dx - 2.0, dy - 3.0);
                // The shadow is the head's disc moved by (2, 3) and fading over 4 pixels.
                m_canvas.Darken(x, y, 0.45 * (1.0 - SmoothStep(radius - 1.0, radius + 3.0, sr)));
                if (rho > radius + 0.5)
                    continue;
                const double u = Clamp01(rho / radius);
                const double tilt = u * 0.85;
                // The normal tilts outward up to 0.85 at the rim to make a dome; the 1e-9 keeps
                // the centre pixel from dividing by zero.
                const SurfaceNormal n{dx / (rho + 1e-9) * tilt, dy / (rho + 1e-9) * tilt,
                                      std::sqrt(1.0 - tilt * tilt)};
                // The inner third of the head takes the dot colour.
                Rgb c = Lit(rho < radius * 0.33 ? dotColour : pinColour, n, 0.7, 30.0);
                m_canvas.Blend(x, y, c, Clamp01(radius + 0.5 - rho));
            }
        }
    }
}

double BodyPainter::TieBlockEnd() const
{
    // The block ends 4 pixels before the bridge's back edge.
    return m_layout.Source().Number(QStringLiteral("bridge"), 2) - 4.0;
}

void BodyPainter::PaintTieBlock()
{
    // A raised block behind the saddle; the strings go through it and are tied on
    // top. Its back edge carries a strip of marquetry.
    static const Noise noise(53);
    const GuitarSource& s = m_layout.Source();
    // The block starts 3 pixels before string 1's end and is 0.56 of the bridge's half-height.
    const double x0 = StringEndX(1) - 3.0;
    const double x1 = TieBlockEnd();
    const double half = s.Number(QStringLiteral("bridge"), 3) * 0.56;
    const double c = m_layout.Centre();
    QPainterPath block;
    block.addRoundedRect(QRectF(x0, c - half, x1 - x0, 2.0 * half), 3.0, 3.0);
    const QRect area = m_canvas.Around(block.boundingRect(), 8);
    const Mask mask = Mask::FromPath(block, area);
    const DistanceField field(mask);
    const WoodTexture wood(WoodTexture::KindNamed(s.Word(QStringLiteral("board wood"))), 61);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The shadow is the block moved by (2, 3), darkened only where the pixel lies outside
            // the block.
            m_canvas.Darken(x, y,
                            0.35 * Clamp01(field.At(x - 2, y - 3) + 0.5) *
                                (field.At(x, y) < 0.5 ? 1.0 : 0.0));
            const double d = field.At(x, y);
            if (d < -0.5)
                continue;
            double gx = 0.0, gy = 0.0;
            field.Gradient(x, y, &gx, &gy);
            const double tilt = 0.7 * (1.0 - SmoothStep(0.0, 3.0, d));
            const SurfaceNormal n = TiltedNormal(gx, gy, tilt);
            // Wood is sampled with x and y swapped, like the bridge, and lightened by 8%.
            Rgb colour = wood.At(y + 0.5, x + 0.5) * 1.08;
            const double back = x1 - (x + 0.5);
            // The marquetry strip lies 2 to 9 pixels from the back edge, at least 2 pixels inside
            // the block.
            if (back > 2.0 && back < 9.0 && d > 2.0) {
                // Alternating light and dark wood in small checks.
                const int cell = int(std::floor((y + 0.5 - c) / 3.0)) + int(std::floor(back / 3.5));
                colour = (cell % 2 == 0 ? Cream : Black) * (0.9 + 0.2 * noise.Value(x, y));
                // The strip's outer pixel on each side is solid black, framing the checks.
                if (back < 3.0 || back > 8.0)
                    colour = Black;
            }
            m_canvas.Blend(x, y, Lit(colour, n, 0.35), Clamp01(d + 0.5));
        }
    }
}

} // namespace fingrove
