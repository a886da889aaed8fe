/*
 * Runs the naming command without a display. Main makes a core application and hands the arguments
 * to Run. Run parses --name, --capo and --tuning and checks each one, then loads the shipped text
 * table and chord catalogue. It then writes the fingering onto a ChordObject and prints the found
 * chord lines. Each failure prints a reason on the error stream and returns its own exit code,
 * with the arguments checked before the catalogue is read. Requested lets startup spot --name in
 * the raw argv without any application object.
 */
#include "guitar/FingeringNamer.h"

#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"
#include "util/ProgramFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <cstring>

namespace fingrove {

namespace {

QCommandLineOption NameOption()
{
    return {QStringLiteral("name"),
            QStringLiteral("Name the chord of a fingering and quit. FRETS: six frets from the "
                           "low E string to the high E string, x for a muted string, as x32010 "
                           "or 8,10,10,9,8,8."),
            QStringLiteral("FRETS")};
}

QCommandLineOption CapoOption()
{
    return {QStringLiteral("capo"),
            QStringLiteral("With --name: a capo on fret N (0 to 11); the frets count from it."),
            QStringLiteral("N"), QStringLiteral("0")};
}

QCommandLineOption TuningOption()
{
    // The help lists every preset index except Custom, each as its number and name.
    QStringList entries;
    for (int i = 0; i < TuningPresets::Count(); ++i) {
        if (i != TuningPresets::Custom)
            entries.append(QStringLiteral("%1 %2").arg(i).arg(TuningPresets::Name(i)));
    }
    return {QStringLiteral("tuning"),
            QStringLiteral("With --name: the tuning, numbered as in the tuning list: ") +
                entries.join(QStringLiteral(", ")) + u'.',
            QStringLiteral("INDEX"), QStringLiteral("0")};
}

// Blanks around the value are ignored. Text that is not a whole number, including an empty value,
// gives nothing rather than 0.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<FingeringNamer::Frets> FingeringNamer::ParseFrets(const QString& text, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString trimmed = text.trimmed();
    QStringList fields;
    // Any run of blanks or commas separates fields, and SkipEmptyParts drops empty ones, so x32010
    // gives six one-character fields while 8,10,10,9,8,8 splits at the commas.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    if (trimmed.contains(separators)) {
        fields = trimmed.split(separators, Qt::SkipEmptyParts);
    } else {
        // Written together, every field is one character.
        for (QChar c : trimmed)
            fields.append(QString(c));
    }
    // Joined digits cannot express a two-digit fret: 81010988 gives eight fields and fails this
    // count.
    if (fields.size() != Neck::Strings) {
        return fail(QStringLiteral("FRETS needs six fields from the low E string to the high E "
                                   "string, \"%1\" has %2")
                        .arg(trimmed)
                        .arg(fields.size()));
    }
    Frets frets{};
    for (int i = 0; i < Neck::Strings; ++i) {
        const QString& field = fields[i];
        // The guitarist's string number: the low E string is string 6.
        const int userString = Neck::Strings - i;
        // Field 0 is the low E string; x or X marks it muted.
        if (field.compare(QStringLiteral("x"), Qt::CaseInsensitive) == 0) {
            frets[static_cast<size_t>(i)] = Muted;
            continue;
        }
        bool digits = !field.isEmpty();
        for (QChar c : field)
            digits = digits && c >= u'0' && c <= u'9';
        // The digit test and the two-character limit keep out signs, letters and three-digit
        // values before toInt runs; 0 is an open string.
        if (!digits || field.size() > 2) {
            return fail(QStringLiteral("string %1: \"%2\" is neither a fret number nor x")
                            .arg(userString)
                            .arg(field));
        }
        const int fret = field.toInt();
        // Only the neck limit is checked here; the limit with the capo added is checked in Run
        // once the capo is known.
        if (fret > Neck::MaxFrets) {
            return fail(QStringLiteral("string %1: fret %2 is beyond the neck's %3 frets")
                            .arg(userString)
                            .arg(fret)
                            .arg(Neck::MaxFrets));
        }
        frets[static_cast<size_t>(i)] = fret;
    }
    return frets;
}

QStringList FingeringNamer::Name(ChordObject& chord, const Frets& frets,
                                 const TuningPresets::OpenStrings& openStrings, int capo)
{
    // The fingering is written into selection 0 of the working chord.
    chord.SetSelection(0);
    for (int s = 1; s <= Neck::Strings; ++s) {
        const int fret = frets[static_cast<size_t>(s - 1)];
        const int open = openStrings[static_cast<size_t>(s - 1)];
        // A muted string is given the capo fret and the note the open string makes there, so only
        // its mute state sets it apart from an open string.
        if (fret == Muted) {
            chord.SetMute(s, StringState::Muted);
            chord.SetFret(s, capo);
            chord.SetNote(s, open + capo);
        } else {
            chord.SetMute(s, StringState::Sounds);
            chord.SetFret(s, capo + fret);
            // Notes rise one per fret: an open value 5 with capo 2 and fret 3 gives note 10.
            chord.SetNote(s, open + capo + fret);
        }
    }
    QString message;
    int16_t success = 0;
    chord.FindChord(message, success);
    // A zero success gives an empty list, which Run reports as not found.
    return success ? chord.FoundChordLines() : QStringList();
}

bool FingeringNamer::Requested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // argv[0] is skipped. Both --name VALUE and --name=VALUE count.
        if (std::strcmp(argv[i], "--name") == 0 || std::strncmp(argv[i], "--name=", 7) == 0)
            return true;
    }
    return false;
}

void FingeringNamer::AddOptions(QCommandLineParser& parser)
{
    parser.addOption(NameOption());
    parser.addOption(CapoOption());
    parser.addOption(TuningOption());
}

int FingeringNamer::Main(int argc, char** argv)
{
    return RunCommand(argc, argv, &FingeringNamer::Run);
}

int FingeringNamer::RunCommand(int argc, char** argv, Command command)
{
    // The core application must exist before arguments() is read. The program name is removed
    // before the command gets the list.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fingrove"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return command(arguments, ProgramFolder::FromEnvironment().ShippedDir(), out, err);
}

bool FingeringNamer::LoadCatalogue(const QString& shippedDir, UiTextTable& texts, ChordFiler& filer,
                                   QTextStream& err)
{
    // The shipped catalogue only: no user files, no settings.
    const ProgramFolder folder(shippedDir, shippedDir);
    QString problem;
    if (!texts.Load(folder.ReadPath(QStringLiteral("uitext.tsv")), &problem)) {
        err << "fingrove: " << problem << Qt::endl;
        return false;
    }
    // Note names are reset before the catalogue is filled, and a load error with a non-zero number
    // stops here.
    filer.ResetNoteNames();
    const FileError loaded = SystemLists(folder).FillChordData(filer);
    if (loaded.Number != 0) {
        err << "fingrove: " << loaded.Description << Qt::endl;
        return false;
    }
    return true;
}

int FingeringNamer::Run(const QStringList& arguments, const QString& shippedDir, QTextStream& out,
                        QTextStream& err)
{
    const auto usage = [&err](const QString& problem) {
        err << "fingrove: " << problem << Qt::endl;
        return BadArguments;
    };
    QCommandLineParser parser;
    // A single-dash word such as -name is read as the long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser);
    // parse expects the program name first, so one is put back in front.
    if (!parser.parse(QStringList{QStringLiteral("fingrove")} + arguments))
        return usage(parser.errorText());
    if (!parser.isSet(QStringLiteral("name")))
        return usage(QStringLiteral("--name FRETS is missing"));

    // "--name 8 10 10 9 8 8" arrives as one value and five more words.
    const QString text =
        (QStringList{parser.value(QStringLiteral("name"))} + parser.positionalArguments())
            .join(u' ');
    QString problem;
    const std::optional<Frets> frets = ParseFrets(text, &problem);
    if (!frets)
        return usage(problem);

    const std::optional<int> capo = WholeNumber(parser.value(QStringLiteral("capo")));
    if (!capo || *capo < 0 || *capo > HighestCapo) {
        return usage(QStringLiteral("--capo takes a fret from 0 to %1, not \"%2\"")
                         .arg(HighestCapo)
                         .arg(parser.value(QStringLiteral("capo"))));
    }
    for (int fret : *frets) {
        // Capo and frets are checked together: capo 11 with fret 12 asks for fret 23, which is
        // rejected when it passes Neck::MaxFrets.
        if (fret != Muted && *capo + fret > Neck::MaxFrets) {
            return usage(QStringLiteral("fret %1 behind a capo on fret %2 is beyond the neck's "
                                        "%3 frets")
                             .arg(fret)
                             .arg(*capo)
                             .arg(Neck::MaxFrets));
        }
    }
    const std::optional<int> tuning = WholeNumber(parser.value(QStringLiteral("tuning")));
    const std::optional<TuningPresets::OpenStrings> strings =
        tuning ? TuningPresets::Strings(*tuning) : std::nullopt;
    if (!strings) {
        return usage(QStringLiteral("--tuning takes a preset of the tuning list (0, or 2 to %1), "
                                    "not \"%2\"")
                         .arg(TuningPresets::Count() - 1)
                         .arg(parser.value(QStringLiteral("tuning"))));
    }

    UiTextTable texts;
    ChordFiler filer(texts);
    if (!LoadCatalogue(shippedDir, texts, filer, err))
        return NoCatalogue;
    // The chord works as in the Unknown chords task, whose found-chord lines are the ones printed.
    const Task taskMode = Task::UnknownChords;
    ChordObject chord(filer, texts, taskMode);
    const QStringList lines = Name(chord, *frets, *strings, *capo);
    if (lines.isEmpty()) {
        // No match prints the table's not-found text on standard output rather than the error
        // stream, and exits with NotFound.
        out << texts.UiText(TextId::ChordNotFound) << Qt::endl;
        return NotFound;
    }
    for (const QString& line : lines)
        out << line << '\n';
    // The lines end with a bare newline, so the stream is flushed once at the end.
    out.flush();
    return Found;
}

} // namespace fingrove
