#pragma once

#include "program/Dialogs.h"

#include <memory>

class QPrinter;
class QWidget;

namespace fingrove {

// The desktop's own dialogs.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);
    ~QtDialogs() override;
    void SetParent(QWidget* parent) { m_parent = parent; }

    DialogAnswer MessageBox(const QString& text, const QString& title, DialogButtons buttons,
                            DialogIcon icon) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    // The choice made here stays the printer of every later print.
    bool PrinterSetup(const QString& title) override;
    QPrinter& Printer() { return *m_printer; }

    // "Chords(*.fgs)|*.fgs" as the desktop's dialogs write it: "Chords (*.fgs)".
    static QString QtFilter(const QString& filter);

private:
    QWidget* m_parent;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace fingrove
