#include "app/CommandLineExport.h"

#include "app/AboutForm.h"
#include "program/QuietDialogs.h"
#include "run/CatalogueStrumHost.h"
#include "run/RunContext.h"
#include "run/ScratchRun.h"
#include "sequence/SequenceClass.h"
#include "song/MidiExport.h"
#include "song/MidiExportValues.h"
#include "song/SequenceSaverClass.h"
#include "sound/InstrumentListClass.h"
#include "sound/MCIClass.h"
#include "sound/MIDIFiler.h"
#include "sound/QtEventPump.h"
#include "sound/StrumPlayer.h"
#include "sound/backends/AudioRender.h"
#include "sound/backends/FluidSynthBackend.h"
#include "strums/StrumListClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>
#include <cstring>
#include <optional>

namespace fingrove {

namespace {

const QString MidiCommand = QStringLiteral("--export-midi");
const QString AudioCommand = QStringLiteral("--export-audio");

constexpr int MostTicksPerFrame = 255;
constexpr int SmpteTicks = 40; // the ticks list's choice for frame timing

// A whole number, or nothing.
std::optional<long> Number(const QString& text)
{
    bool ok = false;
    const long value = text.trimmed().toLong(&ok);
    return ok ? std::optional<long>(value) : std::nullopt;
}

// An option's value, after "=" or as the next argument.
struct OptionValue {
    QString Name;
    QString Value;
    bool HasValue = false;
};

bool TakesValue(const QString& name)
{
    static const QStringList valued = {
        QStringLiteral("--ticks"),      QStringLiteral("--smpte"),
        QStringLiteral("--tempo"),      QStringLiteral("--time-signature"),
        QStringLiteral("--instrument"), QStringLiteral("--channel"),
        QStringLiteral("--pan")};
    return valued.contains(name);
}

QString RangeError(const QString& option, const QString& value, const QString& range)
{
    return QStringLiteral("%1: \"%2\" is not %3").arg(option, value, range);
}

// The timing options as they are read: applied once every option is.
struct TimingChoice {
    std::optional<int> Ticks;
    bool Chosen = false;
};

// Option `i` of `options` with its value, after "=" or as the next argument
// (then `i` moves on to it); false with `error` set when it is unknown or its
// value is missing. --sustain takes no value.
bool ReadOption(const QStringList& options, qsizetype& i, OptionValue& option, QString& error)
{
    option.Name = options[i];
    const qsizetype equals = option.Name.indexOf(u'=');
    if (equals > 0) {
        option.Value = option.Name.mid(equals + 1);
        option.Name = option.Name.left(equals);
        option.HasValue = true;
    }
    if (option.Name == QLatin1String("--sustain") && !option.HasValue)
        return true;
    if (!TakesValue(option.Name)) {
        error = QStringLiteral("unknown option %1 (see --help)").arg(options[i]);
        return false;
    }
    if (!option.HasValue) {
        if (i + 1 >= options.size()) {
            error = QStringLiteral("%1 needs a value").arg(option.Name);
            return false;
        }
        option.Value = options[++i];
        option.HasValue = true;
    }
    return true;
}

// --ticks, --smpte and --tempo, taken as the window takes its boxes only when
// it keeps the value.
bool ApplyTiming(const OptionValue& option, MidiExportSettings& settings, TimingChoice& timing,
                 QString& error)
{
    const QString& name = option.Name;
    const QString& text = option.Value;
    const std::optional<long> value = Number(text);
    if (name == QLatin1String("--ticks")) {
        if (!value || MidiExportValues::TypedTicks(text) != *value ||
            MidiExportValues::TicksOnLeaving(static_cast<int>(*value)) != *value) {
            error = RangeError(name, text, QStringLiteral("a whole number from 1 to 32767"));
            return false;
        }
        timing.Ticks = static_cast<int>(*value);
    } else if (name == QLatin1String("--smpte")) {
        if (!value || (*value != 24 && *value != 25 && *value != 29 && *value != 30)) {
            error = RangeError(name, text, QStringLiteral("24, 25, 29 or 30"));
            return false;
        }
        settings.FramesPerSecond = static_cast<int>(*value);
    } else {
        if (!value || MidiExportValues::TypedTempo(text) != *value) {
            error = RangeError(name, text,
                               QStringLiteral("a whole number of microseconds from 1 to %1")
                                   .arg(MidiExportValues::TooLargeTempo - 1));
            return false;
        }
        settings.Tempo = *value;
    }
    timing.Chosen = true;
    return true;
}

// --time-signature N/D: a numerator the window keeps, a denominator of 4, 8,
// 16 or 32.
bool ApplyTimeSignature(const OptionValue& option, MidiExportSettings& settings, QString& error)
{
    const QString& text = option.Value;
    const QStringList parts = text.split(u'/');
    const std::optional<long> numerator = parts.size() == 2 ? Number(parts[0]) : std::nullopt;
    const std::optional<long> denominator = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
    const bool numeratorKept =
        numerator && MidiExportValues::TypedNumerator(parts[0]) == *numerator &&
        MidiExportValues::NumeratorOnLeaving(static_cast<int>(*numerator)) == *numerator;
    int power = 0;
    if (denominator) {
        for (int p = 2; p <= 5; ++p)
            if (*denominator == (1L << p))
                power = p;
    }
    if (!numeratorKept || power == 0) {
        error = RangeError(option.Name, text,
                           QStringLiteral("N/D with N from 1 to 32 and D 4, 8, 16 or 32"));
        return false;
    }
    settings.Numerator = static_cast<int>(*numerator);
    settings.DenominatorPower = power;
    return true;
}

// --instrument, --channel (1..16, kept from 0) and --pan: whole numbers in
// their ranges.
bool ApplyNumber(const OptionValue& option, MidiExportSettings& settings, QString& error)
{
    struct Range {
        const char* Name;
        long Low;
        long High;
        int* Target;
        int Offset;
    };
    const Range ranges[] = {{"--instrument", 0, 127, &settings.Instrument, 0},
                            {"--channel", 1, 16, &settings.Channel, -1},
                            {"--pan", 0, 127, &settings.Pan, 0}};
    const std::optional<long> value = Number(option.Value);
    for (const Range& range : ranges) {
        if (option.Name != QLatin1String(range.Name))
            continue;
        if (!value || *value < range.Low || *value > range.High) {
            error = RangeError(
                option.Name, option.Value,
                QStringLiteral("a whole number from %1 to %2").arg(range.Low).arg(range.High));
            return false;
        }
        *range.Target = static_cast<int>(*value) + range.Offset;
    }
    return true;
}

// Choosing any timing value clears "Default timing", as in the window; frame
// timing starts from the ticks list's choice for it, and a frame holds at
// most 255 ticks.
bool ApplyTimingChoice(const TimingChoice& timing, MidiExportSettings& settings, QString& error)
{
    if (timing.Chosen) {
        settings.DefaultTiming = false;
        if (timing.Ticks)
            settings.Ticks = *timing.Ticks;
        else if (settings.FramesPerSecond != 0)
            settings.Ticks = SmpteTicks;
    }
    if (settings.FramesPerSecond != 0 && settings.Ticks > MostTicksPerFrame) {
        error = RangeError(QStringLiteral("--ticks"), QString::number(settings.Ticks),
                           QStringLiteral("a whole number from 1 to 255 with --smpte"));
        return false;
    }
    return true;
}

// One line on standard error; the exit status of a failed export.
int Fail(QTextStream& err, const QString& message)
{
    err << "fingrove: " << message.simplified() << Qt::endl;
    return CommandLineExport::Failed;
}

// What the command line asks for, as given and as absolute paths.
struct ExportRequest {
    bool Audio = false;
    QString InputName;
    QString OutputName;
    QString Input;
    QString Output;
    QStringList Options;
};

// Reads and checks the request before anything is loaded: the input and
// output named, the options, an input that is there, an output folder that
// is, and for sound a SoundFont. False, with `error` saying why, when it
// cannot be done.
bool CheckRequest(const QStringList& arguments, ExportRequest& request, QString& error)
{
    const auto refuse = [&error](const QString& why) {
        error = why;
        return false;
    };
    const QString command = arguments.value(1);
    request.Audio = command == AudioCommand;
    if (arguments.size() < 4 || arguments[2].startsWith(QLatin1String("--")) ||
        arguments[3].startsWith(QLatin1String("--")))
        return refuse(QStringLiteral("%1 needs an input sequence and an output file (see --help)")
                          .arg(command));
    request.InputName = arguments[2];
    request.OutputName = arguments[3];
    request.Input = QFileInfo(arguments[2]).absoluteFilePath();
    request.Output = QFileInfo(arguments[3]).absoluteFilePath();
    request.Options = arguments.mid(4);
    MidiExportSettings check;
    if (!CommandLineExport::ApplyOptions(request.Options, check, error))
        return false;
    if (!QFileInfo(request.Input).isFile())
        return refuse(QStringLiteral("cannot open %1: no such file").arg(request.InputName));
    // The program's own files make their folders; an output named on the
    // command line goes where it was asked or nowhere.
    if (!QFileInfo(request.Output).dir().exists())
        return refuse(QStringLiteral("cannot write %1: the folder %2 does not exist")
                          .arg(request.OutputName,
                               QDir::toNativeSeparators(QFileInfo(request.Output).path())));
    if (request.Audio) {
        const QString soundFont = FluidSynthBackend::DefaultSoundFont();
        if (!QFileInfo(soundFont).isFile())
            return refuse(QStringLiteral("no General MIDI SoundFont: %1 was not found (install "
                                         "fluid-soundfont-gm or set FINGROVE_SOUNDFONT)")
                              .arg(soundFont));
    }
    return true;
}

// The device of an export's sound engine: it never opens, since an export
// writes its notes into the file.
HeadlessDevice SilentSynthesizer()
{
    FluidSynthBackend::Options silent;
    silent.AudioOutput = false;
    silent.LoadInBackground = false;
    return {std::make_unique<FluidSynthBackend>(silent), QtEventPump::QueuedPost(),
            std::make_unique<QtEventPump>()};
}

// The run an export plays in: a run of its own, so that loading (which keeps
// the sequence's strums in SONG.INI) leaves the user's files alone, with the
// strum list it plays from.
struct ExportRun {
    ScratchRun Scratch;
    std::optional<CatalogueStrumHost> Host;
};

// Starts the run with its silent engine, its catalogues and strum list, and
// loads the sequence as File Open does. False, with `error` saying why, when
// any of it cannot be done.
bool SetUpRun(ExportRun& run, const ExportRequest& request, QString& error)
{
    error = run.Scratch.Start(SilentSynthesizer());
    if (!error.isEmpty())
        return false;
    RunContext& context = run.Scratch.Context();
    QuietDialogs& dialogs = run.Scratch.Dialogs;
    context.Run.TaskMode = Task::StandardChords;
    // The stored instruments and volumes, as at start-up.
    MIDIFiler(context.MCI(), context.Settings, true);
    // The catalogues and the strum list without windows: an export plays at
    // the tempo the sequence file keeps.
    const FileError catalogue = run.Scratch.Headless().LoadCatalogue(true);
    if (!catalogue.Ok()) {
        error = catalogue.Description;
        return false;
    }
    run.Scratch.Headless().StartStrums(run.Host.emplace(context));
    SequenceSaverClass saver(context, context.Run, context.Texts, dialogs, context.Folder,
                             context.Board(), context.MCI());
    if (saver.Retrieve(request.Input))
        return true;
    error = QStringLiteral("cannot read %1: %2")
                .arg(request.InputName, dialogs.Error().isEmpty()
                                            ? QStringLiteral("not a chord-sequence file")
                                            : dialogs.Error());
    return false;
}

// Builds the file and writes it. False, with `error` saying why, when it
// cannot.
bool WriteMidiFile(const ExportRequest& request, MidiExport& exporter,
                   const MidiExportSettings& settings, QString& error)
{
    FileError written;
    if (exporter.Save(request.Output, settings, &written))
        return true;
    error = written.Description;
    return false;
}

// Builds the file and renders it to sound, the accompaniment beside the
// guitar when the sequence has it on, as the sequencer plays it: a backing
// track. False, with `error` saying why, when it cannot.
bool RenderAudio(const ExportRequest& request, RunContext& context, MidiExport& exporter,
                 const MidiExportSettings& settings, QTextStream& err, bool showProgress,
                 QString& error)
{
    if (!exporter.Build(settings, &error)) {
        error = QStringLiteral("cannot export %1: %2").arg(request.InputName, error);
        return false;
    }
    if (context.MCI().Jazz.JazzSequence && !exporter.AppendAccompaniment(context.ScalePlayer())) {
        error = QStringLiteral("cannot export %1: a note of the accompaniment cannot be stored")
                    .arg(request.InputName);
        return false;
    }
    AudioRender render;
    int shown = -1;
    if (showProgress) {
        render.Progress = [&err, &shown](double done) {
            const int percent = static_cast<int>(std::floor(done * 100.0));
            if (percent == shown)
                return;
            shown = percent;
            err << "\rRendering: " << percent << "%" << Qt::flush;
        };
    }
    const bool rendered = render.Render(exporter.Writer().ToBytes(), request.Output);
    if (shown >= 0)
        err << Qt::endl;
    error = render.Error();
    return rendered;
}

} // namespace

bool CommandLineExport::Requested(int argc, char** argv)
{
    if (argc < 2)
        return false;
    return std::strcmp(argv[1], "--export-midi") == 0 ||
           std::strcmp(argv[1], "--export-audio") == 0 || HelpRequested(argc, argv);
}

bool CommandLineExport::HelpRequested(int argc, char** argv)
{
    return argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

QString CommandLineExport::Usage()
{
    return QStringLiteral(
        "\nExporting a chord sequence without opening a window:\n"
        "  fingrove --export-midi IN.fgs OUT.mid [options]   a Standard MIDI File\n"
        "  fingrove --export-audio IN.fgs OUT.wav [options]  44.1 kHz 16-bit stereo sound\n"
        "                                                    of the guitar and, when the\n"
        "                                                    sequence has it on, the\n"
        "                                                    accompaniment (built-in\n"
        "                                                    synthesizer, no sound card)\n"
        "The defaults are the export window's: 500 ticks a quarter note at the\n"
        "sequence's tempo, 4/4, the guitar instrument of the MIDI setup, channel 13,\n"
        "centre pan, the whole sequence.\n"
        "Options:\n"
        "  --ticks N            ticks per quarter note (1..32767), or per frame with\n"
        "                       --smpte (1..255)\n"
        "  --smpte FPS          SMPTE timing at 24, 25, 29 (30 drop-frame) or 30 frames\n"
        "  --tempo US           microseconds per quarter note (1..8388607)\n"
        "  --time-signature N/D N from 1 to 32, D one of 4, 8, 16, 32\n"
        "  --instrument P       General MIDI program 0..127\n"
        "  --channel C          1..16\n"
        "  --pan P              0..127, 64 the centre\n"
        "  --sustain            a closing bar in which the last strings ring on\n"
        "Exit status: 0 when the file was written, 2 when it was not (the reason is\n"
        "printed on one line).\n");
}

bool CommandLineExport::ApplyOptions(const QStringList& options, MidiExportSettings& settings,
                                     QString& error)
{
    TimingChoice timing;
    for (qsizetype i = 0; i < options.size(); ++i) {
        OptionValue option;
        if (!ReadOption(options, i, option, error))
            return false;
        const QString& name = option.Name;
        bool applied = true;
        if (!option.HasValue)
            settings.SustainLastBar = true;
        else if (name == QLatin1String("--ticks") || name == QLatin1String("--smpte") ||
                 name == QLatin1String("--tempo"))
            applied = ApplyTiming(option, settings, timing, error);
        else if (name == QLatin1String("--time-signature"))
            applied = ApplyTimeSignature(option, settings, error);
        else
            applied = ApplyNumber(option, settings, error);
        if (!applied)
            return false;
    }
    return ApplyTimingChoice(timing, settings, error);
}

int CommandLineExport::Run(const QStringList& arguments, QTextStream& err, bool showProgress)
{
    ExportRequest request;
    QString error;
    if (!CheckRequest(arguments, request, error))
        return Fail(err, error);
    ExportRun run;
    if (!SetUpRun(run, request, error))
        return Fail(err, error);

    RunContext& context = run.Scratch.Context();
    StrumPlayer player(context, context.Run, context.MCI(), context.ScalePlayer());
    MidiExport exporter(context, context.MCI(), player, AboutForm::CopyrightLine());
    MidiExportSettings settings = exporter.InitialSettings();
    if (!ApplyOptions(request.Options, settings, error))
        return Fail(err, error);
    settings.InstrumentName =
        InstrumentListClass::GetInstrumentName(context.Folder, settings.Instrument).trimmed();

    const bool exported =
        request.Audio ? RenderAudio(request, context, exporter, settings, err, showProgress, error)
                      : WriteMidiFile(request, exporter, settings, error);
    return exported ? Done : Fail(err, error);
}

} // namespace fingrove
