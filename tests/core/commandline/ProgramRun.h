#pragma once

#include "support/TempDir.h"

#include <QString>
#include <QStringList>

namespace fingrove::test {

struct Outcome {
    int Exit = -1;
    QString Out;
    QString Err;
};

// Runs the built program with no display, for a user whose folders are in
// `home`, and waits for it to finish.
Outcome RunProgram(const TempDir& home, const QStringList& arguments);

} // namespace fingrove::test
