#pragma once

#include "util/AtomicFile.h"

#include <QString>

namespace fingrove {

// A catalogue file read and written one value at a time (Chords.INI, strum
// files, guitar descriptions...). Every call opens, reads or writes, and closes
// the file; a missing file reads as empty.
class ProfileFile {
public:
    explicit ProfileFile(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }

    // The value, or `fallback` when the file, section or key is absent.
    QString Read(const QString& section, const QString& key, const QString& fallback) const;

    // Writes one value, keeping every other line; creates the file when absent.
    // The file is replaced atomically. Returns false when it cannot be written.
    bool Write(const QString& section, const QString& key, const QString& value) const;

private:
    QString m_path;
};

// Reads a whole text file as UTF-8 (empty when missing or unreadable).
QString ReadTextFile(const QString& path);

} // namespace fingrove
