#pragma once

#include <QImage>
#include <QString>

namespace fingrove {

// Writes an image as an uncompressed 24-bit Windows bitmap, bottom row first.
class BmpWriter {
public:
    static QByteArray Encode(const QImage& image);
    static bool Write(const QImage& image, const QString& path);
};

} // namespace fingrove
