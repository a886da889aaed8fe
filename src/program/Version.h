#pragma once

#include <QString>

namespace fingrove {

// "^" + major + "." + minor + "h", cut or padded to five characters: marks the
// version in the settings store and in saved sequence files.
QString MakeVersionTag(int major, int minor);
// The about window's label: "Ver 1.0.0".
QString VersionLabel(int major, int minor, int patch);

QString ProgramVersionTag();
QString ProgramVersionLabel();

} // namespace fingrove
