#pragma once

#include "GuitarSource.h"
#include "theory/Neck.h"
#include "util/Twips.h"

#include <QPainterPath>
#include <QPointF>
#include <array>
#include <vector>

namespace fingrove {

// Where everything lies on the picture, worked out from a description. The
// numbers that go into the description file are whole twips (15 to a pixel);
// the picture is drawn from those same twips, so the program's markers land on
// what is drawn.
class GuitarLayout {
public:
    explicit GuitarLayout(const GuitarSource& source);
    static QStringList RequiredKeys();

    const GuitarSource& Source() const { return m_source; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    double Centre() const { return m_centre; }

    // Description file values, in twips.
    int ScaleFactor() const { return m_factor; }
    int MirrorAdjust() const { return m_mirrorAdjust; }
    int Coords(int key) const { return m_coords[size_t(key)]; } // key 1..6
    int FretTwips(int fret) const { return m_fretTwips[size_t(fret)]; }
    int PegXTwips(int index) const; // index 0..5 is string index + 1
    int PegYTwips(int index) const; // negative: the peg button hangs above the point

    // Fret wires on the board, and those the program offers (at most 18).
    int Frets() const { return int(m_fretTwips.size()) - 1; }
    int MarkedFrets() const { return m_markedFrets; }

    double NutX() const { return TwipsToPixels(Coords(1)); }
    double SaddleX() const { return TwipsToPixels(Coords(2)); }
    double FretX(int fret) const { return NutX() + TwipsToPixels(FretTwips(fret)); }
    double ScaleLength() const { return SaddleX() - NutX(); }

    // Height of string j (1 = bass E .. 6 = treble E) at x: straight lines between
    // the nut and the saddle, the six strings evenly spread between the outer two.
    double StringY(int string, double x) const;
    double BoardHalfWidth(double x) const;
    double BoardEnd() const { return m_boardEnd; }

    bool Slotted() const { return m_slotted; }
    // The tuning post (or roller) of string j, where the string meets it, and the tip of its key.
    QPointF PostCentre(int string) const { return m_post[size_t(string)]; }
    QPointF WindPoint(int string) const { return m_wind[size_t(string)]; }
    QPointF KeyTip(int string) const { return m_keyTip[size_t(string)]; }
    double PostRadius() const { return m_postRadius; }
    // Strings 1..3 have their keys below the neck (the bass side in lap view).
    static bool BassSide(int string) { return string <= 3; }

    // Half the body's width at x (0 outside the body) and its outline.
    double BodyHalfWidth(double x) const;
    double BodyStart() const { return m_bodyStart; }
    double BodyEnd() const { return m_bodyEnd; }
    QPainterPath BodyOutline() const;
    QPainterPath HeadstockOutline() const;
    QPainterPath BoardOutline() const;

private:
    static int Twips(double pixels);
    double PixelY(int twips) const { return TwipsToPixels(twips); }
    void LayOutHeadstock();

    GuitarSource m_source;
    int m_width = 0;
    int m_height = 0;
    double m_centre = 0.0;
    int m_factor = 10;
    int m_mirrorAdjust = 0;
    int m_markedFrets = 0;
    std::array<int, 7> m_coords{};
    std::vector<int> m_fretTwips; // index 0 is the nut
    double m_boardEnd = 0.0;
    std::array<double, 2> m_boardMargin{};
    bool m_slotted = false;
    std::array<QPointF, 7> m_post{};
    std::array<QPointF, 7> m_wind{};
    std::array<QPointF, 7> m_keyTip{};
    double m_postRadius = 5.0;
    std::array<double, 3> m_upperBout{};
    std::array<double, 3> m_lowerBout{};
    double m_waistBlend = 0.0;
    double m_bodyStart = 0.0;
    double m_bodyEnd = 0.0;
};

} // namespace fingrove
