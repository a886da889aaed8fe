#pragma once

#include <QString>

namespace fingrove {

// Why no file can be written in `folder` (which is made when missing), or an
// empty text when one can. A scratch file is made and removed to find out.
QString FolderWriteProblem(const QString& folder);

} // namespace fingrove
