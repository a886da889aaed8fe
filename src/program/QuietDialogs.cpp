#include "program/QuietDialogs.h"

namespace fingrove {

DialogAnswer QuietDialogs::MessageBox(const QString& text, const QString&, DialogButtons buttons,
                                      DialogIcon icon)
{
    if (icon == DialogIcon::Warning || icon == DialogIcon::Critical) {
        // A box may hold several lines (a file's path, then the reason); an
        // error on the terminal is one.
        m_error = text.simplified();
    }
    switch (buttons) {
    case DialogButtons::Ok: return DialogAnswer::Ok;
    case DialogButtons::YesNo: return DialogAnswer::No;
    case DialogButtons::OkCancel:
    case DialogButtons::YesNoCancel: return DialogAnswer::Cancel;
    }
    return DialogAnswer::Cancel;
}

std::optional<QString> QuietDialogs::InputBox(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> QuietDialogs::FileDialog(const FileDialogRequest&)
{
    return std::nullopt;
}

bool QuietDialogs::PrinterSetup(const QString&)
{
    return false;
}

} // namespace fingrove
