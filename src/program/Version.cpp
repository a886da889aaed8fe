/*
 * Turns the build's version numbers into the tag kept in settings and sequence files and the about
 * window's label, by filling a format text with them.
 */
#include "program/Version.h"

namespace fingrove {

QString MakeVersionTag(int major, int minor)
{
    // Example: 1 and 2 give "^1.2h", exactly five characters; 10 and 12 give "^10.12h", which is
    // cut to "^10.1".
    return QStringLiteral("^%1.%2h").arg(major).arg(minor).leftJustified(5, u' ', true);
}

QString VersionLabel(int major, int minor, int patch)
{
    return QStringLiteral("Ver %1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString ProgramVersionTag()
{
    return MakeVersionTag(FINGROVE_VERSION_MAJOR, FINGROVE_VERSION_MINOR);
}

QString ProgramVersionLabel()
{
    return VersionLabel(FINGROVE_VERSION_MAJOR, FINGROVE_VERSION_MINOR, FINGROVE_VERSION_PATCH);
}

} // namespace fingrove
