#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace fingrove {

// Writes a whole file atomically: the bytes go to a temporary file beside it,
// which is renamed over the file only when all of them were written, so a
// crash or a full disk leaves any old file as it was. The folder is made when
// missing. On failure `reason` (when given) says why.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The same for a text, written as UTF-8.
bool WriteTextFileAtomically(const QString& path, const QString& text);

// Ends the writing of a QSaveFile: what is still buffered is written out and
// the file put in place only when every byte reached the disk. (QSaveFile's own
// commit() does not notice a buffer that could be written only in part, as on
// a full disk, and would put a cut file in place of the old one.) On failure
// the temporary file is removed and `reason` says why.
bool CommitWhole(QSaveFile& file, QString* reason = nullptr);

} // namespace fingrove
