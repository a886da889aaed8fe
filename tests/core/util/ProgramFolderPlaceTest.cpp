#include "support/TempDir.h"
#include "util/ProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fingrove;

// Where the shipped data is found from the program's own folder: the build's
// data folder beside it, else share/fingrove beside its bin/ folder, under
// whatever prefix the tree was installed to or moved to.
TEST(ProgramFolder, ShippedDataIsFoundFromTheProgramsOwnPlace)
{
    const struct {
        const char* layout; // folders holding a chord catalogue, ';'-separated
        const char* found;  // the shipped folder, relative to the scratch folder
    } cases[] = {
        {"build/data", "build/data"},
        {"moved/prefix/share/fingrove", "moved/prefix/share/fingrove"},
        // A build's own data wins over an installed tree around it.
        {"moved/prefix/bin/data;moved/prefix/share/fingrove", "moved/prefix/bin/data"},
        // Neither: the installed place, so that the error names it.
        {"", "moved/prefix/share/fingrove"},
    };
    for (const auto& c : cases) {
        test::TempDir scratch;
        const QString layout = QString::fromLatin1(c.layout);
        for (const QString& dir : layout.split(u';', Qt::SkipEmptyParts)) {
            QDir().mkpath(scratch.Path(dir));
            scratch.Write(dir + QStringLiteral("/Chords.INI"), "[Chords]\n");
        }
        const QString programDir = layout.startsWith(QStringLiteral("build"))
                                       ? scratch.Path(QStringLiteral("build"))
                                       : scratch.Path(QStringLiteral("moved/prefix/bin"));
        QDir().mkpath(programDir);
        EXPECT_EQ(ProgramFolder::ShippedDirBeside(programDir),
                  QDir(scratch.Path(QString::fromLatin1(c.found))).absolutePath())
            << c.layout;
    }
}
