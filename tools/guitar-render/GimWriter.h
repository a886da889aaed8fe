#pragma once

#include "GuitarLayout.h"

#include <QString>

namespace fingrove {

// The description file the program reads to place its markers, pegs and labels
// on a guitar picture. Values are twips of the picture at scale 1; lines end in CR LF.
class GimWriter {
public:
    static QString Text(const GuitarLayout& layout);
    static bool Write(const GuitarLayout& layout, const QString& path);
};

} // namespace fingrove
