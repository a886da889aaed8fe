/*
 * Shows an error number and its description in a critical box with one OK button; number 0 shows
 * nothing.
 */
#include "program/ErrorClass.h"

#include "program/Dialogs.h"

namespace fingrove {

void ErrorClass::ErrorMessage(Dialogs& dialogs, int number, const QString& description)
{
    if (number == 0)
        return;
    dialogs.MessageBox(QStringLiteral("Error # %1 was generated.\n%2").arg(number).arg(description),
                       QStringLiteral("Error"), DialogButtons::Ok, DialogIcon::Critical);
}

} // namespace fingrove
