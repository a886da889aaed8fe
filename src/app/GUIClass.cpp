#include "app/GUIClass.h"

#include "app/MainWindow.h"
#include "app/RootButton.h"
#include "run/RunContext.h"
#include "program/TaskObject.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace fingrove {

namespace {

bool On(int16_t flag)
{
    return flag != 0;
}

void Enable(QWidget* widget, bool on)
{
    if (widget)
        widget->setEnabled(on);
}

void Enable(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on);
}

void Show(QWidget* widget, bool on)
{
    if (widget)
        widget->setVisible(on);
}

void SetHighlight(QWidget* widget, bool on)
{
    if (!widget)
        return;
    widget->setProperty("highlight", on);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void GUIClass::EnableTaskChoice(int16_t on)
{
    Enable(m_window.Control(QStringLiteral("SSTab1")), On(on));
    for (int i = 0; i < 5; ++i)
        Enable(m_window.Action(QStringLiteral("TaskMenu"), i), On(on));
}

void GUIClass::EnableSetup(int16_t on)
{
    Enable(m_window.Control(QStringLiteral("Picture2")), On(on));
    for (const char* name : {"Command3D2", "BackGrndButton", "Command3d4", "Command3D5"}) {
        QWidget* button = m_window.Control(QString::fromLatin1(name));
        Enable(button, On(on));
        SetHighlight(button, false);
    }
    SetHighlight(m_window.Control(QStringLiteral("SeqDisp")), false);
    for (const char* name : {"BackMenu", "StrumMenu", "SoundMenu", "MIDIMenu", "TuningMenu"})
        Enable(m_window.Action(QString::fromLatin1(name)), On(on));
}

void GUIClass::EnableFileChoice(int16_t on)
{
    if (On(on) && m_context.Chord().Count() == 0)
        return;
    for (int i = 1; i <= 3; ++i)
        Enable(m_window.Action(QStringLiteral("FileChoice"), i), On(on));
    Enable(m_window.Action(QStringLiteral("NewM")), On(on));
    // The sequence's "changed" mark follows here once sequences exist.
}

void GUIClass::EnableOpenPrint(int16_t on)
{
    Enable(m_window.Action(QStringLiteral("FileChoice"), 0), On(on));
    Enable(m_window.Action(QStringLiteral("Lessons")), On(on));
    Enable(m_window.Action(QStringLiteral("PrintChoice"), 0), On(on));
    Enable(m_window.Action(QStringLiteral("PrintChoice"), 1), On(on));
}

void GUIClass::EnableRootChoice(int16_t on)
{
    if (!On(on)) {
        for (int i = 0; i < 7; ++i)
            Show(m_window.Control(QStringLiteral("Shape1"), i), false);
    }
    Show(m_window.Control(QStringLiteral("Image1")), On(on));
    // Release the pressed root button: the group lets every button up for a
    // moment and asks for one down again only when root choice is on.
    QButtonGroup* group = m_window.RootGroup();
    group->setExclusive(false);
    for (int i = 0; i < 12; ++i) {
        RootButton* button = m_window.Root(i);
        button->setChecked(false);
        button->SetHighlighted(false);
        button->setEnabled(On(on));
        for (const char* menu : {"key", "Trans"}) {
            QAction* entry = m_window.Action(QString::fromLatin1(menu), i);
            entry->setEnabled(On(on));
            entry->setChecked(false);
        }
    }
    group->setExclusive(On(on));
}

void GUIClass::EnableChordChoice(int16_t on)
{
    auto* panel = m_window.Control<QLabel>(QStringLiteral("Panel3D3"));
    if (panel) {
        panel->setText(On(on) ? m_context.Filer.LongName(m_context.Chord().Subscript) : QString());
        panel->setEnabled(On(on));
    }
    for (const char* name : {"MajorM", "MinorM", "AugmentedM"}) {
        if (auto* menu = m_window.findChild<QMenu*>(QString::fromLatin1(name)))
            menu->setEnabled(On(on));
    }
    Enable(m_window.Action(QStringLiteral("Diminished"), 0), On(on));
}

void GUIClass::EnableControls(int16_t deleteAll, int16_t deleteOne, int16_t restart, int16_t store,
                              int16_t deleteAllMenu, int16_t deleteMenu, int16_t restartMenu,
                              int16_t storeMenu, int16_t pasteMenu, int16_t copyMenu)
{
    const struct {
        const char* button;
        int16_t flag;
    } buttons[] = {{"DeleteAll", deleteAll}, {"Deleter", deleteOne}, {"Backer", restart},
                   {"Saver", store}};
    for (const auto& b : buttons)
        Enable(m_window.Control(QString::fromLatin1(b.button)), On(b.flag));
    const struct {
        const char* action;
        int16_t flag;
    } entries[] = {{"DeleteAllM", deleteAllMenu}, {"DeleteM", deleteMenu},
                   {"RestartM", restartMenu},     {"StoreM", storeMenu},
                   {"PasteM", pasteMenu},         {"Copy2M", copyMenu}};
    for (const auto& e : entries)
        Enable(m_window.Action(QString::fromLatin1(e.action)), On(e.flag));
}

void GUIClass::VisibleControls(int16_t deleteAll, int16_t deleteOne, int16_t restart,
                               int16_t store, int16_t list)
{
    Show(m_window.Control(QStringLiteral("DeleteAll")), On(deleteAll));
    Show(m_window.Control(QStringLiteral("Deleter")), On(deleteOne));
    Show(m_window.Control(QStringLiteral("Backer")), On(restart));
    Show(m_window.Control(QStringLiteral("Saver")), On(store));
    Show(m_window.Control(QStringLiteral("List1")), On(list));
}

void GUIClass::ShowAllChordButtons(int16_t on)
{
    Show(m_window.Control(QStringLiteral("Panel3d4")), On(on));
    for (int i = 0; i < 5; ++i) {
        QWidget* picture = m_window.Control(QStringLiteral("Standards"), i);
        Show(picture, On(on));
        if (picture)
            picture->setFocusPolicy(On(on) ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void GUIClass::EnableAll(int16_t on)
{
    EnableTaskChoice(on);
    EnableSetup(on);
    EnableFileChoice(on);
    EnableOpenPrint(on);
    Enable(m_window.Control(QStringLiteral("SSPanel1")), On(on));
    Enable(m_window.Control(QStringLiteral("SSPanel2")), On(on));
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
    case Task::StoredChords: // Stored chords
        VisibleControls(-1, -1, 0, 0, 0);
        EnableControls(-1, -1, 0, 0, -1, -1, 0, 0, 0, 0);
        ShowAllChordButtons(0);
        EnableChordChoice(0);
        EnableRootChoice(0);
        EnableTaskChoice(-1);
        break;
    case Task::Sequencer: // Sequencer: its own buttons are set by the sequencer
        VisibleControls(-1, -1, -1, -1, -1);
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
