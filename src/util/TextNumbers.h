#pragma once

#include <QString>

namespace fingrove {

// The part of a text before its first NUL character, trimmed of leading and
// trailing spaces. Values read from catalogue files and device names pass
// through here.
QString TrimAtNull(const QString& text);

// The leading decimal number of a text, as catalogue values are read: spaces
// before it are skipped, anything after it is ignored, and a text with no
// number reads as 0 ("12abc" -> 12, " -3 " -> -3, "x" -> 0).
long ValInt(const QString& text);

// The same for a number with a fraction ("8.25", ".5"); no number reads as 0.
double ValReal(const QString& text);

} // namespace fingrove
