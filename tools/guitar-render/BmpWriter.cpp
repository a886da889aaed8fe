/*
 * Encodes an image as an uncompressed 24-bit bitmap and saves it. Encode builds the 14-byte file
 * header and the 40-byte info header with the little-endian helpers below, then appends pixel rows
 * bottom-up as blue, green, red triples, each row padded. Write hands that buffer to a QSaveFile,
 * so the file at the path is replaced only when commit succeeds.
 */
#include "BmpWriter.h"

#include <QSaveFile>
#include <QtEndian>

namespace fingrove {

namespace {

void Put16(QByteArray& out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray BmpWriter::Encode(const QImage& source)
{
    // Converting to RGB32 lets every scan line be read as QRgb words, whatever the source format
    // was.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
    const quint32 headerBytes = 14 + 40;
    constexpr quint32 PixelsPerMetre = 3780; // 96 dots an inch

    QByteArray out;
    out.reserve(int(headerBytes + pixelBytes));
    out.append("BM", 2);
    Put32(out, headerBytes + pixelBytes);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, quint32(width));
    Put32(out, quint32(height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // no compression
    Put32(out, pixelBytes);
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        // Appends the padding counted into rowBytes, zero to three bytes per row.
        out.append(rowBytes - width * 3, '\0');
    }
    return out;
}

bool BmpWriter::Write(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Encode(image));
    return file.commit();
}

} // namespace fingrove
