#pragma once

#include <QPointF>
#include <QString>

namespace fingrove {

// What the mouse is over on the neck: the fret column and string whose marker's
// hit box holds the point, and the hint to show there (window twips).
struct NeckHit {
    bool Ignored = false; // the task shows the neck only; nothing was tested
    bool Matched = false; // both a fret column and a string matched
    int Fret = 0;
    int String = 0;
    QString Hint;
    QPointF HintAt;
};

} // namespace fingrove
