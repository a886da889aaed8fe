/*
 * Starts the built program as a child process whose configuration and data folders point into
 * `home`, with every display variable removed. It waits up to three minutes (180000 ms) for the
 * program to finish, then returns its exit code and everything it printed.
 */
#include "core/commandline/ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace fingrove::test {

Outcome RunProgram(const TempDir& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.Path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.Path(QStringLiteral("data")));
    env.insert(QStringLiteral("FINGROVE_DATA"), QStringLiteral(FINGROVE_BUILD_DATA));
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(display));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.Path());
    program.start(QStringLiteral(FINGROVE_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(180000));
    Outcome outcome;
    // An abnormal exit, such as a crash or a kill, becomes -1, because Qt's exitCode is only
    // meaningful after a normal exit.
    outcome.Exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    outcome.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.Err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}

} // namespace fingrove::test
