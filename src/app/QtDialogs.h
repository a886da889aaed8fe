#pragma once

#include "program/Dialogs.h"

class QWidget;

namespace fingrove {

// The desktop's own dialogs.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    DialogAnswer MessageBox(const QString& text, const QString& title, DialogButtons buttons,
                            DialogIcon icon) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    bool PrinterSetup(const QString& title) override;

    // "Chords(*.fgs)|*.fgs" as the desktop's dialogs write it: "Chords (*.fgs)".
    static QString QtFilter(const QString& filter);

private:
    QWidget* m_parent;
};

} // namespace fingrove
