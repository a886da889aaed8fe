#include "FuzzProgram.h"

#include "FuzzSupport.h"
#include "program/TempoScale.h"
#include "program/Version.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/MidiOutput.h"
#include "sound/backends/SilentBackend.h"
#include "strums/StrumListClass.h"
#include "theory/SystemLists.h"

#include <functional>
#include <memory>

namespace fingrove::fuzz {

QString FuzzProgram::UserDir()
{
    return ScratchPath(QStringLiteral("user"));
}

FuzzProgram::FuzzProgram()
    : Context(ProgramFolder(ShippedData(), UserDir()),
              SettingsStore(ScratchPath(QStringLiteral("fingrove.ini"))), Dialogs)
{
    Context.Run.VersionTag = ProgramVersionTag();
    // The silent device reports nothing; work handed over runs at once.
    const PostFunction post = [](std::function<void()> work) { work(); };
    Context.SetMCI(std::make_unique<MCIClass>(
        Context.Run, Context.Texts, Dialogs,
        std::make_unique<MidiOutput>(std::make_unique<SilentBackend>(), post),
        std::make_unique<NoWaits>()));
    SystemLists(Context.Folder).FillChordData(Context.Filer);
    SystemLists(Context.Folder).AddScales(Context.Filer, Context.Texts, Context.Chord());
    Host.Install();
    Host.SetTempoSlider(TempoScale::StandardPosition);
    Context.Strums().Init();
    Host.SelectStrum(0);
    Context.Sequence().SetPointer(0);
}

} // namespace fingrove::fuzz
