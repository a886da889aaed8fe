// Writes the chord sequences that come with the program into data/Sequences,
// each built in a fresh run with the program's own models and saved as the
// program saves a sequence:
//   fingrove_write_sequences [SHIPPED_DATA_DIR [OUTPUT_DIR]]
// The shipped data folder must hold the compiled chord book (the build's does).

#include "RefusingDialogs.h"
#include "SequenceBuilder.h"
#include "ShippedSequences.h"
#include "StrumListHost.h"
#include "run/HeadlessRun.h"
#include "sound/QtEventPump.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

using namespace fingrove;

namespace {

// Builds and saves one plan in a run of its own: its own scratch user folder
// (SONG.INI goes there) and settings, the shipped data beneath.
QString WriteSequence(const SequencePlan& plan, const QString& shipped, const QString& out)
{
    QTemporaryDir user;
    QTemporaryDir config;
    if (!user.isValid() || !config.isValid())
        return QStringLiteral("no scratch folder can be made");
    RefusingDialogs dialogs;
    HeadlessDevice device = HeadlessDevice::Silent();
    device.Waits = std::make_unique<QtEventPump>();
    HeadlessRun run(ProgramFolder(shipped, user.path()),
                    SettingsStore(config.filePath(QStringLiteral("fingrove.ini"))), dialogs,
                    std::move(device));
    RunContext& c = run.Context;
    if (!c.TextsError().isEmpty())
        return c.TextsError();
    const FileError catalogue = run.LoadCatalogue(false);
    if (!catalogue.Ok())
        return QStringLiteral("the chord catalogue cannot be read: %1").arg(catalogue.Description);

    // Start-up: the strum list is filled and its first strum chosen.
    StrumListHost strums(c);
    run.StartStrums(strums);

    SequenceBuilder builder(c, strums);
    QString problem = builder.Build(plan);
    if (problem.isEmpty())
        problem = builder.Save(QDir(out).filePath(plan.FileName));
    if (problem.isEmpty() && !dialogs.Asked.isEmpty())
        problem = QStringLiteral("the program asked: %1").arg(dialogs.Asked.join(u'\n'));
    return problem;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString shipped = args.size() > 1 ? args[1] : QStringLiteral(FINGROVE_BUILD_DATA);
    const QString out = args.size() > 2 ? args[2] : QStringLiteral(FINGROVE_SEQUENCES_OUT);
    QTextStream err(stderr);
    QTextStream report(stdout);
    if (!QDir().mkpath(out)) {
        err << "write-sequences: cannot make " << out << Qt::endl;
        return 1;
    }
    int failed = 0;
    for (const SequencePlan& plan : ShippedSequences()) {
        const QString problem = WriteSequence(plan, shipped, out);
        if (problem.isEmpty()) {
            report << "wrote " << QDir(out).filePath(plan.FileName) << Qt::endl;
        } else {
            err << "write-sequences: " << plan.FileName << ": " << problem << Qt::endl;
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
