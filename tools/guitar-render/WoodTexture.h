#pragma once

#include "Noise.h"
#include "Rgb.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace fingrove {

// Procedural wood and finish surfaces. The grain runs along x, as it does
// along a neck, a fretboard and a top.
class WoodTexture {
public:
    enum class Kind { Rosewood, Ebony, Spruce, Cedar, Maple, Mahogany, BlackLacquer };

    WoodTexture(Kind kind, std::uint32_t seed) : m_kind(kind), m_noise(seed) {}
    // The kind named in a description ("rosewood", "spruce", ...); rosewood when unknown.
    static Kind KindNamed(const QString& name);

    Rgb At(double x, double y) const;
    // A tile covering `area` of the picture, for a painter's brush.
    QImage Make(const QRect& area) const;

private:
    Rgb Rosewood(double x, double y) const;
    Rgb Ebony(double x, double y) const;
    Rgb Softwood(double x, double y, const Rgb& early, const Rgb& late, double spacing) const;
    Rgb Maple(double x, double y) const;
    Rgb Mahogany(double x, double y) const;
    Rgb Lacquer(double x, double y) const;

    Kind m_kind;
    Noise m_noise;
};

} // namespace fingrove
