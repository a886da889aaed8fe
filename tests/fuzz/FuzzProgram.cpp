/*
 * Builds the windowless program that a fuzz harness drives, with a user folder and settings in the
 * scratch folder, the version tag set, the catalogue loaded and strums started.
 */
#include "FuzzProgram.h"

#include "FuzzSupport.h"
#include "program/Version.h"

namespace fingrove::fuzz {

QString FuzzProgram::UserDir()
{
    return ScratchPath(QStringLiteral("user"));
}

FuzzProgram::FuzzProgram()
    : Headless(ProgramFolder(ShippedData(), UserDir()),
               SettingsStore(ScratchPath(QStringLiteral("fingrove.ini"))), Dialogs)
{
    Context.Run.VersionTag = ProgramVersionTag();
    Headless.LoadCatalogue(true);
    Headless.StartStrums(Host);
}

} // namespace fingrove::fuzz
