#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fingrove::fuzz {

// What every harness shares: the Qt application, the shipped data folder of
// the build and a scratch folder for files a reader takes by name.

// Makes the core application once (readers use Qt's file and text classes).
void StartQt(int* argc, char*** argv);

// The build's data folder (Chords.INI, uitext.tsv, the chord book ...).
QString ShippedData();

// A path in a scratch folder made for this process and removed at exit.
QString ScratchPath(const QString& name);

// Writes the input to `name` in the scratch folder (folders made as needed)
// and returns its path.
QString WriteScratch(const QString& name, const QByteArray& bytes);

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString Text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(Bytes(data, size));
}

} // namespace fingrove::fuzz
