#pragma once

class QWidget;

namespace fingrove {

class UiTextTable;

// Puts the UI texts on the main window's menus, tabs, buttons, frames and tips,
// finding each control by its name. Controls that a window does not have are
// passed over.
class Language {
public:
    static void MDIForm(QWidget* mainWindow, const UiTextTable& texts);
    static void StrumAdjusterForm(QWidget* mainWindow, const UiTextTable& texts);
};

} // namespace fingrove
