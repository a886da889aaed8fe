#pragma once

#include "program/TaskCodes.h"

#include <QObject>

class QAbstractButton;
class QMouseEvent;

namespace fingrove {

class ChordSelector;
class Dispatcher;
class HelpWindow;
class MainWindow;
class RunContext;

// Turns the main window's clicks, keys and mouse moves into the program's
// commands: it sets CommandCode and calls the current task or the dispatch.
class MainWindowEvents : public QObject {
    Q_OBJECT
public:
    MainWindowEvents(RunContext& context, MainWindow& window, Dispatcher& dispatcher);

    // A root button pressed by the user or from code (Root menu, transposition).
    void RootClicked(int index);
    // The root button, Root and Transpose menu entries and the Transpose menu's
    // caption show the chord's selected and transposed roots.
    void ShowSelectedRoot();
    // The chord selector chose another root: the root buttons, the menus and
    // the Transpose caption follow it.
    void ShowChosenRoot();
    // Transpose menu entry `index`: the effective root becomes note index + 1.
    void Transpose(int index);
    // A Chord menu entry: the catalogue type `type`.
    void ChooseChordType(int type);
    // Sends `code` to the current task.
    void Exec(Command code);
    // The chord selector, made when the chord-name panel is first clicked.
    ChordSelector* Selector() const { return m_selector; }
    void ShowChordSelector();
    void UnloadChordSelector();
    // Hides the chord selector as its close button does.
    void HideChordSelector();

    // The sound toggle, its menu entry and tip follow the sound state.
    void UpdateSoundCaptions();

    // Opens the help book at the page of help context `context`.
    void ShowHelp(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectRootChoice();
    void ConnectCommands();
    // The task tabs and the Task menu.
    void ConnectTaskTabs();
    // The task buttons and their Edit menu entries, Copy and Paste.
    void ConnectTaskCommands();
    // Sound, Strum, Pause and the tempo slider.
    void ConnectPlaying();
    void ConnectHover();
    void ConnectHelpAndDialogs();
    HelpWindow& Help();
    void SetRootHighlight(int index);
    bool IsSetupButton(const QObject* watched) const;

    // The event filter's parts; each returns true when it took the event.
    // A standard chord picture taking the focus shows its chord.
    // A click, or Space or Enter on the focused picture, puts its fingering on
    // the neck; the focus alone never does.
    bool StandardPictureChosen(QObject* watched);
    int StandardPictureIndex(const QObject* watched) const;
    // Set-up buttons light up under the pointer.
    void PointerEntered(QObject* watched);
    // Moves over the top band and the command panel put highlights out.
    void PointerMoved(QObject* watched);
    // A left click on the chord-name panel opens the chord selector.
    bool MousePressed(QObject* watched, const QMouseEvent* mouse);

    HelpWindow* m_help = nullptr;
    ChordSelector* m_selector = nullptr;
    RunContext& m_context;
    MainWindow& m_window;
    Dispatcher& m_dispatcher;
    int m_lastTab = 0;
    int m_highlightedRoot = -1;
};

} // namespace fingrove
