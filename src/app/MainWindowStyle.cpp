/*
 * Holds the main window's Qt style sheet as one raw string and returns it as a QString. The rules
 * select widgets by object name (#Name), by class, and by dynamic properties such as highlight,
 * strums and playing. Code that sets those names or properties must use the same spelling. Code
 * that changes a property with setProperty must repolish the widget for the change to show, as
 * SetHighlight in MainWindowEvents.cpp does.
 */
#include "app/MainWindowStyle.h"

namespace fingrove {

namespace {

// fingrove--StrumEditor is how Qt style sheets write the namespaced class fingrove::StrumEditor,
// because "::" cannot appear in a type selector. The :hover rule and the [highlight="true"] rule
// share one look, so a button lit by code looks the same as one under the pointer. The
// StrummerButton rules switch its gradient from green to red when its playing property is "true".
// List1 and Outline1 take a green look, and List1 does so only when its strums property is "true".
const char* const StyleSheet = R"(
#DesignSurface { background: #1b2030; }
#SSPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2e3750, stop:1 #1e2433);
            border-bottom: 1px solid #0e1118; }
#SSPanel2 { background: #252b3b; border-bottom: 1px solid #0e1118; }
#SSPanel4 { background: #2d3446; border: 1px solid #3b4459; border-radius: 6px; }
#SSPanel3, #SSPanel5, #StrumSetupPanel { background: #252b3b; border-left: 1px solid #0e1118;
                        border-right: 1px solid #0e1118; }
#Picture2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c2130, stop:1 #131722);
            border-top: 1px solid #3b4459; }
#GuitarHost { background: #121620; }
#Picture3 { background: #1a1f2c; border: 1px solid #3b4459; border-radius: 4px; }
QPlainTextEdit#Label2 { background: #fff7d6; color: #2b2410; border: 1px solid #c9b878;
                        border-radius: 4px; }
QGroupBox#Panel3d4 { background: #f3efe4; border: 1px solid #9a937c; border-radius: 4px;
                     margin-top: 0px; color: #4a4535; }
QGroupBox#Panel3d4::title { subcontrol-origin: padding; left: 8px; top: 1px;
                            background: #f3efe4; color: #4a4535; }
QLabel#Panel3D3 { background: #0f121a; color: #ffe27a; border: 1px solid #4b5572;
                  border-radius: 5px; padding-left: 10px; font-weight: bold; }
QLabel#Panel3D3:disabled { color: #6b7080; }
QLabel#Label3 { color: #ffe27a; font-weight: bold; }
#DesignSurface QLabel { color: #d0d6e4; }
#DesignSurface fingrove--StrumEditor QLabel { color: #20242e; }
#DesignSurface fingrove--StrumEditor QLabel:disabled { color: #8a8f9c; }
#DesignSurface fingrove--StrumEditor QGroupBox { color: #20242e; }
QListWidget#List1 { background: #fff8a8; color: #1d1a00; border: 1px solid #b4a640; }
QListWidget#List1[strums="true"] { background: #d6f3cf; color: #10240c; border-color: #5f9a52; }
QListWidget#List1[strums="true"]::item:selected { background: #2f8a55; color: white; }
QTabBar::tab { background: #30384b; color: #c9d1e2; padding: 0.25em 1em; border: 1px solid #0e1118;
               border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px;
               margin-right: 2px; }
QTabBar::tab:selected { background: #4a78c2; color: white; }
QTabBar::tab:disabled { color: #8a91a4; }
QTabBar::tab:selected:disabled { background: #3d5f96; color: #e6eaf3; }
#DesignSurface QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                   stop:0 #47516a, stop:1 #363f54); color: #eef1f7; border: 1px solid #11141c;
                   border-radius: 5px; padding: 1px 4px; }
#DesignSurface QPushButton:hover, #DesignSurface QPushButton[highlight="true"] {
                   background: #56627f; border-color: #7fa6e6; }
#DesignSurface QPushButton:checked { background: #2c5fa8; }
#DesignSurface QPushButton:disabled { color: #7d8499; background: #30374a; }
QPushButton#StrummerButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                   stop:0 #3c9a62, stop:1 #2a774a); font-weight: bold; }
QPushButton#StrummerButton:disabled { background: #2a4638; }
QPushButton#StrummerButton[playing="true"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                   stop:0 #c0443a, stop:1 #8f2a24); }
#DesignSurface QGroupBox { color: #c9d1e2; border: 1px solid #3b4459; border-radius: 5px;
                           margin-top: 7px; }
#DesignSurface QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; }
QTreeWidget#Outline1 { background: #d6f3cf; color: #10240c; border-radius: 4px; }
QTreeWidget#Outline1::item:selected { background: #2f8a55; color: white; }
#SSRibbon1_0, #SSRibbon1_1, #SSRibbon1_2, #SSRibbon1_3, #SSRibbon1_4, #SSRibbon1_5 {
                   background: #3a5a8a; }
)";

} // namespace

QString MainWindowStyleSheet()
{
    // The sheet contains only ASCII characters, so the Latin-1 conversion keeps it exactly; each
    // call builds a new QString.
    return QString::fromLatin1(StyleSheet);
}

} // namespace fingrove
