#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace fingrove {

class SettingsStore;

// What start-up knows of the screen it runs on.
struct ScreenFacts {
    long WidthTwips = 0;
    long HeightTwips = 0;
    long LanguageId = 0;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// How the main window opens.
struct LayoutStart {
    bool RecordLayout = false;
    WindowState State = WindowState::Maximized;
    long WidthTwips = 6000; // used in the normal state, placed at 0, 0
    long HeightTwips = 4000;
};

// Restores the layout recorded for this screen, or asks for a new recording
// (first run, another screen size, another language or another version). A new
// screen size is stored at once.
LayoutStart ChooseStartLayout(SettingsStore& settings, const ScreenFacts& screen,
                              const QString& versionTag);

// After a recording start: the window width, language and version it belongs to.
void StoreLayoutIdentity(SettingsStore& settings, long formWidthTwips, long languageId,
                         const QString& versionTag);

// One control's design rectangle as recorded, in twips.
struct ControlRecord {
    QString Name;
    std::optional<double> FontSize;
    long Width = 0;
    long Height = 0;
    long Left = 0;
    long Top = 0;
    std::optional<int> BorderThickness;
};

struct Rect {
    long Width = 0;
    long Height = 0;
    long Left = 0;
    long Top = 0;
};

struct LineRecord {
    long X1 = 0;
    long X2 = 0;
    long Y1 = 0;
    long Y2 = 0;
};

// The main window's layout as recorded on the first run on a screen.
struct LayoutRecord {
    QList<ControlRecord> Controls;
    long TabHeight = 0;
    QList<LineRecord> StringMarks; // Line1 (1..6)
    QList<Rect> StringButtons;     // SSRibbon1 (0..5)
    QList<Rect> RootButtons;       // GroupPush3D1 (0..11)
    QList<Rect> ChordBookPictures; // Standards (0..4)
    QList<double> ChordBookFonts;
};

void StoreLayoutRecord(SettingsStore& settings, const LayoutRecord& record);

} // namespace fingrove
