/*
 * Implements a command-line mode that prints chord-book fingerings without a window. Requested
 * spots the "--shapes" flag in the raw arguments, and Main hands the command line to
 * FingeringNamer::RunCommand with Run as the worker. Run parses the options, loads the catalogue,
 * resolves the root and chord type by name, and calls Shapes. Shapes reads the chord file for that
 * root, type and capo, and turns each picture that fits the neck into one line of frets. Run's
 * result is one of Listed, BadArguments or NoCatalogue.
 */
#include "guitar/ShapeLister.h"

#include "guitar/ChordDiagram.h"
#include "guitar/FingeringNamer.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/ProgramFolder.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <cstring>

namespace fingrove {

bool ShapeLister::Requested(int argc, char** argv)
{
    // Index 0 is the program's name, so the scan starts at 1. Only an exact "--shapes" counts.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--shapes") == 0)
            return true;
    }
    return false;
}

void ShapeLister::AddOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("shapes"),
                      QStringLiteral("List the chord-book fingerings for ROOT and TYPE, e.g. "
                                     "--shapes C m7 (with --capo N)."),
                      QString()});
}

int ShapeLister::Main(int argc, char** argv)
{
    return FingeringNamer::RunCommand(argc, argv, &ShapeLister::Run);
}

int ShapeLister::RootByName(const UiTextTable& texts, const QString& name)
{
    const QString wanted = name.trimmed();
    for (int n = 1; n <= 12; ++n) {
        // Either spelling of the note, as the Root menu may show it.
        for (int id : {TextId::NoteName(n), TextId::NoteName(n, TextId::SecondSpelling)}) {
            if (texts.Contains(id) && texts.UiText(id).compare(wanted, Qt::CaseInsensitive) == 0)
                return n;
        }
    }
    return 0;
}

int ShapeLister::TypeByName(const ChordFiler& filer, const QString& name)
{
    const QString wanted = name.trimmed();
    // The first type whose short or long name matches is returned.
    for (int k = 0; k < filer.NumberChordTypes; ++k) {
        if (filer.ShortName(k).compare(wanted, Qt::CaseInsensitive) == 0 ||
            filer.LongName(k).compare(wanted, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

QStringList ShapeLister::Shapes(ChordFiler& filer, ChordObject& chord, const QString& shippedDir,
                                int root, int type, int capo, QString* error)
{
    const ProgramFolder folder(shippedDir, shippedDir);
    // The selection, root and subscript pick which chord file GetChordFile reads.
    chord.SetSelection(0);
    chord.SetRoot(root);
    chord.Subscript = static_cast<int16_t>(type);
    const FileError read = filer.GetChordFile(folder, chord, capo);
    if (!read.Ok()) {
        if (error)
            *error = read.Description;
        return {};
    }
    QStringList lines;
    for (int picture = 1; picture <= ChordFiler::ChordPictures; ++picture) {
        filer.GetChord(picture, chord, capo);
        int min = 0;
        int minPlus = 0;
        int max = 0;
        ChordDiagram::FindMinFret(chord, capo, min, minPlus, max);
        // Pictures that would need a fret below the capo or beyond the neck's last fret are left
        // out.
        if (min < capo || max > Neck::MaxFrets)
            continue;
        QStringList fields;
        bool twoDigits = false;
        for (int s = 1; s <= Neck::Strings; ++s) {
            const bool muted = chord.Mute(s) == StringState::Muted;
            fields.append(muted ? QStringLiteral("x") : QString::number(chord.Fret(s)));
            twoDigits = twoDigits || (!muted && chord.Fret(s) > 9);
        }
        // Frets are run together unless an unmuted fret exceeds 9. For example, 8,10,10,9,8,8 has
        // 10, so commas separate the frets.
        lines.append(fields.join(twoDigits ? QStringLiteral(",") : QString()));
    }
    return lines;
}

int ShapeLister::Run(const QStringList& arguments, const QString& shippedDir, QTextStream& out,
                     QTextStream& err)
{
    // Every argument problem is reported on `err` and ends with BadArguments.
    const auto usage = [&err](const QString& problem) {
        err << "fingrove: " << problem << Qt::endl;
        return BadArguments;
    };
    QCommandLineParser parser;
    FingeringNamer::AddOptions(parser);
    AddOptions(parser);
    // QCommandLineParser treats the first entry as the program's name, so one is put in front of
    // the arguments.
    if (!parser.parse(QStringList{QStringLiteral("fingrove")} + arguments))
        return usage(parser.errorText());
    const QStringList words = parser.positionalArguments();
    if (words.size() < 2)
        return usage(QStringLiteral("--shapes needs a root and a chord type, e.g. --shapes C m7"));
    bool capoOk = false;
    const int capo = parser.value(QStringLiteral("capo")).toInt(&capoOk);
    if (!capoOk || capo < 0 || capo > FingeringNamer::HighestCapo)
        return usage(
            QStringLiteral("--capo takes a fret from 0 to %1").arg(FingeringNamer::HighestCapo));

    UiTextTable texts;
    ChordFiler filer(texts);
    if (!FingeringNamer::LoadCatalogue(shippedDir, texts, filer, err))
        return NoCatalogue;
    const int root = RootByName(texts, words.first());
    if (root == 0)
        return usage(QStringLiteral("\"%1\" is not a note name").arg(words.first()));
    // All words after the root form the type name, so a long name made of several words still
    // matches.
    const QString typeName = words.mid(1).join(u' ');
    const int type = TypeByName(filer, typeName);
    if (type < 0)
        return usage(QStringLiteral("\"%1\" is not a chord type of the catalogue").arg(typeName));

    const Task taskMode = Task::StandardChords;
    ChordObject chord(filer, texts, taskMode);
    QString problem;
    const QStringList lines = Shapes(filer, chord, shippedDir, root, type, capo, &problem);
    // An error from Shapes means the chord file could not be read, and it is reported as
    // NoCatalogue.
    if (!problem.isEmpty()) {
        err << "fingrove: " << problem << Qt::endl;
        return NoCatalogue;
    }
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return Listed;
}

} // namespace fingrove
