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

bool On(int16_t flag)
{
    return flag != 0;
}

void Show(QWidget* widget, bool on)
{
    widget->setVisible(on);
}

void SetHighlight(QWidget* widget, bool on)
{
    widget->setProperty("highlight", on);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void GUIClass::EnableTaskChoice(int16_t on)
{
    Enable(m_window.TaskTabs(), On(on));
    for (int i = 0; i < 5; ++i)
        Enable(m_window.TaskMenuEntry(i), On(on));
}

void GUIClass::EnableSetup(int16_t on)
{
    Enable(m_window.StoredChordsPanel(), On(on));
    const MainWindow::SetupButtonSet& buttons = m_window.SetupButtons();
    for (QWidget* button :
         {buttons.MidiSetup, buttons.GuitarPicture, buttons.Tuner, buttons.StrumSetup}) {
        Enable(button, On(on));
        SetHighlight(button, false);
    }
    SetHighlight(buttons.Sequencer, false);
    const MainWindow::SetupEntrySet& entries = m_window.SetupEntries();
    for (QAction* entry : {entries.GuitarPicture, entries.StrumSetup, m_window.SoundMenuEntry(),
                           entries.MidiSetup, entries.Tuner})
        Enable(entry, On(on));
}

void GUIClass::EnableFileChoice(int16_t on)
{
    m_window.EnableFileChoice(On(on));
}

void GUIClass::EnableOpenPrint(int16_t on)
{
    Enable(m_window.FileEntry(0), On(on));
    Enable(m_window.HelpEntries().Lessons, On(on));
    Enable(m_window.PrintEntry(0), On(on));
    Enable(m_window.PrintEntry(1), On(on));
}

void GUIClass::EnableRootChoice(int16_t on)
{
    m_window.EnableRootChoice(On(on));
}

void GUIClass::EnableChordChoice(int16_t on)
{
    m_window.EnableChordChoice(On(on));
}

void GUIClass::EnableControls(int16_t deleteAll, int16_t deleteOne, int16_t restart, int16_t store,
                              int16_t deleteAllMenu, int16_t deleteMenu, int16_t restartMenu,
                              int16_t storeMenu, int16_t pasteMenu, int16_t copyMenu)
{
    const MainWindow::TaskButtonSet& b = m_window.TaskButtons();
    const struct {
        QWidget* button;
        int16_t flag;
    } buttons[] = {
        {b.DeleteAll, deleteAll}, {b.Delete, deleteOne}, {b.Restart, restart}, {b.Store, store}};
    for (const auto& button : buttons)
        Enable(button.button, On(button.flag));
    const MainWindow::EditEntrySet& e = m_window.EditEntries();
    const struct {
        QAction* action;
        int16_t flag;
    } entries[] = {{e.DeleteAll, deleteAllMenu}, {e.Delete, deleteMenu}, {e.Restart, restartMenu},
                   {e.Store, storeMenu},         {e.Paste, pasteMenu},   {e.Copy, copyMenu}};
    for (const auto& entry : entries)
        Enable(entry.action, On(entry.flag));
}

void GUIClass::VisibleControls(int16_t deleteAll, int16_t deleteOne, int16_t restart, int16_t store,
                               int16_t list)
{
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    Show(buttons.DeleteAll, On(deleteAll));
    Show(buttons.Delete, On(deleteOne));
    Show(buttons.Restart, On(restart));
    Show(buttons.Store, On(store));
    Show(m_window.FoundChordsList(), On(list));
}

void GUIClass::ShowAllChordButtons(int16_t on)
{
    Show(m_window.ChordPicturesPanel(), On(on));
    for (int i = 0; i < 5; ++i) {
        QWidget* picture = m_window.StandardPicture(i);
        Show(picture, On(on));
        picture->setFocusPolicy(On(on) ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void GUIClass::EnableAll(int16_t on)
{
    EnableTaskChoice(on);
    EnableSetup(on);
    EnableFileChoice(on);
    EnableOpenPrint(on);
    Enable(m_window.RootBand(), On(on));
    Enable(m_window.TaskBand(), On(on));
    if (On(on)) {
        if (m_context.Run.CurrentTask)
            m_context.Run.CurrentTask->Initialize();
    } else {
        EnableRootChoice(0);
        EnableChordChoice(0);
        EnableControls(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
}

void GUIClass::ApplyTaskControls(Task mode)
{
    switch (mode) {
    case Task::StandardChords: // Standard chords
        VisibleControls(0, 0, 0, -1, 0);
        EnableControls(0, 0, 0, -1, 0, 0, 0, -1, 0, 0);
        ShowAllChordButtons(-1);
        EnableChordChoice(-1);
        EnableRootChoice(-1);
        EnableTaskChoice(-1);
        break;
    case Task::DesignerChords: // Designer chords
        VisibleControls(0, 0, -1, -1, 0);
        EnableControls(0, 0, -1, -1, 0, 0, -1, -1, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(-1);
        EnableRootChoice(-1);
        EnableTaskChoice(-1);
        break;
    case Task::UnknownChords: // Unknown chords
        VisibleControls(0, 0, -1, -1, -1);
        EnableControls(0, 0, -1, -1, 0, 0, -1, -1, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(0);
        EnableRootChoice(0);
        EnableTaskChoice(-1);
        break;
    case Task::StoredChords: // Stored chords: Store saves them on disk
        VisibleControls(-1, -1, 0, -1, 0);
        EnableControls(-1, -1, 0, -1, -1, -1, 0, -1, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(0);
        EnableRootChoice(0);
        EnableTaskChoice(-1);
        break;
    case Task::Sequencer: // Sequencer: its own buttons are set by the sequencer
        VisibleControls(-1, -1, -1, -1, -1);
        // Its edit commands rest until cells are selected.
        EnableControls(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(0);
        EnableRootChoice(0);
        EnableTaskChoice(-1);
        break;
    case Task::None: // The tuner runs
        VisibleControls(0, 0, 0, 0, 0);
        EnableControls(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(0);
        EnableRootChoice(0);
        EnableTaskChoice(0);
        EnableSetup(0);
        EnableFileChoice(0);
        EnableOpenPrint(0);
        break;
    }
}

} // namespace fingrove
