// The command line's fingering namer (--name FRETS [--capo N] [--tuning I]):
// the input's lines are the arguments.
#include "FuzzSupport.h"
#include "guitar/FingeringNamer.h"

#include <QTextStream>

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::Text(data, size);
    QString problem;
    (void)FingeringNamer::ParseFrets(text, &problem);

    QStringList arguments = text.split(u'\n');
    if (!arguments.contains(QStringLiteral("--name")))
        arguments.prepend(QStringLiteral("--name"));
    QString printed;
    QTextStream out(&printed);
    QTextStream err(&printed);
    const int code = FingeringNamer::Run(arguments, fuzz::ShippedData(), out, err);
    if (code < FingeringNamer::Found || code > FingeringNamer::NoCatalogue)
        __builtin_trap();
    return 0;
}
