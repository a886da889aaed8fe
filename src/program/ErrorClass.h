#pragma once

#include <QString>

namespace fingrove {

class Dialogs;

// The error box: "Error # <number> was generated." and the description,
// titled "Error". Nothing is shown while no error is set (number 0).
class ErrorClass {
public:
    static void ErrorMessage(Dialogs& dialogs, int number, const QString& description);
};

} // namespace fingrove
