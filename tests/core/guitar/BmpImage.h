/*
 * Loads a bitmap file whole into memory and accepts only the uncompressed 24-bit layout. Pixel
 * brightness is then read straight from the stored bytes. Any file it cannot use leaves width and
 * height at zero, so IsValid is false and Luma returns 0 everywhere.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cmath>

namespace fingrove::test {

// Just enough of the Windows bitmap format to look at the shipped guitar
// pictures without Qt Gui: uncompressed 24-bit, bottom-up or top-down rows.
class BmpImage {
public:
    explicit BmpImage(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_bytes = file.readAll();
        if (m_bytes.size() < 54 || !m_bytes.startsWith("BM"))
            return;
        const quint32 offset = U32(10);
        const qint32 width = qint32(U32(18));
        const qint32 height = qint32(U32(22));
        // The header fields at 28 and 30 are bits per pixel and compression. A negative height
        // marks rows stored top-down.
        if (U16(28) != 24 || U32(30) != 0 || width <= 0 || height == 0)
            return;
        m_width = width;
        m_height = std::abs(height);
        m_topDown = height < 0;
        m_offset = offset;
        // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, which
        // rounds up to 16.
        m_rowBytes = (m_width * 3 + 3) & ~3;
        // If the pixel rows would run past the end of the file, the size is reset to zero.
        // Contains then rejects every pixel, so Luma stays inside the buffer.
        if (qint64(m_offset) + qint64(m_rowBytes) * m_height > m_bytes.size())
            m_width = m_height = 0;
    }

    bool IsValid() const { return m_width > 0 && m_height > 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Brightness of a pixel, 0..255; 0 outside the picture.
    double Luma(int x, int y) const
    {
        if (!Contains(x, y))
            return 0.0;
        const int row = m_topDown ? y : m_height - 1 - y;
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + m_offset +
                        qint64(row) * m_rowBytes + qint64(x) * 3;
        // Bytes are stored blue, green, red. The three weights sum to 1, so white gives 255.
        return 0.114 * p[0] + 0.587 * p[1] + 0.299 * p[2];
    }

private:
    quint32 U32(int at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    quint16 U16(int at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }

    QByteArray m_bytes;
    int m_width = 0;
    int m_height = 0;
    bool m_topDown = false;
    quint32 m_offset = 0;
    int m_rowBytes = 0;
};

} // namespace fingrove::test
