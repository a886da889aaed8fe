#include "app/CommandLineExport.h"

#include "app/AboutForm.h"
#include "app/ScratchRun.h"
#include "program/QuietDialogs.h"
#include "program/TempoScale.h"
#include "run/CatalogueStrumHost.h"
#include "run/RunContext.h"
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
#include "theory/SystemLists.h"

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
    std::optional<int> ticks;
    bool timingChosen = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        OptionValue option;
        option.Name = options[i];
        const qsizetype equals = option.Name.indexOf(u'=');
        if (equals > 0) {
            option.Value = option.Name.mid(equals + 1);
            option.Name = option.Name.left(equals);
            option.HasValue = true;
        }
        if (option.Name == QLatin1String("--sustain") && !option.HasValue) {
            settings.SustainLastBar = true;
            continue;
        }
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
        }
        const QString& name = option.Name;
        const QString& text = option.Value;
        const std::optional<long> value = Number(text);

        if (name == QLatin1String("--ticks")) {
            // Taken as the window takes the box only when it keeps the value.
            if (!value || MidiExportValues::TypedTicks(text) != *value ||
                MidiExportValues::TicksOnLeaving(static_cast<int>(*value)) != *value) {
                error = RangeError(name, text, QStringLiteral("a whole number from 1 to 32767"));
                return false;
            }
            ticks = static_cast<int>(*value);
            timingChosen = true;
        } else if (name == QLatin1String("--smpte")) {
            if (!value || (*value != 24 && *value != 25 && *value != 29 && *value != 30)) {
                error = RangeError(name, text, QStringLiteral("24, 25, 29 or 30"));
                return false;
            }
            settings.FramesPerSecond = static_cast<int>(*value);
            timingChosen = true;
        } else if (name == QLatin1String("--tempo")) {
            if (!value || MidiExportValues::TypedTempo(text) != *value) {
                error = RangeError(name, text,
                                   QStringLiteral("a whole number of microseconds from 1 to %1")
                                       .arg(MidiExportValues::TooLargeTempo - 1));
                return false;
            }
            settings.Tempo = *value;
            timingChosen = true;
        } else if (name == QLatin1String("--time-signature")) {
            const QStringList parts = text.split(u'/');
            const std::optional<long> numerator =
                parts.size() == 2 ? Number(parts[0]) : std::nullopt;
            const std::optional<long> denominator =
                parts.size() == 2 ? Number(parts[1]) : std::nullopt;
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
                error = RangeError(name, text,
                                   QStringLiteral("N/D with N from 1 to 32 and D 4, 8, 16 or 32"));
                return false;
            }
            settings.Numerator = static_cast<int>(*numerator);
            settings.DenominatorPower = power;
        } else {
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
            for (const Range& range : ranges) {
                if (name != QLatin1String(range.Name))
                    continue;
                if (!value || *value < range.Low || *value > range.High) {
                    error = RangeError(name, text,
                                       QStringLiteral("a whole number from %1 to %2")
                                           .arg(range.Low)
                                           .arg(range.High));
                    return false;
                }
                *range.Target = static_cast<int>(*value) + range.Offset;
            }
        }
    }

    if (timingChosen) {
        // Choosing any timing value clears "Default timing", as in the window;
        // frame timing starts from the ticks list's choice for it.
        settings.DefaultTiming = false;
        if (ticks)
            settings.Ticks = *ticks;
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

int CommandLineExport::Run(const QStringList& arguments, QTextStream& err, bool showProgress)
{
    const auto fail = [&err](const QString& message) {
        err << "fingrove: " << message.simplified() << Qt::endl;
        return Failed;
    };
    const QString command = arguments.value(1);
    const bool audio = command == AudioCommand;
    if (arguments.size() < 4 || arguments[2].startsWith(QLatin1String("--")) ||
        arguments[3].startsWith(QLatin1String("--")))
        return fail(QStringLiteral("%1 needs an input sequence and an output file (see --help)")
                        .arg(command));
    const QString input = QFileInfo(arguments[2]).absoluteFilePath();
    const QString output = QFileInfo(arguments[3]).absoluteFilePath();
    const QStringList options = arguments.mid(4);
    QString error;
    {
        MidiExportSettings check;
        if (!ApplyOptions(options, check, error))
            return fail(error);
    }
    if (!QFileInfo(input).isFile())
        return fail(QStringLiteral("cannot open %1: no such file").arg(arguments[2]));
    // The program's own files make their folders; an output named on the
    // command line goes where it was asked or nowhere.
    if (!QFileInfo(output).dir().exists())
        return fail(QStringLiteral("cannot write %1: the folder %2 does not exist")
                        .arg(arguments[3], QDir::toNativeSeparators(QFileInfo(output).path())));
    if (audio) {
        const QString soundFont = FluidSynthBackend::DefaultSoundFont();
        if (!QFileInfo(soundFont).isFile())
            return fail(QStringLiteral("no General MIDI SoundFont: %1 was not found (install "
                                       "fluid-soundfont-gm or set FINGROVE_SOUNDFONT)")
                            .arg(soundFont));
    }

    // A run of its own, so that loading (which keeps the sequence's strums in
    // SONG.INI) leaves the user's files alone.
    ScratchRun run;
    const QString notStarted = run.Start();
    if (!notStarted.isEmpty())
        return fail(notStarted);
    RunContext& context = *run.Context;
    QuietDialogs& dialogs = run.Dialogs;
    context.Run.TaskMode = Task::StandardChords;

    // No device is ever opened: an export writes its notes into the file.
    FluidSynthBackend::Options silent;
    silent.AudioOutput = false;
    silent.LoadInBackground = false;
    context.SetMCI(std::make_unique<MCIClass>(
        context.Run, context.Texts, dialogs,
        std::make_unique<MidiOutput>(std::make_unique<FluidSynthBackend>(silent),
                                     QtEventPump::QueuedPost()),
        std::make_unique<QtEventPump>()));
    MCIClass& engine = context.MCI();
    // The stored instruments and volumes, as at start-up.
    MIDIFiler(engine, context.Settings, true);

    const FileError catalogue = SystemLists(context.Folder).FillChordData(context.Filer);
    if (!catalogue.Ok())
        return fail(catalogue.Description);
    SystemLists(context.Folder).AddScales(context.Filer, context.Texts, context.Chord());
    // The strum list and the tempo slider, without windows: an export plays
    // at the tempo the sequence file keeps.
    CatalogueStrumHost host(context);
    host.Install();
    host.SetTempoSlider(TempoScale::StandardPosition);
    context.Strums().Init();
    host.SelectStrum(0);
    context.Sequence().SetPointer(0);

    SequenceSaverClass saver(context, context.Run, context.Texts, dialogs, context.Folder,
                             context.Board(), engine);
    if (!saver.Retrieve(input)) {
        return fail(QStringLiteral("cannot read %1: %2")
                        .arg(arguments[2], dialogs.Error().isEmpty()
                                               ? QStringLiteral("not a chord-sequence file")
                                               : dialogs.Error()));
    }

    StrumPlayer player(context, context.Run, engine, context.ScalePlayer());
    MidiExport exporter(context, engine, player, AboutForm::CopyrightLine());
    MidiExportSettings settings = exporter.InitialSettings();
    if (!ApplyOptions(options, settings, error))
        return fail(error);
    settings.InstrumentName =
        InstrumentListClass::GetInstrumentName(context.Folder, settings.Instrument).trimmed();

    if (!audio) {
        FileError written;
        if (!exporter.Save(output, settings, &written))
            return fail(written.Description);
        return Done;
    }

    if (!exporter.Build(settings, &error))
        return fail(QStringLiteral("cannot export %1: %2").arg(arguments[2], error));
    // A backing track: the accompaniment plays beside the guitar when the
    // sequence has it on, as the sequencer plays it.
    if (engine.Jazz.JazzSequence && !exporter.AppendAccompaniment(context.ScalePlayer()))
        return fail(QStringLiteral("cannot export %1: a note of the accompaniment cannot be "
                                   "stored")
                        .arg(arguments[2]));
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
    const bool rendered = render.Render(exporter.Writer().ToBytes(), output);
    if (shown >= 0)
        err << Qt::endl;
    if (!rendered)
        return fail(render.Error());
    return Done;
}

} // namespace fingrove
