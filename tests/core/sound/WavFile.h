/*
 * Reads a whole WAV file so tests can check a rendered file's header and samples. Read takes every
 * header field from the fixed offsets of a plain 44-byte header and treats every 16-bit
 * little-endian word after it as a sample. Frames and Peak then work on those samples using
 * Channels.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace fingrove::test {

// A WAV file as a PCM reader sees it: the header's fields, checked against
// each other, and the samples.
struct WavFile {
    bool Riff = false; // "RIFF....WAVEfmt " and a "data" chunk where a plain header has them
    int Format = 0;
    int Channels = 0;
    int SampleRate = 0;
    int ByteRate = 0;
    int BlockAlign = 0;
    int Bits = 0;
    uint32_t RiffSize = 0;
    uint32_t DataSize = 0;
    qint64 FileSize = 0;
    std::vector<int16_t> Samples; // interleaved

    static WavFile Read(const QString& path)
    {
        WavFile wav;
        QFile file(path);
        // A file that will not open leaves every field zero, FileSize included, and Riff false.
        if (!file.open(QIODevice::ReadOnly))
            return wav;
        const QByteArray bytes = file.readAll();
        wav.FileSize = bytes.size();
        // Under 44 bytes the size is kept, but no header field or sample is read.
        if (bytes.size() < 44)
            return wav;
        const auto u32 = [&bytes](int at) {
            return qFromLittleEndian<uint32_t>(bytes.constData() + at);
        };
        const auto u16 = [&bytes](int at) {
            return qFromLittleEndian<uint16_t>(bytes.constData() + at);
        };
        // Riff also needs the fmt chunk size at offset 16 to be exactly 16, so a header with a
        // longer fmt chunk reads as not plain.
        wav.Riff = bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt " && u32(16) == 16 &&
                   bytes.mid(36, 4) == "data";
        wav.RiffSize = u32(4);
        wav.Format = u16(20);
        wav.Channels = u16(22);
        wav.SampleRate = static_cast<int>(u32(24));
        wav.ByteRate = static_cast<int>(u32(28));
        wav.BlockAlign = u16(32);
        wav.Bits = u16(34);
        wav.DataSize = u32(40);
        // Samples start right after the plain header, and an odd trailing byte is dropped.
        for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
            wav.Samples.push_back(qFromLittleEndian<int16_t>(bytes.constData() + at));
        return wav;
    }

    qint64 Frames() const
    {
        // Zero channels give zero frames, and the division drops a partial last frame.
        return Channels > 0 ? static_cast<qint64>(Samples.size()) / Channels : 0;
    }

    // The loudest sample between two frames.
    int Peak(qint64 fromFrame, qint64 toFrame) const
    {
        int peak = 0;
        // Frames are turned into sample indices and the loop stops at the last sample, so a range
        // past the end is cut short and an empty range gives 0.
        for (qint64 i = fromFrame * Channels; i < toFrame * Channels && i < qint64(Samples.size());
             ++i)
            peak = std::max(peak, std::abs(static_cast<int>(Samples[static_cast<size_t>(i)])));
        return peak;
    }
};

} // namespace fingrove::test
