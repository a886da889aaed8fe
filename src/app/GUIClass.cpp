/*
 * Turns the main window's controls on or off and shows or hides them by area. ApplyTaskControls
 * sets the whole set for one task. EnableAll either greys every area, or enables them again and
 * lets the current task's Initialize restore its own choices. Highlights are style-sheet
 * properties, so changing one needs the widget polished again.
 */
#include "app/GUIClass.h"

#include "app/ControlEnabling.h"

#include "app/MainWindow.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace fingrove {

namespace {

void Show(QWidget* widget, bool on)
{
    widget->setVisible(on);
}

void SetHighlight(QWidget* widget, bool on)
{
    // Unpolishing and polishing again makes the style sheet read the changed property.
    widget->setProperty("highlight", on);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void GUIClass::EnableTaskChoice(bool on)
{
    Enable(m_window.TaskTabs(), on);
    // Five menu entries, one for each task tab.
    for (int i = 0; i < 5; ++i)
        Enable(m_window.Menus().TaskMenuEntry(i), on);
}

void GUIClass::EnableSetup(bool on)
{
    Enable(m_window.StoredChordsPanel(), on);
    const MainWindow::SetupButtonSet& buttons = m_window.SetupButtons();
    // These four buttons are enabled or disabled and lose their highlight; the Sequencer button
    // only loses its highlight, and its enabling is left as it was.
    for (QWidget* button :
         {buttons.MidiSetup, buttons.GuitarPicture, buttons.Tuner, buttons.StrumSetup}) {
        Enable(button, on);
        SetHighlight(button, false);
    }
    SetHighlight(buttons.Sequencer, false);
    const MainMenus::SetupEntrySet& entries = m_window.Menus().SetupEntries();
    // The sound menu entry goes with the setup entries.
    for (QAction* entry : {entries.GuitarPicture, entries.StrumSetup,
                           m_window.Menus().SoundMenuEntry(), entries.MidiSetup, entries.Tuner})
        Enable(entry, on);
}

void GUIClass::EnableFileChoice(bool on)
{
    m_window.EnableFileChoice(on);
}

void GUIClass::EnableOpenPrint(bool on)
{
    // The first File entry, Lessons, and both print entries go together.
    Enable(m_window.Menus().FileEntry(0), on);
    Enable(m_window.Menus().HelpEntries().Lessons, on);
    Enable(m_window.Menus().PrintEntry(0), on);
    Enable(m_window.Menus().PrintEntry(1), on);
}

void GUIClass::EnableRootChoice(bool on)
{
    m_window.EnableRootChoice(on);
}

void GUIClass::EnableChordChoice(bool on)
{
    m_window.EnableChordChoice(on);
}

// Buttons and edit entries have separate flags; Paste and Copy have their own. An empty choice
// turns all ten off.
void GUIClass::EnableControls(const CommandChoice& on)
{
    const MainWindow::TaskButtonSet& b = m_window.TaskButtons();
    Enable(b.DeleteAll, on.Buttons.DeleteAll);
    Enable(b.Delete, on.Buttons.Delete);
    Enable(b.Restart, on.Buttons.Restart);
    Enable(b.Store, on.Buttons.Store);
    const MainMenus::EditEntrySet& e = m_window.Menus().EditEntries();
    Enable(e.DeleteAll, on.Entries.DeleteAll);
    Enable(e.Delete, on.Entries.Delete);
    Enable(e.Restart, on.Entries.Restart);
    Enable(e.Store, on.Entries.Store);
    Enable(e.Paste, on.Paste);
    Enable(e.Copy, on.Copy);
}

void GUIClass::VisibleControls(const TaskCommands& shown, bool foundChords)
{
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    Show(buttons.DeleteAll, shown.DeleteAll);
    Show(buttons.Delete, shown.Delete);
    Show(buttons.Restart, shown.Restart);
    Show(buttons.Store, shown.Store);
    // Only the Unknown chords task and the Sequencer show the found-chords list.
    Show(m_window.FoundChordsList(), foundChords);
}

void GUIClass::ShowAllChordButtons(bool on)
{
    Show(m_window.ChordPicturesPanel(), on);
    for (int i = 0; i < 5; ++i) {
        QWidget* picture = m_window.StandardPicture(i);
        Show(picture, on);
        // Hidden pictures also lose focus, so Tab skips them.
        picture->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void GUIClass::EnableAll(bool on)
{
    EnableTaskChoice(on);
    EnableSetup(on);
    EnableFileChoice(on);
    EnableOpenPrint(on);
    Enable(m_window.RootBand(), on);
    Enable(m_window.TaskBand(), on);
    // Enabling hands the root, chord and edit controls to the current task's Initialize; with no
    // task they stay as they were.
    if (on) {
        if (m_context.Run.CurrentTask)
            m_context.Run.CurrentTask->Initialize();
    } else {
        EnableRootChoice(false);
        EnableChordChoice(false);
        EnableControls({});
    }
}

void GUIClass::ApplyTaskControls(Task mode)
{
    switch (mode) {
    case Task::StandardChords: // Standard chords
        // Standard chords show and enable only Store, with the five standard pictures.
        VisibleControls({.Store = true}, false);
        EnableControls({.Buttons = {.Store = true}, .Entries = {.Store = true}});
        ShowAllChordButtons(true);
        EnableChordChoice(true);
        EnableRootChoice(true);
        EnableTaskChoice(true);
        break;
    case Task::DesignerChords: // Designer chords
        VisibleControls({.Restart = true, .Store = true}, false);
        EnableControls({.Buttons = {.Restart = true, .Store = true},
                        .Entries = {.Restart = true, .Store = true}});
        ShowAllChordButtons(false);
        EnableChordChoice(true);
        EnableRootChoice(true);
        EnableTaskChoice(true);
        break;
    case Task::UnknownChords: // Unknown chords
        // Unknown chords show the found-chords list, and roots and chords cannot be chosen.
        VisibleControls({.Restart = true, .Store = true}, true);
        EnableControls({.Buttons = {.Restart = true, .Store = true},
                        .Entries = {.Restart = true, .Store = true}});
        ShowAllChordButtons(false);
        EnableChordChoice(false);
        EnableRootChoice(false);
        EnableTaskChoice(true);
        break;
    case Task::StoredChords: // Stored chords: Store saves them on disk
        VisibleControls({.DeleteAll = true, .Delete = true, .Store = true}, false);
        EnableControls({.Buttons = {.DeleteAll = true, .Delete = true, .Store = true},
                        .Entries = {.DeleteAll = true, .Delete = true, .Store = true}});
        ShowAllChordButtons(false);
        EnableChordChoice(false);
        EnableRootChoice(false);
        EnableTaskChoice(true);
        break;
    case Task::Sequencer: // Sequencer: its own buttons are set by the sequencer
        // All four buttons are shown but none is enabled.
        VisibleControls({.DeleteAll = true, .Delete = true, .Restart = true, .Store = true}, true);
        // Its edit commands rest until cells are selected.
        EnableControls({});
        ShowAllChordButtons(false);
        EnableChordChoice(false);
        EnableRootChoice(false);
        EnableTaskChoice(true);
        break;
    case Task::None: // The tuner runs
        // Only this case turns setup, file choice, open and print off; the other cases leave them
        // unchanged, so they stay off until EnableSetup or EnableAll turns them on again.
        VisibleControls({}, false);
        EnableControls({});
        ShowAllChordButtons(false);
        EnableChordChoice(false);
        EnableRootChoice(false);
        EnableTaskChoice(false);
        EnableSetup(false);
        EnableFileChoice(false);
        EnableOpenPrint(false);
        break;
    }
}

} // namespace fingrove
