#pragma once

#include "program/Dialogs.h"

#include <QString>

namespace fingrove {

// The dialogs of a run without windows (an export from the command line):
// nothing is shown and nobody is asked. A warning or error box is kept as the
// run's error, so the caller can print it; information (a sequence's notes)
// is dropped. Questions take the answer that changes nothing: No, Cancel, no
// text, no file, no printer.
class QuietDialogs : public Dialogs {
public:
    DialogAnswer MessageBox(const QString& text, const QString& title, DialogButtons buttons,
                            DialogIcon icon) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    bool PrinterSetup(const QString& title) override;

    // The last warning or error, on one line; empty when there was none.
    const QString& Error() const { return m_error; }

private:
    QString m_error;
};

} // namespace fingrove
