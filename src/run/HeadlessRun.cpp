/*
 * Builds a run without windows. The context is made first and the sound engine is then installed
 * on the given device. Loading the catalogue and starting the strums are separate calls a caller
 * makes afterwards, in that order if the strums need the chords.
 */
#include "run/HeadlessRun.h"

#include "program/TempoScale.h"
#include "run/CatalogueStrumHost.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/MidiOutput.h"
#include "sound/backends/SilentBackend.h"
#include "strums/StrumListClass.h"
#include "theory/SystemLists.h"

namespace fingrove {

HeadlessDevice HeadlessDevice::Silent()
{
    // Work handed over runs on the calling thread before Post returns.
    return {std::make_unique<SilentBackend>(), [](std::function<void()> work) { work(); },
            std::make_unique<NoWaits>()};
}

HeadlessRun::HeadlessRun(ProgramFolder folder, SettingsStore settings, Dialogs& dialogs,
                         HeadlessDevice device)
    : Context(std::move(folder), std::move(settings), dialogs)
{
    InstallEngine(std::move(device));
}

void HeadlessRun::InstallEngine(HeadlessDevice device)
{
    // SetMCI also rebuilds the scale player on the new engine, dropping the old player before the
    // old engine goes.
    Context.SetMCI(std::make_unique<MCIClass>(
        Context.Run, Context.Texts, Context.Dialog(),
        std::make_unique<MidiOutput>(std::move(device.Backend), std::move(device.Post)),
        std::move(device.Waits)));
}

FileError HeadlessRun::LoadCatalogue(bool scales)
{
    const SystemLists lists(Context.Folder);
    const FileError catalogue = lists.FillChordData(Context.Filer);
    // Scales are added only after the chord catalogue was read; the returned error describes the
    // chord catalogue alone.
    if (catalogue.Ok() && scales)
        lists.AddScales(Context.Filer, Context.Texts, Context.Chord());
    return catalogue;
}

void HeadlessRun::StartStrums(CatalogueStrumHost& host)
{
    // The host is installed first so that loading the first strum finds it as the context's
    // PickHost. The tempo is set before the list is filled and the first strum chosen.
    host.Install();
    host.SetTempoSlider(TempoScale::StandardPosition);
    Context.Strums().Init();
    host.SelectStrum(0);
    Context.Sequence().SetPointer(0);
}

} // namespace fingrove
