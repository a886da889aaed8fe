/*
 * Tells whether menu entries and buttons are connected to any code by capturing Qt's object dump
 * and reading its list of outgoing signals. ConnectedSignals points Qt's message handler at a list
 * for one dumpObjectInfo call, then parses the lines. AnyConnected and both IsWired overloads
 * build on that result. ReachableMenuEntries and PressableButtons list the controls a user could
 * actually use. The captured lines travel through the file-wide g_dump pointer, which is set only
 * while the dump runs.
 */
#include "support/Wiring.h"

#include <QMenuBar>
#include <QRegularExpression>

namespace fingrove::test {

namespace {

// Null outside a dump; CollectDump drops messages while it is null.
QStringList* g_dump = nullptr;

void CollectDump(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_dump)
        g_dump->append(message);
}

// Names match by prefix up to the opening parenthesis, so "clicked" matches both "clicked()" and
// "clicked(bool)".
bool AnyConnected(const QObject& object, std::initializer_list<const char*> names)
{
    const QStringList connected = ConnectedSignals(object);
    for (const char* name : names) {
        for (const QString& signal : connected) {
            if (signal.startsWith(QLatin1String(name) + u'('))
                return true;
        }
    }
    return false;
}

void AddEntries(const QMenu& menu, const QString& path, QList<QPair<QString, QAction*>>& entries)
{
    // A disabled or hidden menu hides all of its entries, submenus included.
    if (!menu.menuAction()->isEnabled() || !menu.menuAction()->isVisible())
        return;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        // Paths are joined with " > ", so "&File" then "&Open" gives "&File > &Open". Submenus
        // recurse with the longer path and are not listed as entries themselves.
        const QString name = path + QStringLiteral(" > ") + action->text();
        if (action->menu())
            AddEntries(*action->menu(), name, entries);
        else
            entries.append({name, action});
    }
}

} // namespace

QStringList ConnectedSignals(const QObject& object)
{
    QStringList dump;
    g_dump = &dump;
    // The previous handler is restored right after the dump, so later messages go where they went
    // before.
    const QtMessageHandler previous = qInstallMessageHandler(CollectDump);
    object.dumpObjectInfo();
    qInstallMessageHandler(previous);
    g_dump = nullptr;
    // Between "SIGNALS OUT" and "SIGNALS IN": "signal: name(args)" lines, each
    // followed by a line per receiver ("--> Class::name slot" or "<functor or
    // function pointer>"). Qt's own private slots ("_q_..."), such as the one
    // every menu connects to its entries, are not the program's actions.
    QStringList signalNames;
    bool out = false;
    QString current;
    static const QRegularExpression signalLine(QStringLiteral("^\\s*signal:\\s*(\\S+)"));
    // Joining and splitting again turns any multi-line message into single lines.
    for (const QString& line : dump.join(u'\n').split(u'\n')) {
        if (line.contains(QLatin1String("SIGNALS OUT"))) {
            out = true;
            continue;
        }
        if (line.contains(QLatin1String("SIGNALS IN")))
            break;
        if (!out)
            continue;
        const QRegularExpressionMatch match = signalLine.match(line);
        if (match.hasMatch()) {
            // A signal line only becomes the current signal; it is kept once a receiver line
            // follows it.
            current = match.captured(1);
        } else if (!current.isEmpty() && !line.trimmed().isEmpty() &&
                   !line.contains(QLatin1String("<None>")) &&
                   !line.contains(QLatin1String(" _q_"))) {
            // Each signal is listed once, however many receivers it has.
            if (!signalNames.contains(current))
                signalNames.append(current);
        }
    }
    return signalNames;
}

bool IsWired(const QAction& action)
{
    if (AnyConnected(action, {"triggered", "toggled"}))
        return true;
    // An action in a group also counts when the group's triggered signal is connected.
    return action.actionGroup() && AnyConnected(*action.actionGroup(), {"triggered"});
}

bool IsWired(const QAbstractButton& button)
{
    if (AnyConnected(button, {"clicked", "pressed", "released", "toggled"}))
        return true;
    const QButtonGroup* group = button.group();
    return group && AnyConnected(*group, {"buttonClicked", "buttonPressed", "buttonReleased",
                                          "buttonToggled", "idClicked", "idPressed", "idReleased",
                                          "idToggled"});
}

QList<QPair<QString, QAction*>> ReachableMenuEntries(const QWidget& window)
{
    QList<QPair<QString, QAction*>> entries;
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    // With no menu bar, or a disabled one, no entries are reachable.
    if (!bar || !bar->isEnabled())
        return entries;
    for (QAction* top : bar->actions()) {
        if (top->menu())
            AddEntries(*top->menu(), top->text(), entries);
    }
    return entries;
}

QList<QAbstractButton*> PressableButtons(const QWidget& window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The window() check leaves out buttons of child windows, such as a dialog parented to
        // this one; isVisibleTo judges visibility relative to `window`.
        if (button->isVisibleTo(&window) && button->isEnabled() && button->window() == &window)
            buttons.append(button);
    }
    return buttons;
}

} // namespace fingrove::test
