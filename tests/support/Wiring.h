#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace fingrove::test {

// The signals of `object` that something is connected to, as Qt reports them
// (Qt offers no public query; its object dump lists each outgoing signal).
QStringList ConnectedSignals(const QObject& object);

// Whether a user's press of the control reaches some code: a connection to one
// of its press signals, or to its button group's.
bool IsWired(const QAction& action);
bool IsWired(const QAbstractButton& button);

// The menu entries a user can reach and choose in `window`'s menu bar (enabled
// and visible, in enabled menus; submenus and separators left out), named by
// their menu path, e.g. "&File > &New".
QList<QPair<QString, QAction*>> ReachableMenuEntries(const QWidget& window);

// The buttons of `window` a user can see and press.
QList<QAbstractButton*> PressableButtons(const QWidget& window);

} // namespace fingrove::test
