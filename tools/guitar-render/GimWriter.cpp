/*
 * Serialises a layout into the description file. It writes sections in a fixed order, each a
 * bracketed header followed by name=value lines of whole twips, and joins them with CR LF plus a
 * final CR LF. Write saves the text through QSaveFile, so the file at path is replaced only if
 * commit succeeds.
 */
#include "GimWriter.h"

#include <QSaveFile>

namespace fingrove {

QString GimWriter::Text(const GuitarLayout& layout)
{
    QStringList lines;
    const auto key = [&lines](const QString& name, int value) {
        lines.append(QStringLiteral("%1=%2").arg(name).arg(value));
    };
    lines.append(QStringLiteral("[Mirror]"));
    key(QStringLiteral("Adjust"), layout.MirrorAdjust());
    lines.append(QStringLiteral("[Scale]"));
    key(QStringLiteral("Factor"), layout.ScaleFactor());
    lines.append(QStringLiteral("[Pegs]"));
    for (int i = 0; i < 6; ++i)
        key(QStringLiteral("%1X").arg(i), layout.PegXTwips(i));
    for (int i = 0; i < 6; ++i)
        key(QStringLiteral("%1Y").arg(i), layout.PegYTwips(i));
    lines.append(QStringLiteral("[Coords]"));
    for (int k = 1; k <= 6; ++k)
        key(QString::number(k), layout.Coords(k));
    lines.append(QStringLiteral("[Nut]"));
    // Repeats key 1 of the [Coords] section.
    key(QStringLiteral("Position"), layout.Coords(1));
    lines.append(QStringLiteral("[Frets]"));
    key(QStringLiteral("Number"), layout.MarkedFrets());
    for (int k = 1; k <= layout.MarkedFrets(); ++k)
        key(QString::number(k), layout.FretTwips(k));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool GimWriter::Write(const GuitarLayout& layout, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Names, digits and minus signs all fit in Latin-1.
    file.write(Text(layout).toLatin1());
    return file.commit();
}

} // namespace fingrove
