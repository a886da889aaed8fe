#pragma once

#include <QString>

namespace fingrove {

// The internet help page: a small page of links to the program's web site,
// written to the user's Help folder and opened in the desktop's browser.
class RunAppClass {
public:
    // The whole page, on one line.
    static QString MakeHelpHTML();
    // Writes the page to `path` (created or replaced); false when it cannot.
    static bool WriteFile(const QString& path);
    // The file name of the page inside the Help folder.
    static QString PageName() { return QStringLiteral("internet-help.html"); }
};

} // namespace fingrove
