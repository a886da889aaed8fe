/*
 * Puts the program's dialog requests onto Qt's standard dialogs, all parented to m_parent. Message
 * boxes turn the program's icon and button sets into QMessageBox ones and map the pressed button
 * back to an answer. Text input and file choosing return nothing when the user cancels. The
 * printer set-up edits the one QPrinter this object owns, so settings chosen there carry into
 * later prints.
 */
#include "app/QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace fingrove {

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent), m_printer(std::make_unique<QPrinter>()) {}

QtDialogs::~QtDialogs() = default;

DialogAnswer QtDialogs::MessageBox(const QString& text, const QString& title, DialogButtons buttons,
                                   DialogIcon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case DialogIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case DialogIcon::Information: box.setIcon(QMessageBox::Information); break;
    case DialogIcon::Question: box.setIcon(QMessageBox::Question); break;
    case DialogIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case DialogIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case DialogButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case DialogButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case DialogButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case DialogButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    case QMessageBox::Cancel: return DialogAnswer::Cancel;
    default: return buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Cancel;
    }
}

std::optional<QString> QtDialogs::InputBox(const QString& prompt, const QString& title,
                                           const QString& initial)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, initial, &ok);
    // getText sets ok to false on Cancel, so a cancelled box is told apart from an empty answer.
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts come in name/pattern pairs; stepping by two only while i + 1 is in range drops a
    // trailing name that has no pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A parenthesised tail is cut from the name, e.g. "Chords(*.fgs)" becomes "Chords"; a name
        // that starts with "(" is kept whole, as paren is then 0.
        const qsizetype paren = name.indexOf(u'(');
        if (paren > 0)
            name = name.left(paren).trimmed();
        // Semicolon-separated patterns become space-separated, as Qt lists them: "*.fgs;*.txt"
        // gives "Chords (*.fgs *.txt)".
        filters.append(
            QStringLiteral("%1 (%2)").arg(name, QString(parts[i + 1]).replace(u';', u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(m_parent, request.Title, request.StartFolder, QtFilter(request.Filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (request.Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.SuggestedName.isEmpty())
            dialog.selectFile(request.SuggestedName);
    }
    // A dialog closed without a pick, or accepted with no file, yields no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt returns forward slashes; the path is handed back with the platform's own separators.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

bool QtDialogs::PrinterSetup(const QString& title)
{
    // The dialog writes its choices into the owned printer, which Printer() hands out.
    QPrintDialog dialog(m_printer.get(), m_parent);
    dialog.setWindowTitle(title);
    // The "selection" print range is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace fingrove
