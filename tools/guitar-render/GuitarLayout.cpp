/*
 * Turns a GuitarSource description into positions on the picture. The constructor reads the
 * numbers once and rounds the nut, saddle and string spread to whole twips for the description
 * file. It derives equal-tempered fret offsets from the rounded scale length and stores both
 * bouts; LayOutHeadstock then places the posts, winding points and key tips. The outline methods
 * build paths on demand from these values: the body from two elliptical bouts joined by a smooth
 * maximum, the headstock from a spline mirrored about the centre line, and the board as a
 * four-sided shape along the strings.
 */
#include "GuitarLayout.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

// A smooth maximum: equals max(a, b) away from where they cross and rounds the
// corner within `blend` of it (the waist of a body drawn from two bouts).
double SmoothMax(double a, double b, double blend)
{
    if (blend <= 0.0)
        return std::max(a, b);
    // h is 1 where a equals b and falls to 0 once they differ by blend, so the bump h^2 * blend /
    // 4 is at most blend / 4. With blend 60: a = b gives max + 15, and a - b = 30 gives h = 0.5
    // and max + 3.75.
    const double h = std::max(blend - std::abs(a - b), 0.0) / blend;
    return std::max(a, b) + h * h * blend * 0.25;
}

double Bout(const std::array<double, 3>& bout, double x)
{
    // bout holds centre x, half length and half width, and the result is an ellipse's half height
    // at x. Outside the bout it returns -1e9, so the other bout wins the maximum.
    const double u = (x - bout[0]) / bout[1];
    return std::abs(u) >= 1.0 ? -1e9 : bout[2] * std::sqrt(1.0 - u * u);
}

// Points of a smooth curve through `knots` (Catmull-Rom), `steps` per span.
QList<QPointF> Spline(const QList<QPointF>& knots, int steps)
{
    QList<QPointF> points;
    for (qsizetype i = 0; i + 1 < knots.size(); ++i) {
        // Repeating the end knots as their own missing neighbours keeps the curve passing through
        // every knot, first to last.
        const QPointF p0 = knots[std::max<qsizetype>(i - 1, 0)];
        const QPointF p1 = knots[i];
        const QPointF p2 = knots[i + 1];
        const QPointF p3 = knots[std::min<qsizetype>(i + 2, knots.size() - 1)];
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            points.append(0.5 * ((2.0 * p1) + (-p0 + p2) * t +
                                 (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                                 (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t3));
        }
    }
    // Each span emits points from t = 0 up to but not including 1, so the last knot is added once
    // here. An empty list gives no points, and a single knot gives just that knot.
    if (!knots.isEmpty())
        points.append(knots.last());
    return points;
}

} // namespace

QStringList GuitarLayout::RequiredKeys()
{
    return {QStringLiteral("picture"),      QStringLiteral("factor"),
            QStringLiteral("centre"),       QStringLiteral("nut"),
            QStringLiteral("scale"),        QStringLiteral("frets"),
            QStringLiteral("marked frets"), QStringLiteral("spread"),
            QStringLiteral("board margin"), QStringLiteral("board end"),
            QStringLiteral("headstock"),    QStringLiteral("headstock outline"),
            QStringLiteral("posts"),        QStringLiteral("key reach"),
            QStringLiteral("upper bout"),   QStringLiteral("lower bout"),
            QStringLiteral("string 1"),     QStringLiteral("string 2"),
            QStringLiteral("string 3"),     QStringLiteral("string 4"),
            QStringLiteral("string 5"),     QStringLiteral("string 6")};
}

int GuitarLayout::Twips(double pixels)
{
    // Rounds to the nearest whole twip.
    return int(std::nearbyint(PixelsToTwips(pixels)));
}

GuitarLayout::GuitarLayout(const GuitarSource& source) : m_source(source)
{
    const GuitarSource& s = m_source;
    m_width = int(s.Number(QStringLiteral("picture"), 0));
    m_height = int(s.Number(QStringLiteral("picture"), 1));
    m_centre = s.Number(QStringLiteral("centre"));
    // The factor is 10 when the key is missing or its word is not a number.
    m_factor = int(s.Number(QStringLiteral("factor"), 0, 10));
    m_mirrorAdjust = int(s.Number(QStringLiteral("mirror adjust")));

    const double nut = s.Number(QStringLiteral("nut"));
    const double scale = s.Number(QStringLiteral("scale"));
    const double spreadNut = s.Number(QStringLiteral("spread"), 0);
    const double spreadSaddle = s.Number(QStringLiteral("spread"), 1);
    // Keys 1 and 2 are x positions of the nut and the saddle; keys 3 to 6 are y positions of the
    // outer strings.
    m_coords[1] = Twips(nut);
    m_coords[2] = Twips(nut + scale);
    m_coords[3] = Twips(m_centre - spreadSaddle / 2.0); // treble E at the saddle
    m_coords[4] = Twips(m_centre - spreadNut / 2.0);    // treble E at the nut
    m_coords[5] = Twips(m_centre + spreadNut / 2.0);    // bass E at the nut
    m_coords[6] = Twips(m_centre + spreadSaddle / 2.0); // bass E at the saddle

    // Equal temperament: fret k shortens the string to 2^(-k/12) of its length.
    const int frets = int(s.Number(QStringLiteral("frets")));
    // Capped by the frets on the board and by Neck::MaxFrets.
    m_markedFrets =
        std::min({int(s.Number(QStringLiteral("marked frets"))), frets, Neck::MaxFrets});
    // Taken from the rounded twips, so the frets agree with the nut and saddle written to the
    // file. With a length of 900 px, fret 12 lies at 900 * (1 - 0.5) = 450 px, stored as 6750
    // twips.
    const double length = TwipsToPixels(m_coords[2] - m_coords[1]);
    m_fretTwips.push_back(0);
    for (int k = 1; k <= frets; ++k)
        m_fretTwips.push_back(Twips(length * (1.0 - std::pow(2.0, -k / 12.0))));

    m_boardEnd = s.Number(QStringLiteral("board end"));
    m_boardMargin = {s.Number(QStringLiteral("board margin"), 0),
                     s.Number(QStringLiteral("board margin"), 1)};

    for (int i = 0; i < 3; ++i) {
        m_upperBout[size_t(i)] = s.Number(QStringLiteral("upper bout"), i);
        m_lowerBout[size_t(i)] = s.Number(QStringLiteral("lower bout"), i);
    }
    // Without the key, 60 pixels of smoothing round the waist.
    m_waistBlend = s.Number(QStringLiteral("waist blend"), 0, 60.0);
    // The body runs from the front end of the upper bout to the back end of the lower bout.
    m_bodyStart = m_upperBout[0] - m_upperBout[1];
    m_bodyEnd = m_lowerBout[0] + m_lowerBout[1];

    LayOutHeadstock();
}

void GuitarLayout::LayOutHeadstock()
{
    const GuitarSource& s = m_source;
    // Any other word, or none, gives the solid headstock with posts.
    m_slotted = s.Word(QStringLiteral("headstock")) == u"slotted";
    m_postRadius = s.Number(QStringLiteral("post radius"), 0, m_slotted ? 4.0 : 5.5);
    const double offset = s.Number(QStringLiteral("post offset"), 0, 80.0);
    const double reach = s.Number(QStringLiteral("key reach"));
    for (int string = 1; string <= 6; ++string) {
        // The outer strings go to the posts nearest the nut.
        const int rank = BassSide(string) ? string - 1 : 6 - string;
        // With +1 the bass keys lie on the larger-y side of the centre line; with -1 the treble
        // keys lie on the other side.
        const double side = BassSide(string) ? 1.0 : -1.0;
        const double x = NutX() - s.Number(QStringLiteral("posts"), rank);
        m_keyTip[size_t(string)] = {x, m_centre + side * reach};
        if (m_slotted) {
            // Rollers cross the slots; each string winds where it runs into its slot.
            const double inner = s.Number(QStringLiteral("slot"), 0);
            const double outer = s.Number(QStringLiteral("slot"), 1);
            // The winding point crosses the slot with rank, from outer - 4 at rank 0 to inner + 4
            // at rank 2. With slot 20 40, ranks 0, 1 and 2 wind at 36, 30 and 24 from the centre.
            const double across = inner + 4.0 + (outer - inner - 8.0) * (2 - rank) / 2.0;
            m_post[size_t(string)] = {x, m_centre + side * (inner + outer) / 2.0};
            m_wind[size_t(string)] = {x, m_centre + side * across};
        } else {
            m_post[size_t(string)] = {x, m_centre + side * offset};
            // On a solid headstock the string meets the post on its inner side, one radius nearer
            // the centre line.
            m_wind[size_t(string)] = {x, m_centre + side * (offset - m_postRadius)};
        }
    }
}

int GuitarLayout::PegXTwips(int index) const
{
    return Twips(m_keyTip[size_t(index + 1)].x());
}

int GuitarLayout::PegYTwips(int index) const
{
    // Indices 3 to 5 (strings 4 to 6) are written negated.
    const int y = Twips(m_keyTip[size_t(index + 1)].y());
    return BassSide(index + 1) ? y : -y;
}

double GuitarLayout::StringY(int string, double x) const
{
    const double x1 = Coords(1);
    const double x2 = Coords(2);
    // t is 0 at the nut and 1 at the saddle, worked out in twips; beyond those points the lines
    // continue straight. String 1 takes the bass line, string 6 the treble line, and string 4 lies
    // 3/5 of the way between them.
    const double t = (PixelsToTwips(x) - x1) / (x2 - x1);
    const double treble = Coords(4) + (Coords(3) - Coords(4)) * t;
    const double bass = Coords(5) + (Coords(6) - Coords(5)) * t;
    return TwipsToPixels(bass - (bass - treble) * (string - 1) / 5.0);
}

double GuitarLayout::BoardHalfWidth(double x) const
{
    // The margin changes linearly from board margin 0 at the nut to board margin 1 one scale
    // length further on. It is added to half the distance between strings 1 and 6.
    const double t = (x - NutX()) / ScaleLength();
    const double margin = m_boardMargin[0] + (m_boardMargin[1] - m_boardMargin[0]) * t;
    return (StringY(1, x) - StringY(6, x)) / 2.0 + margin;
}

double GuitarLayout::BodyHalfWidth(double x) const
{
    // Clamped at 0 so that x outside both bouts, where both give -1e9, yields 0.
    return std::max(0.0, SmoothMax(Bout(m_upperBout, x), Bout(m_lowerBout, x), m_waistBlend));
}

QPainterPath GuitarLayout::BodyOutline() const
{
    // Denser samples towards the ends, where the outline turns across the neck axis.
    const int samples = 4000;
    QPolygonF top;
    QPolygonF bottom;
    for (int i = 0; i <= samples; ++i) {
        const double u = double(i) / samples;
        // Cosine spacing: the steps in x shrink near u = 0 and u = 1, where the half width changes
        // fastest.
        const double x = m_bodyStart + (m_bodyEnd - m_bodyStart) * (1.0 - std::cos(M_PI * u)) / 2.0;
        const double half = BodyHalfWidth(x);
        top.append({x, m_centre - half});
        // Prepending makes top + bottom run forward along one edge and back along the other, as a
        // single closed loop.
        bottom.prepend({x, m_centre + half});
    }
    QPainterPath path;
    path.addPolygon(top + bottom);
    path.closeSubpath();
    return path;
}

QPainterPath GuitarLayout::HeadstockOutline() const
{
    const QList<double> numbers = m_source.Numbers(QStringLiteral("headstock outline"));
    QList<QPointF> upper;
    // Numbers come in pairs: an offset added to NutX, and a half width above the centre line. An
    // odd trailing number is ignored.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        upper.append({NutX() + numbers[i], m_centre - numbers[i + 1]});
    const QList<QPointF> curve = Spline(upper, 24);
    QPolygonF outline;
    for (const QPointF& p : curve)
        outline.append(p);
    // Reflects the curve about the centre line and walks it backwards, so the outline continues
    // from the last point and closes.
    for (qsizetype i = curve.size() - 1; i >= 0; --i)
        outline.append({curve[i].x(), 2.0 * m_centre - curve[i].y()});
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath GuitarLayout::BoardOutline() const
{
    // The board starts two pixels before NutX.
    const double start = NutX() - 2.0;
    QPolygonF outline;
    outline << QPointF(start, m_centre - BoardHalfWidth(start))
            << QPointF(m_boardEnd, m_centre - BoardHalfWidth(m_boardEnd))
            << QPointF(m_boardEnd, m_centre + BoardHalfWidth(m_boardEnd))
            << QPointF(start, m_centre + BoardHalfWidth(start));
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

} // namespace fingrove
