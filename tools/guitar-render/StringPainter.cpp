/*
 * Paints the six strings and their shadows onto the canvas, using the layout's geometry and three
 * callbacks for where each string crosses the saddle, where it ends, and where the tie block's
 * back edge lies. PaintShadows only darkens what is already on the canvas, so it belongs before
 * PaintStrings if the strings are to stay undarkened. PaintStrings draws each string as a post
 * winding, three straight runs from wind point to nut, to saddle and to end, and a knot when the
 * bridge is tied. Every straight run goes through PaintSegment, which shades it as a cylinder with
 * the Shading.h lights.
 */
#include "StringPainter.h"

#include "Shading.h"

#include <cmath>

namespace fingrove {

StringPainter::StringPainter(Canvas& canvas, const GuitarLayout& layout,
                             std::function<double(int)> saddleX, std::function<double(int)> endX,
                             std::function<double()> tieEnd)
    : m_canvas(canvas), m_layout(layout), m_saddleX(std::move(saddleX)), m_endX(std::move(endX)),
      m_tieEnd(std::move(tieEnd))
{
}

StringPainter::Look StringPainter::LookOf(int string) const
{
    // Each string's entry reads "string 1" to "string 6": its first word is the kind, its second
    // the metal, and its third item the thickness.
    const QString key = QStringLiteral("string %1").arg(string);
    const GuitarSource& s = m_layout.Source();
    Look look;
    // Both flags come from the same word, so a string is never both wound and nylon; any other
    // word gives a plain string.
    look.wound = s.Word(key, 0) == u"wound";
    look.nylon = s.Word(key, 0) == u"nylon";
    const QString metal = s.Word(key, 1);
    if (metal == u"bronze")
        look.colour = {214, 160, 96};
    else if (metal == u"silver")
        look.colour = {222, 222, 226};
    else if (metal == u"clear")
        look.colour = {248, 244, 232};
    else
        look.colour = {212, 214, 218};
    // The thickness is halved into a radius, with 1.5 as the fallback passed: 1.5 gives 0.75.
    look.radius = s.Number(key, 2, 1.5) / 2.0;
    return look;
}

// Halfway along the board, t is 0.5 and the height is 2.7. Past the board the height falls from 9
// to 6 at the saddle and stays at 6 beyond it.
double StringPainter::Height(double x) const
{
    // Low over the nut, rising along the board, and well above the top past the board's end.
    if (x <= m_layout.NutX())
        return 1.5;
    if (x <= m_layout.BoardEnd()) {
        const double t = (x - m_layout.NutX()) / (m_layout.BoardEnd() - m_layout.NutX());
        return 1.4 + 2.6 * t;
    }
    const double t =
        Clamp01((x - m_layout.BoardEnd()) / (m_layout.SaddleX() - m_layout.BoardEnd()));
    return 9.0 - 3.0 * t;
}

void StringPainter::PaintShadows()
{
    for (int string = 1; string <= 6; ++string) {
        const Look look = LookOf(string);
        const double from = m_layout.WindPoint(string).x();
        const double to = m_saddleX(string);
        // Shadows run only from the wind point to the saddle, one pixel column at a time, sampled
        // at the column centre.
        for (int x = int(from); x <= int(to); ++x) {
            const double px = x + 0.5;
            double y;
            // Before the nut the string runs straight from the post, so its y is interpolated
            // between the wind point and the nut. Beyond the nut the layout's own string line is
            // used.
            if (px < m_layout.NutX()) {
                const QPointF a = m_layout.WindPoint(string);
                const QPointF b(m_layout.NutX(), m_layout.StringY(string, m_layout.NutX()));
                y = a.y() + (b.y() - a.y()) * (px - a.x()) / (b.x() - a.x());
            } else {
                y = m_layout.StringY(string, px);
            }
            const double h = Height(px);
            // Light from the upper left throws the shadow down and to the right.
            const double shadowY = y + 0.89 * h;
            // Higher strings throw softer, fainter shadows. At h = 4, sigma is the radius plus 1.4
            // and the strength is 0.55 × (1 − 4/22) ≈ 0.45.
            const double sigma = look.radius + 0.35 * h;
            const double strength = 0.55 * (1.0 - h / 22.0);
            // The loop covers three sigmas each side plus a pixel, so the Gaussian's tails are
            // included.
            for (int yi = int(shadowY - 3.0 * sigma) - 1; yi <= int(shadowY + 3.0 * sigma) + 1;
                 ++yi) {
                const double t = (yi + 0.5 - shadowY) / sigma;
                m_canvas.Darken(x, yi, strength * std::exp(-t * t));
            }
        }
    }
}

void StringPainter::PaintSegment(QPointF from, QPointF to, const Look& look, double alpha)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    // A zero-length run is skipped, which also keeps the division by length below from failing.
    if (length <= 0.0)
        return;
    const double ux = dx / length, uy = dy / length;
    const double r = look.radius;
    // The box is padded by the radius plus 2 pixels, enough for the half-pixel edge fade.
    const int x0 = int(std::min(from.x(), to.x()) - r - 2),
              x1 = int(std::max(from.x(), to.x()) + r + 2);
    const int y0 = int(std::min(from.y(), to.y()) - r - 2),
              y1 = int(std::max(from.y(), to.y()) + r + 2);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double vx = x + 0.5 - from.x(), vy = y + 0.5 - from.y();
            // The pixel centre is expressed along the run and across it, the across axis being the
            // run's direction turned a quarter.
            const double along = vx * ux + vy * uy;
            const double across = -vx * uy + vy * ux;
            // Coverage fades over one pixel at each side and half a pixel at each end. With r =
            // 0.75, a pixel centre 1.0 across gets 0.25.
            const double cover = Clamp01(r + 0.5 - std::abs(across)) * Clamp01(along + 0.5) *
                                 Clamp01(length - along + 0.5);
            if (cover <= 0.0)
                continue;
            // Radii under 0.5 are treated as 0.5 so thin strings still get a rounded normal, and
            // CylinderNormal clamps edge pixels to side-on.
            const double a = across / std::max(r, 0.5);
            const SurfaceNormal n = CylinderNormal(a, ux, uy);
            Rgb c;
            if (look.nylon) {
                // Clear nylon: what lies beneath shows through its edges; its middle
                // scatters the light, with a soft gloss on top.
                c = Lit(look.colour, n, 1.0, 12.0);
                // Nylon is blended at 0.3 at its edges, rising to 0.9 down its middle. The
                // continue skips the metal shading.
                m_canvas.Blend(x, y, c, cover * alpha * (0.3 + 0.6 * (1.0 - a * a)));
                continue;
            }
            if (look.wound) {
                // Winding wire: fine ridges slanting across the string.
                const double phase = (along + across * 0.9) / 2.1;
                const double ridge = 0.5 + 0.5 * std::cos(2.0 * M_PI * phase);
                const double bump = (ridge - 0.5) * 0.5;
                // Each ridge tips the normal up to 0.25 along the string; the result is
                // renormalised before Metal, and ridge valleys are darkened to 72%.
                const SurfaceNormal w{n.x + ux * bump, n.y + uy * bump, n.z};
                const double len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
                c = Metal({w.x / len, w.y / len, w.z / len}, look.colour, 0.8) *
                    (0.72 + 0.28 * ridge);
            } else {
                c = Metal(n, look.colour, 1.0);
            }
            m_canvas.Blend(x, y, c, cover * alpha);
        }
    }
}

void StringPainter::PaintWinding(int string, const Look& look)
{
    const QPointF post = m_layout.PostCentre(string);
    // Bass strings wind towards +y and the others towards −y.
    const double side = GuitarLayout::BassSide(string) ? 1.0 : -1.0;
    if (m_layout.Slotted()) {
        // Turns round the roller lie side by side along it, outwards from where the string arrives.
        const QPointF wind = m_layout.WindPoint(string);
        // Turns sit one wire diameter plus 0.4 apart: radius 0.75 gives turns at wind.y, then 1.9
        // and 3.8 further out. Each turn spans the roller's full width.
        const double pitch = 2.0 * look.radius + 0.4;
        for (int turn = 0; turn < 3; ++turn) {
            const double y = wind.y() + side * turn * pitch;
            PaintSegment({post.x() - m_layout.PostRadius(), y},
                         {post.x() + m_layout.PostRadius(), y}, look);
        }
        // A slotted headstock gets only the roller turns, never the ring.
        return;
    }
    // Turns round a post, seen from above: a ring of string.
    const double ring = m_layout.PostRadius() + look.radius;
    for (int y = int(post.y() - ring - look.radius - 2);
         y <= int(post.y() + ring + look.radius + 2); ++y) {
        for (int x = int(post.x() - ring - look.radius - 2);
             x <= int(post.x() + ring + look.radius + 2); ++x) {
            const double dx = x + 0.5 - post.x(), dy = y + 0.5 - post.y();
            const double rho = std::hypot(dx, dy);
            // The across value is −1 to 1 over the wire's width, and cover fades to zero half a
            // pixel beyond either edge.
            const double across = (rho - ring) / look.radius;
            const double cover = Clamp01((1.0 - std::abs(across)) * look.radius + 0.5);
            if (cover <= 0.0)
                continue;
            const double tilt = std::clamp(across, -1.0, 1.0);
            // The normal tilts radially by across, so the wire looks round in section.
            const SurfaceNormal n{dx / (rho + 1e-9) * tilt, dy / (rho + 1e-9) * tilt,
                                  std::sqrt(1.0 - tilt * tilt)};
            m_canvas.Blend(x, y, Metal(n, look.colour, 0.8), cover);
        }
    }
}

void StringPainter::PaintKnot(int string, const Look& look)
{
    // A tied string runs over the tie block from its hole to the back edge, where
    // its end is wound round it twice and tucked under.
    const double hole = m_endX(string);
    const double back = m_tieEnd();
    // The whole knot uses the string's y at the hole, so its pieces are horizontal or fixed slants
    // from there.
    const double y = m_layout.StringY(string, hole);
    const double r = look.radius;
    PaintSegment({hole, y}, {back, y}, look);
    // The loop coming back beside the string, then the turns round both.
    PaintSegment({back, y + 2.0 * r + 0.5}, {hole + 4.0, y + 2.0 * r + 0.5}, look);
    for (double at : {hole + 6.0, hole + 11.0}) {
        // Each wrap is a slanted stroke from above the string to below the returning end, crossing
        // both. With r = 0.75 and y = 100, it runs from y 98.25 to 104.25.
        PaintSegment({at + 2.0, y - r - 1.0}, {at - 2.0, y + 3.0 * r + 2.0}, look);
    }
}

void StringPainter::PaintStrings()
{
    // The bridge word is read once for all six strings.
    const bool tied = m_layout.Source().Word(QStringLiteral("bridge")) == u"tied";
    for (int string = 1; string <= 6; ++string) {
        const Look look = LookOf(string);
        const QPointF wind = m_layout.WindPoint(string);
        const QPointF nut(m_layout.NutX(), m_layout.StringY(string, m_layout.NutX()));
        const double saddle = m_saddleX(string);
        const double end = m_endX(string);
        // The winding is drawn first, so the run leaving the wind point lies over it; the knot
        // comes last, on top of the string's end.
        PaintWinding(string, look);
        PaintSegment(wind, nut, look);
        PaintSegment(nut, {saddle, m_layout.StringY(string, saddle)}, look);
        PaintSegment({saddle, m_layout.StringY(string, saddle)},
                     {end, m_layout.StringY(string, end)}, look);
        if (tied)
            PaintKnot(string, look);
    }
}

} // namespace fingrove
