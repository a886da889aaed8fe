#pragma once

#include <QByteArray>
#include <QString>

namespace fingrove {

// Writes a whole file atomically: the bytes go to a temporary file beside it,
// which is renamed over the file only when all of them were written, so a
// crash or a full disk leaves any old file as it was. The folder is made when
// missing. On failure `reason` (when given) says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The same for a text, written as UTF-8.
bool WriteTextFileAtomically(const QString& path, const QString& text);

} // namespace fingrove
