/*
 * Handles the --print-pdf command. The words after the command are parsed into a PrintRequest, the
 * input and the output's folder are checked, and a scratch run with a silent device starts the
 * program's real windows. Then either the sequence opened at start-up is shown in the sequencer
 * tab, or a chord is picked on the Standard chords page through the root button and the Chord
 * menu. The printing window draws into a PDF writer over a QSaveFile, which is committed only
 * after printing succeeds. Every failure returns Failed with one line on the error stream.
 */
#include "app/CommandLinePrint.h"

#include "app/Executives.h"
#include "app/RunWindows.h"
#include "guitar/FingeringNamer.h"
#include "guitar/Fretboard.h"
#include "guitar/ShapeLister.h"
#include "program/QuietDialogs.h"
#include "run/RunContext.h"
#include "run/ScratchRun.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/QtEventPump.h"
#include "util/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTabBar>
#include <QTextStream>
#include <cstring>

namespace fingrove {

namespace {

const QString PrintCommand = QStringLiteral("--print-pdf");
// The index of the sequencer in the task tabs; ShowChart selects it so the sequencer shows the
// loaded chart.
constexpr int SequencerTab = 4;

// What the command line asks for.
struct PrintRequest {
    // After a successful Parse exactly one of Sequence and Root is set, and Output always is.
    QString Sequence; // a sequence chart, or
    QString Root;     // a chord page
    QString Type;
    int Capo = 0;
    bool LeftHanded = false;
    QString Output;
};

// Walks the words once, consuming option values in place and collecting the rest as plain words. A
// chord page needs one plain word (the output), a chart needs two (input, then output). For
// example "song.fgs out.pdf" sets Sequence and Output, while "--chord C maj out.pdf" sets Root C,
// Type maj and Output.
bool Parse(const QStringList& words, PrintRequest& request, QString& error)
{
    QStringList plain;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("--chord")) {
            // Fewer than two words after --chord is refused: with "--chord C" and nothing more, i
            // + 2 equals the size.
            if (i + 2 >= words.size()) {
                error = QStringLiteral("--chord needs a root and a chord type, e.g. --chord C maj");
                return false;
            }
            request.Root = words[++i];
            request.Type = words[++i];
        } else if (word == QLatin1String("--capo")) {
            bool ok = false;
            // A missing value leaves ok false, so "--capo" at the end is refused like "--capo x"
            // or a fret above HighestCapo.
            request.Capo = i + 1 < words.size() ? words[++i].toInt(&ok) : -1;
            if (!ok || request.Capo < 0 || request.Capo > FingeringNamer::HighestCapo) {
                error = QStringLiteral("--capo takes a fret from 0 to %1")
                            .arg(FingeringNamer::HighestCapo);
                return false;
            }
        } else if (word == QLatin1String("--left-handed")) {
            request.LeftHanded = true;
        } else if (word.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1 (see --help)").arg(word);
            return false;
        } else {
            plain << word;
        }
    }
    // A later --chord replaces the root and type of an earlier one.
    const bool chord = !request.Root.isEmpty();
    if (plain.size() != (chord ? 1 : 2)) {
        error = QStringLiteral("%1 needs an input sequence and an output file, or --chord ROOT "
                               "TYPE and an output file (see --help)")
                    .arg(PrintCommand);
        return false;
    }
    // Capo and left-handedness only shape the chord page, so they are refused with a chart rather
    // than ignored.
    if (!chord && (request.Capo != 0 || request.LeftHanded)) {
        error = QStringLiteral("--capo and --left-handed go with --chord");
        return false;
    }
    // The output is always the last plain word, made absolute against the current folder.
    request.Output = QFileInfo(plain.last()).absoluteFilePath();
    if (!chord)
        request.Sequence = QFileInfo(plain.first()).absoluteFilePath();
    return true;
}

// A sheet of the locale's paper with a margin all round, in the screen's
// units so that the page's fonts and lines keep their screen sizes.
void SetUpSheet(QPdfWriter& writer, const QString& title)
{
    // Letter paper for the US customary measurement system or for Canada, A4 everywhere else.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ||
                        QLocale::system().territory() == QLocale::Canada;
    writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    writer.setResolution(96);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Fingrove"));
}

// The chart of the loaded sequence in the sequencer; why not, or an empty text.
QString ShowChart(RunContext& context, RunWindows& windows, const PrintRequest& request,
                  const QuietDialogs& dialogs, QString& title)
{
    // Opened as File - Open opens it; the sequencer then shows it.
    if (!dialogs.Error().isEmpty() || context.Sequence().Last <= 0)
        return QStringLiteral("cannot read %1: %2")
            .arg(request.Sequence, dialogs.Error().isEmpty()
                                       ? QStringLiteral("not a chord-sequence file with cells")
                                       : dialogs.Error());
    // Switching to the sequencer tab makes the sequencer show the chart; ChartShown then tells
    // whether it did.
    windows.Window.TaskTabs()->setCurrentIndex(SequencerTab);
    if (!windows.Printing.ChartShown())
        return QStringLiteral("the sequencer would not open %1").arg(request.Sequence);
    // The song's name becomes the PDF's title.
    title = context.Sequence().SongName;
    return {};
}

// The chord of the request on the Standard chords page, chosen as the user
// picks it; why not, or an empty text.
QString ShowChord(RunContext& context, RunWindows& windows, const PrintRequest& request,
                  QString& title)
{
    // RootByName gives 0 for an unknown name, so roots count from 1; PressRoot takes the button
    // index, hence root - 1 below.
    const int root = ShapeLister::RootByName(context.Texts, request.Root);
    if (root == 0)
        return QStringLiteral("\"%1\" is not a note name").arg(request.Root);
    const int type = ShapeLister::TypeByName(context.Filer, request.Type);
    if (type < 0)
        return QStringLiteral("\"%1\" is not a chord type of the catalogue").arg(request.Type);
    // The capo is set before the chord is picked: the fret is stored and the tuning window's
    // executive runs the MoveCapo command.
    if (request.Capo > 0) {
        context.Board().CapoFretPosition = static_cast<int16_t>(request.Capo);
        context.Run.CommandCode = Command::MoveCapo;
        windows.Tuning.Executive();
    }
    // The root button, then the Chord menu's entry, as the user picks them.
    windows.Window.PressRoot(root - 1);
    windows.Events.ChooseChordType(type);
    // For example "C" and "maj" give the title "C maj".
    title = request.Root + u' ' + request.Type;
    return {};
}

} // namespace

bool CommandLinePrint::Requested(int argc, char** argv)
{
    // Only the first argument is checked, so the command must come directly after the program's
    // name.
    return argc >= 2 && std::strcmp(argv[1], "--print-pdf") == 0;
}

QString CommandLinePrint::Usage()
{
    return QStringLiteral(
        "\nPrinting to a PDF without opening a window:\n"
        "  fingrove --print-pdf IN.fgs OUT.pdf             the chart of a chord sequence\n"
        "  fingrove --print-pdf --chord ROOT TYPE [--capo N] [--left-handed] OUT.pdf\n"
        "                                                  the chord page of a chord\n"
        "                                                  (ROOT \"C\", \"F#\" or \"Bb\", TYPE\n"
        "                                                  \"maj\", \"m7\"...)\n");
}

int CommandLinePrint::Run(const QStringList& arguments, QTextStream& err)
{
    // simplified() folds any line breaks in a message into spaces, keeping each failure on one
    // line.
    const auto fail = [&err](const QString& message) {
        err << "fingrove: " << message.simplified() << Qt::endl;
        return Failed;
    };
    PrintRequest request;
    QString error;
    // mid(2) drops the program's name and the command itself.
    if (!Parse(arguments.mid(2), request, error))
        return fail(error);
    if (!request.Sequence.isEmpty() && !QFileInfo(request.Sequence).isFile())
        return fail(QStringLiteral("cannot open %1: no such file").arg(request.Sequence));
    // The output's folder must already exist; nothing here creates it.
    if (!QFileInfo(request.Output).dir().exists())
        return fail(
            QStringLiteral("cannot write %1: the folder %2 does not exist")
                .arg(request.Output, QDir::toNativeSeparators(QFileInfo(request.Output).path())));

    // A run of its own, so printing changes nothing of the user's.
    ScratchRun run;
    HeadlessDevice device = HeadlessDevice::Silent();
    device.Post = QtEventPump::QueuedPost();
    // --left-handed is written into the scratch run's settings before the run starts.
    const QString notStarted = run.Start(std::move(device), [&request](SettingsStore& settings) {
        if (request.LeftHanded)
            settings.SaveNumber(QStringLiteral("Guitar size"), QStringLiteral("Left handed"), -1);
    });
    if (!notStarted.isEmpty())
        return fail(notStarted);
    RunContext& context = run.Context();
    QuietDialogs& dialogs = run.Dialogs;
    context.Run.FormWidth = 1;
    context.Run.FullFormWidth = 1;

    RunWindows windows(context);
    // Start-up gets the sequence path (empty for a chord page); its read errors land in the quiet
    // dialogs, which ShowChart checks.
    if (!Executives::ShowSplashAndStart(context, windows, request.Sequence))
        return fail(QStringLiteral("cannot start: %1").arg(dialogs.Error()));
    QString title;
    const QString shown = request.Sequence.isEmpty()
                              ? ShowChord(context, windows, request, title)
                              : ShowChart(context, windows, request, dialogs, title);
    if (!shown.isEmpty())
        return fail(shown);

    // Written beside the output and renamed, so a failure leaves no file.
    QSaveFile file(request.Output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(request.Output, file.errorString()));
    {
        // The writer lives in its own block, so it is destroyed and done with the file before the
        // file is committed.
        QPdfWriter writer(&file);
        SetUpSheet(writer, title);
        // Returning here leaves the QSaveFile uncommitted, so its temporary is discarded and no
        // output file appears.
        if (!windows.Printing.PrintChord(writer))
            return fail(QStringLiteral("cannot print to %1").arg(request.Output));
    }
    QString reason;
    if (!CommitWhole(file, &reason))
        return fail(QStringLiteral("cannot write %1: %2").arg(request.Output, reason));
    return Done;
}

} // namespace fingrove
