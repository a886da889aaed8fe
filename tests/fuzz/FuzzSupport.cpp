#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fingrove::fuzz {

namespace {

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

void StartQt(int* argc, char*** argv)
{
    // Kept to the very end of the process: libFuzzer leaves through exit(), and
    // an application destroyed there would go before the statics that use Qt.
    static int qtArgc = 1;
    static char* qtArgv[] = {**argv, nullptr};
    (void)argc;
    if (!QCoreApplication::instance()) {
        static QCoreApplication* const app = new QCoreApplication(qtArgc, qtArgv);
        (void)app;
    }
}

QString ShippedData()
{
    return QStringLiteral(FINGROVE_BUILD_DATA);
}

QString ScratchPath(const QString& name)
{
    return Scratch().filePath(name);
}

QString WriteScratch(const QString& name, const QByteArray& bytes)
{
    const QString path = ScratchPath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace fingrove::fuzz
