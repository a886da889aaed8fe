/*
 * Computes wood and finish colours for any picture point from seeded noise, and fills image tiles
 * by sampling them. At dispatches on the kind to one recipe per wood. Every recipe samples Fractal
 * noise at scales far longer in x than in y, so features stretch along the grain. Most bend the
 * grain by shifting y with a slow noise offset. Rosewood, ebony and mahogany darken fine
 * Value-noise peaks into pores, while the softwoods and maple build growth rings from the
 * fractional part of a noisy ring count.
 */
#include "WoodTexture.h"

#include <cmath>

namespace fingrove {

// The names are compared exactly and case-sensitively; any other name, empty included, gives
// Rosewood.
WoodTexture::Kind WoodTexture::KindNamed(const QString& name)
{
    if (name == u"ebony")
        return Kind::Ebony;
    if (name == u"spruce")
        return Kind::Spruce;
    if (name == u"cedar")
        return Kind::Cedar;
    if (name == u"maple")
        return Kind::Maple;
    if (name == u"mahogany")
        return Kind::Mahogany;
    if (name == u"black")
        return Kind::BlackLacquer;
    return Kind::Rosewood;
}

Rgb WoodTexture::At(double x, double y) const
{
    switch (m_kind) {
    case Kind::Rosewood: return Rosewood(x, y);
    case Kind::Ebony: return Ebony(x, y);
    // Spruce and cedar share one recipe: spruce is paler with rings 4.6 apart, cedar redder with
    // rings 5.4 apart.
    case Kind::Spruce: return Softwood(x, y, {232, 198, 142}, {196, 146, 88}, 4.6);
    case Kind::Cedar: return Softwood(x, y, {184, 112, 66}, {138, 74, 42}, 5.4);
    case Kind::Maple: return Maple(x, y);
    case Kind::Mahogany: return Mahogany(x, y);
    case Kind::BlackLacquer: return Lacquer(x, y);
    }
    // This is reached only by a kind value outside the enum, and gives a default Rgb.
    return {};
}

QImage WoodTexture::Make(const QRect& area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    for (int j = 0; j < area.height(); ++j) {
        // Format_RGB32 lets each scan line be written as a row of QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < area.width(); ++i)
            line[i] = At(area.x() + i + 0.5, area.y() + j + 0.5).ToQRgb();
    }
    return image;
}

Rgb WoodTexture::Rosewood(double x, double y) const
{
    const Noise& n = m_noise;
    // The offset is centred on Fractal's value 0.5 and scaled by 16, so grain lines wander a few
    // pixels over long stretches.
    const double warp = (n.Fractal(x / 260.0, y / 40.0, 3) - 0.5) * 16.0;
    const double yy = y + warp;
    // Dividing x by 380 and y by 5 makes streaks 76 times longer along the grain than across it.
    const double streak = n.Fractal(x / 380.0, yy / 5.0, 4);
    const double fine = n.Fractal(x / 70.0, yy / 1.6, 2);
    const Rgb dark{40, 22, 16};
    const Rgb light{112, 64, 40};
    Rgb c = dark.Mix(light, SmoothStep(0.22, 0.78, streak));
    // Indian rosewood shows purple-brown bands here and there.
    c = c.Mix(Rgb{78, 40, 46}, 0.35 * SmoothStep(0.45, 0.8, n.Fractal(x / 700.0, yy / 26.0, 2)));
    c = c * (0.86 + 0.28 * fine);
    // Open pores: short dark dashes along the grain.
    const double pore = n.Value(x / 6.0, yy / 0.8);
    // Only noise peaks above 0.8 become pores, darkened by up to 45% at 0.93 and above.
    if (pore > 0.8)
        c = c * (1.0 - 0.45 * SmoothStep(0.8, 0.93, pore));
    return c;
}

Rgb WoodTexture::Ebony(double x, double y) const
{
    const Noise& n = m_noise;
    const double yy = y + (n.Fractal(x / 300.0, y / 50.0, 2) - 0.5) * 10.0;
    const double streak = n.Fractal(x / 300.0, yy / 4.0, 3);
    Rgb c = Rgb{26, 21, 19}.Mix(Rgb{52, 42, 36}, SmoothStep(0.45, 0.85, streak));
    const double pore = n.Value(x / 5.0, yy / 0.8);
    if (pore > 0.85)
        c = c * 0.7;
    return c;
}

Rgb WoodTexture::Softwood(double x, double y, const Rgb& early, const Rgb& late,
                          double spacing) const
{
    const Noise& n = m_noise;
    const double warp = (n.Fractal(x / 520.0, y / 90.0, 3) - 0.5) * 18.0 +
                        (n.Fractal(x / 60.0, y / 14.0, 2) - 0.5) * 1.2;
    // Growth rings: wider and narrower stretches across the top.
    const double t = (y + warp) / spacing + 5.0 * n.Fractal(x / 1400.0, y / 160.0, 2);
    // The value t counts rings across y; f is the position within the current ring, 0 to 1.
    const double f = t - std::floor(t);
    // Late wood: a thin dark line with a soft edge on one side.
    const double ring = SmoothStep(0.52, 0.82, f) * (1.0 - SmoothStep(0.86, 0.97, f));
    // The noise is sampled at the ring's index, so each ring gets its own darkness across its
    // whole width.
    const double strength = 0.35 + 0.5 * n.Fractal(x / 900.0, std::floor(t) * 0.37, 2);
    Rgb c = early.Mix(late, ring * strength);
    c = c * (0.93 + 0.12 * n.Fractal(x / 320.0, y / 70.0, 3));
    // Silk: faint cross-grain flecks where the medullary rays cut the surface.
    const double ray = n.Value(x / 2.2, y / 24.0);
    if (ray > 0.82)
        c = c * (1.0 + 0.025 * SmoothStep(0.82, 0.95, ray));
    return c;
}

Rgb WoodTexture::Maple(double x, double y) const
{
    const Noise& n = m_noise;
    const double yy = y + (n.Fractal(x / 400.0, y / 80.0, 2) - 0.5) * 12.0;
    const double t = yy / 7.0 + 3.0 * n.Fractal(x / 900.0, y / 200.0, 2);
    const double f = t - std::floor(t);
    const double ring = SmoothStep(0.6, 0.85, f) * (1.0 - SmoothStep(0.88, 0.98, f));
    // Maple's latewood is mixed in at most 45%, keeping its rings faint.
    Rgb c = Rgb{238, 208, 150}.Mix(Rgb{214, 170, 108}, 0.45 * ring);
    return c * (0.95 + 0.08 * n.Fractal(x / 150.0, y / 40.0, 3));
}

Rgb WoodTexture::Mahogany(double x, double y) const
{
    const Noise& n = m_noise;
    const double yy = y + (n.Fractal(x / 300.0, y / 60.0, 3) - 0.5) * 14.0;
    const double ribbon = n.Fractal(x / 500.0, yy / 9.0, 4);
    Rgb c = Rgb{82, 36, 20}.Mix(Rgb{140, 70, 38}, SmoothStep(0.3, 0.75, ribbon));
    const double pore = n.Value(x / 7.0, yy / 0.9);
    if (pore > 0.84)
        c = c * 0.75;
    return c;
}

Rgb WoodTexture::Lacquer(double x, double y) const
{
    // Lacquer is near black, varying by ±5% over long distances.
    return Rgb{17, 17, 20} * (0.95 + 0.1 * m_noise.Fractal(x / 200.0, y / 200.0, 2));
}

} // namespace fingrove
