/*
 * Wires the main window's root buttons, menus, task tabs, task buttons, playing controls and hover
 * feedback to the program's commands. Most handlers either set Run.CommandCode and call the
 * current task's Exec, or set it and run the dispatcher. The object installs itself as an event
 * filter on the root band, the chord-name panel, the standard chord pictures, the strum button,
 * the set-up buttons and the command panel, and eventFilter hands their events to small helpers.
 * The chord selector and the help window are created on first use and kept in m_selector and
 * m_help. The selector pointer is cleared whenever that widget is destroyed, so a stale one is
 * never reused.
 */
#include "app/MainWindowEvents.h"

#include "app/ControlEnabling.h"
#include "app/Dispatcher.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/RootButton.h"
#include "guitar/Fretboard.h"
#include "program/Dialogs.h"
#include "program/DialogueClass.h"
#include "program/RunAppClass.h"
#include "program/TaskObject.h"
#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "tasks/ChordSelector.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QUrl>

namespace fingrove {

namespace {

// Used for root arithmetic such as SelectedRoot + Transposition; the folding rule itself lives in
// ChordFiler.
int Fold(int note)
{
    return ChordFiler::Fold(note);
}

// Space, Return and keypad Enter all count as choosing a focused standard chord picture.
bool IsChooseKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The set-up buttons light up under the pointer.
void SetHighlight(QWidget* widget, bool on)
{
    widget->setProperty("highlight", on);
    // Setting a dynamic property does not restyle the widget, so unpolish and polish make the
    // style sheet's [highlight="true"] rule take effect or drop away at once.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

// Parented to the window, so it is deleted along with it; the references it keeps must outlive the
// window.
MainWindowEvents::MainWindowEvents(RunContext& context, MainWindow& window, Dispatcher& dispatcher)
    : QObject(&window), m_context(context), m_window(window), m_dispatcher(dispatcher)
{
    ConnectRootChoice();
    ConnectCommands();
    ConnectHover();
    ConnectHelpAndDialogs();
    // Shows the sound state once at start; afterwards only the sound button's handler refreshes
    // it.
    UpdateSoundCaptions();
}

void MainWindowEvents::ShowChordSelector()
{
    // Made on first use only; the destroyed hook clears both pointers, so a selector deleted
    // elsewhere is never reused.
    if (!m_selector) {
        m_selector = new ChordSelector(m_context, m_window, &m_window);
        m_context.ChordViews.Selector = m_selector;
        connect(m_selector, &ChordSelector::RootChanged, this, &MainWindowEvents::ShowChosenRoot);
        connect(m_selector, &QObject::destroyed, this, [this] {
            m_selector = nullptr;
            m_context.ChordViews.Selector = nullptr;
        });
    }
    // State 5 marks the selector as wanted open; the Restored handler recreates it when the state
    // is 5 and no selector exists.
    m_context.Run.ChordSelectorState = 5;
    // At the left of root button 10, level with the top of the task band.
    const QWidget* root10 = m_window.Root(10);
    // Both corners are taken in global coordinates: x from root button 10's left edge and y from
    // the task band's top.
    const QPoint left = root10->mapToGlobal(QPoint(0, 0));
    const QPoint top = m_window.TaskBand()->mapToGlobal(QPoint(0, 0));
    m_selector->PlaceBeside(QPoint(left.x(), top.y()));
    m_selector->show();
    m_selector->raise();
}

// The state value 5 is left as it is, so a selector unloaded on minimizing comes back on restore.
// The pointers are cleared at once rather than waiting for deleteLater's destroyed signal.
void MainWindowEvents::UnloadChordSelector()
{
    if (!m_selector)
        return;
    // UnloadChoice is set before close(), so it is already in place while the close is handled.
    m_selector->UnloadChoice = -1;
    m_selector->close();
    m_selector->deleteLater();
    m_selector = nullptr;
    m_context.ChordViews.Selector = nullptr;
}

// Unlike UnloadChordSelector, this neither schedules deletion nor clears m_selector.
void MainWindowEvents::HideChordSelector()
{
    if (m_selector && m_selector->isVisible())
        m_selector->close();
}

void MainWindowEvents::ShowHelp(int context)
{
    Help().ShowContext(context);
}

HelpWindow& MainWindowEvents::Help()
{
    // Created on first use with the Help folder's read path and parented to the window.
    if (!m_help)
        m_help = new HelpWindow(m_context.Folder.ReadDir(QStringLiteral("\\Help")), &m_window);
    return *m_help;
}

void MainWindowEvents::ConnectHelpAndDialogs()
{
    const MainMenus::HelpEntrySet& help = m_window.Menus().HelpEntries();
    const struct {
        QAction* entry;
        int choice;
    } choices[] = {{help.Contents, 1}, {help.Search, 2}, {help.HowTo, 3}};
    for (const auto& c : choices) {
        QAction* entry = c.entry;
        entry->setEnabled(true);
        const int choice = c.choice;
        connect(entry, &QAction::triggered, this, [this, choice] { Help().Choose(choice); });
    }
    // F1 is an application-wide shortcut, and it reads the window's help context when pressed
    // rather than when connected.
    auto* f1 = new QAction(&m_window);
    f1->setShortcut(Qt::Key_F1);
    f1->setShortcutContext(Qt::ApplicationShortcut);
    m_window.addAction(f1);
    connect(f1, &QAction::triggered, this, [this] { Help().ShowContext(m_window.HelpContext()); });

    QAction* web = help.WebPage;
    web->setEnabled(true);
    // The help page is written into the writable Help folder and then opened in the default
    // browser. A failed write or a failed open each produce one message; success shows nothing.
    connect(web, &QAction::triggered, this, [this] {
        const QString path =
            m_context.Folder.WritePath(QStringLiteral("\\Help\\") + RunAppClass::PageName());
        QString problem;
        if (!RunAppClass::WriteFile(path))
            problem = QStringLiteral("The help page could not be written to %1.").arg(path);
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            problem = QStringLiteral("No web browser could open %1.").arg(path);
        if (!problem.isEmpty())
            m_context.Dialog().MessageBox(problem, QString(), DialogButtons::Ok, DialogIcon::None);
    });

    // Print entry 1 runs DialogueClass's Selecter, which is given a callback that runs the
    // dispatcher.
    Enable(m_window.Menus().PrintEntry(1), true);
    connect(m_window.Menus().PrintEntry(1), &QAction::triggered, this, [this] {
        DialogueClass(m_context.Run, m_context.Dialog(), m_context.Texts, [this] {
            m_dispatcher.Dispatch();
        }).Selecter();
    });
}

void MainWindowEvents::ConnectRootChoice()
{
    // There are 12 root buttons, indexed 0 to 11. SelectedRoot and TransposedRoot are kept
    // 1-based, hence the -1 in every lookup.
    for (int i = 0; i < 12; ++i) {
        RootButton* button = m_window.Root(i);
        connect(button, &QAbstractButton::clicked, this, [this, i](bool checked) {
            // Only a click that leaves the button checked chooses the root.
            if (checked)
                RootClicked(i);
        });
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            // A button let up only loses the menu checks.
            if (checked)
                return;
            // Unchecks the Root and Transpose menu entries of the chord's current roots.
            ChordObject& chord = m_context.Chord();
            m_window.Menus().RootMenuEntry(chord.SelectedRoot - 1)->setChecked(false);
            m_window.Menus().TransposeMenuEntry(chord.TransposedRoot - 1)->setChecked(false);
        });
        connect(button, &RootButton::RightPressed, this,
                [this, i] { m_context.Chord().KeySharpOrFlat(i); });
        // The tooltip text is computed at hover time, so it reflects the chord's state at that
        // moment.
        connect(button, &RootButton::Hovered, this, [this, i] {
            m_window.Root(i)->setToolTip(m_context.Chord().PutRootMessage(i));
            SetRootHighlight(i);
        });
        // Menu entries take the same paths as the buttons: RootClicked for Root and Transpose for
        // Transpose.
        connect(m_window.Menus().RootMenuEntry(i), &QAction::triggered, this,
                [this, i] { RootClicked(i); });
        connect(m_window.Menus().TransposeMenuEntry(i), &QAction::triggered, this,
                [this, i] { Transpose(i); });
    }
    connect(&m_window, &MainWindow::RootPressed, this, &MainWindowEvents::RootClicked);
    // Mouse tracking lets moves over the band reach PointerMoved, which puts out the hover
    // highlight.
    m_window.RootBand()->installEventFilter(this);
    m_window.RootBand()->setMouseTracking(true);

    // Chord types form one catalogue: majors first, then minors, then augmented, then the
    // diminished type. Family entry i maps to the family's base plus i. For example, if
    // NumberMajor were 21, Minor entry 2 would be type 23.
    const struct {
        ChordMenuFamily family;
        int count;
    } families[] = {{ChordMenuFamily::Major, 21},
                    {ChordMenuFamily::Minor, 9},
                    {ChordMenuFamily::Augmented, 10}};
    for (const auto& family : families) {
        for (int i = 0; i < family.count; ++i) {
            QAction* entry = m_window.Menus().ChordMenuEntry(family.family, i);
            const ChordMenuFamily name = family.family;
            connect(entry, &QAction::triggered, this, [this, name, i] {
                const ChordFiler& f = m_context.Filer;
                // The base is read from the filer when the entry fires, not when it is connected.
                const int base = name == ChordMenuFamily::Major   ? 0
                                 : name == ChordMenuFamily::Minor ? f.NumberMajor
                                                                  : f.NumberMajor + f.NumberMinor;
                ChooseChordType(base + i);
            });
        }
    }
    connect(m_window.Menus().DiminishedMenuEntry(), &QAction::triggered, this, [this] {
        const ChordFiler& f = m_context.Filer;
        // The single diminished entry is the type that follows the last augmented one.
        ChooseChordType(f.NumberMajor + f.NumberMinor + f.NumberAugmented);
    });
}

void MainWindowEvents::RootClicked(int index)
{
    ChordObject& chord = m_context.Chord();
    // The old root's menu checks and highlight are cleared before SelectedRoot changes, because
    // they are located through the old value.
    m_window.Menus().RootMenuEntry(chord.SelectedRoot - 1)->setChecked(false);
    m_window.Menus().TransposeMenuEntry(chord.TransposedRoot - 1)->setChecked(false);
    if (RootButton* old = m_window.Root(chord.SelectedRoot - 1))
        old->SetHighlighted(false);
    // Stores the root 1-based and applies the transposition. For example, index 4 with
    // Transposition 12 sets SelectedRoot 5 and sets the chord's root to Fold(17).
    chord.SelectedRoot = static_cast<int16_t>(index + 1);
    const int root = Fold(chord.SelectedRoot + chord.Transposition);
    chord.SetRoot(root);
    chord.TransposedRoot = static_cast<int16_t>(root);
    ShowSelectedRoot();
    // Runs ChooseChord on the current task, if there is one, after the menus and buttons show the
    // new root.
    Exec(Command::ChooseChord);
}

void MainWindowEvents::ShowSelectedRoot()
{
    const ChordObject& chord = m_context.Chord();
    m_window.Menus().RootMenuEntry(chord.SelectedRoot - 1)->setChecked(true);
    m_window.Menus().TransposeMenuEntry(chord.TransposedRoot - 1)->setChecked(true);
    m_window.Root(chord.SelectedRoot - 1)->setChecked(true);
    // The title reads "<Transpose> <note> to..." when nothing is transposed; otherwise it ends
    // with the transposed note's name.
    const QString base =
        m_context.UiText(TextId::MenuTranspose) + u' ' + m_context.Filer.Notes(chord.SelectedRoot);
    m_window.Menus().TransposeMenu()->setTitle(
        chord.TransposedRoot == chord.SelectedRoot
            ? base + QStringLiteral(" to...")
            : base + QStringLiteral(" to ") + m_context.Filer.Notes(chord.TransposedRoot));
}

// Works in the reverse direction from RootClicked. The chord's root is taken as the transposed
// root, and SelectedRoot is found by subtracting Transposition and folding. No command is run
// here.
void MainWindowEvents::ShowChosenRoot()
{
    ChordObject& chord = m_context.Chord();
    m_window.Menus().RootMenuEntry(chord.SelectedRoot - 1)->setChecked(false);
    m_window.Menus().TransposeMenuEntry(chord.TransposedRoot - 1)->setChecked(false);
    m_window.Root(chord.SelectedRoot - 1)->SetHighlighted(false);
    chord.TransposedRoot = static_cast<int16_t>(Fold(chord.Root()));
    chord.SelectedRoot = static_cast<int16_t>(Fold(chord.Root() - chord.Transposition));
    ShowSelectedRoot();
}

void MainWindowEvents::Transpose(int index)
{
    ChordObject& chord = m_context.Chord();
    // Stores the shift plus 13. For example, SelectedRoot 3 and Transpose entry 6 give 16, while
    // choosing entry 2 (the same note) gives 12, the value treated as no transposition.
    chord.Transposition = static_cast<int16_t>(index - chord.SelectedRoot + 13);
    QString caption = m_context.UiText(TextId::MenuTranspose);
    if (chord.Transposition != 12) {
        caption += u' ' + m_context.Filer.Notes(chord.SelectedRoot) + QStringLiteral(" to ") +
                   m_window.Menus().TransposeMenuEntry(index)->text().remove(u'&');
    }
    // Reapplies the unchanged selected root so the new shift reaches the chord. RootClicked sets
    // the menu title through ShowSelectedRoot, so the caption below is set afterwards to override
    // it.
    RootClicked(chord.SelectedRoot - 1);
    m_window.Menus().TransposeMenu()->setTitle(caption);
}

void MainWindowEvents::ChooseChordType(int type)
{
    // Subscript holds the catalogue number worked out by the menu handlers.
    m_context.Chord().Subscript = static_cast<int16_t>(type);
    Exec(Command::ChooseChord);
}

void MainWindowEvents::Exec(Command code)
{
    // CommandCode is set even when there is no current task; in that case nothing runs.
    m_context.Run.CommandCode = code;
    if (m_context.Run.CurrentTask)
        m_context.Run.CurrentTask->Exec();
}

void MainWindowEvents::ConnectCommands()
{
    ConnectTaskTabs();
    ConnectTaskCommands();
    ConnectPlaying();
    connect(m_window.FoundChordsList(), &QListWidget::itemClicked, this,
            [this] { Exec(Command::ChooseFoundChord); });
    m_window.ChordNamePanel()->installEventFilter(this);
    // Lets the dispatcher unload the selector through this object, so the pointers are kept in
    // step.
    m_dispatcher.UnloadChordSelector = [this] { UnloadChordSelector(); };
    // A new song starts from the chord types, not from a scale chosen before.
    connect(m_window.Menus().NewEntry(), &QAction::triggered, this, [this] {
        if (m_selector)
            m_selector->ShowChordTypes();
    });
    // Minimizing unloads the selector but keeps ChordSelectorState, so the Restored handler can
    // bring it back.
    connect(&m_window, &MainWindow::Minimized, this, [this] { UnloadChordSelector(); });
    connect(&m_window, &MainWindow::Restored, this, [this] {
        if (m_context.Run.ChordSelectorState == 5 && !m_selector)
            ShowChordSelector();
    });
    // Five standard chord pictures share one tooltip and report their clicks and keys through
    // eventFilter.
    for (int i = 0; i < 5; ++i) {
        QWidget* picture = m_window.StandardPicture(i);
        picture->setToolTip(m_context.UiText(TextId::ShowStandardChordTip));
        picture->installEventFilter(this);
    }
    QSpinBox* bank = m_window.BankArrows();
    // Bank pages run from 1 to 7.
    bank->setRange(1, 7);
    connect(bank, &QSpinBox::valueChanged, this, [this](int page) {
        // SetBankNumber is called only for a page that differs from the chord's current bank.
        if (page != m_context.Chord().BankNumber())
            m_context.Chord().SetBankNumber(page);
    });
}

void MainWindowEvents::ConnectTaskTabs()
{
    QTabBar* tabs = m_window.TaskTabs();
    // The five tab tips are listed in tab order.
    const int tips[] = {TextId::StandardChordsTabTip, TextId::DesignerChordsTabTip,
                        TextId::UnknownChordsTabTip, TextId::StoredChordsTabTip,
                        TextId::SequencerTabTip};
    for (int i = 0; i < 5; ++i)
        tabs->setTabToolTip(i, m_context.UiText(tips[i]));
    connect(tabs, &QTabBar::currentChanged, this, [this](int tab) {
        // m_lastTab is set to the new tab before dispatching and read back from the tab bar
        // afterwards. If TabChanged moves the tabs, the stored tab therefore matches the one
        // shown, and a nested currentChanged sees the right previous tab.
        const int previous = m_lastTab;
        m_lastTab = tab;
        m_dispatcher.TabChanged(tab, previous);
        m_lastTab = m_window.TaskTabs()->currentIndex();
    });
    // Task menu entries only switch tabs, which goes through the same currentChanged path.
    for (int i = 0; i < 5; ++i) {
        connect(m_window.Menus().TaskMenuEntry(i), &QAction::triggered, this,
                [this, i] { m_window.TaskTabs()->setCurrentIndex(i); });
    }
}

void MainWindowEvents::ConnectTaskCommands()
{
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    const MainMenus::EditEntrySet& entries = m_window.Menus().EditEntries();
    const struct {
        QPushButton* button;
        QAction* menu;
        Command code;
    } commands[] = {{buttons.Restart, entries.Restart, Command::Restart},
                    {buttons.Delete, entries.Delete, Command::Delete},
                    {buttons.DeleteAll, entries.DeleteAll, Command::DeleteAll},
                    {buttons.Store, entries.Store, Command::Store}};
    for (const auto& command : commands) {
        const Command code = command.code;
        // Each button and its Edit menu entry share one lambda, so both run the same code. Only
        // Store handles pending events before it runs.
        const auto run = [this, code] {
            if (code == Command::Store)
                QCoreApplication::processEvents();
            Exec(code);
        };
        connect(command.button, &QPushButton::clicked, this, run);
        connect(command.menu, &QAction::triggered, this, run);
    }
    // Copy and Paste call the task directly rather than going through CommandCode; with no task,
    // nothing happens.
    connect(entries.Copy, &QAction::triggered, this, [this] {
        if (m_context.Run.CurrentTask)
            m_context.Run.CurrentTask->Copy();
    });
    connect(entries.Paste, &QAction::triggered, this, [this] {
        if (m_context.Run.CurrentTask)
            m_context.Run.CurrentTask->Paste();
    });
}

void MainWindowEvents::ConnectPlaying()
{
    QPushButton* sound = m_window.SoundButton();
    connect(sound, &QPushButton::clicked, this, [this] {
        // The sound switch goes through the dispatcher, and then the captions are refreshed from
        // the new MIDI state.
        m_context.Run.CommandCode = Command::SwitchSound;
        m_dispatcher.Dispatch();
        UpdateSoundCaptions();
    });
    // The menu entry clicks the button, so both take the identical path.
    connect(m_window.Menus().SoundMenuEntry(), &QAction::triggered, sound, &QPushButton::click);

    QPushButton* strum = m_window.StrumButton();
    // Shared by the Strum button and its menu entry. It clears DemoFlag and unchecks Pause before
    // dispatching Strum.
    const auto startStopStrum = [this] {
        m_context.MCI().DemoFlag = 0;
        m_window.PauseButton()->setChecked(false);
        m_context.Run.CommandCode = Command::Strum;
        m_dispatcher.Dispatch();
    };
    connect(strum, &QPushButton::clicked, this, startStopStrum);
    // Play - Strum is the Strum button's command: offered when the button is,
    // and on the Space key wherever the focus is not in a text field.
    QAction* strumEntry = m_window.Menus().StrumMenuEntry();
    connect(strumEntry, &QAction::triggered, this, startStopStrum);
    strumEntry->setShortcut(QKeySequence(Qt::Key_Space));
    strumEntry->setShortcutContext(Qt::WindowShortcut);
    // The entry copies the button's enabled state here; eventFilter keeps it in step on
    // EnabledChange from the filter installed next.
    strumEntry->setEnabled(strum->isEnabled());
    strum->installEventFilter(this);
    connect(m_window.PauseButton(), &QPushButton::clicked, this,
            [this] { m_context.MCI().Pause(); });

    QSlider* tempo = m_window.TempoSlider();
    // About 40 to 240 beats a minute; 123 is 120.
    tempo->setRange(41, 246);
    connect(tempo, &QSlider::valueChanged, this, [this](int value) {
        // TempoScale::FactorAt converts the slider value into the engine's tempo factor. The
        // caption then shows the beats per minute that the engine reports.
        m_context.MCI().SetTempo(TempoScale::FactorAt(value));
        m_window.TempoBox()->setTitle(
            QStringLiteral("Tempo-%1 beats/m").arg(m_context.MCI().BeatsPerMinute()));
    });
}

void MainWindowEvents::UpdateSoundCaptions()
{
    // Sound is shown as working exactly when MIDIError is empty.
    m_window.ShowSoundState(m_context.MCI().MIDIError.isEmpty());
}

void MainWindowEvents::ConnectHover()
{
    for (QPushButton* button : m_window.SetupButtons().All())
        button->installEventFilter(this);
    // Mouse tracking on the command panel lets moves over it put out every set-up button's
    // highlight.
    QWidget* panel = m_window.CommandPanel();
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
}

void MainWindowEvents::SetRootHighlight(int index)
{
    // The previous highlight is turned off only if it belongs to another button, so hovering the
    // same root keeps it lit. An index of -1 only clears.
    if (m_highlightedRoot >= 0 && m_highlightedRoot != index)
        m_window.Root(m_highlightedRoot)->SetHighlighted(false);
    m_highlightedRoot = -1;
    if (index < 0)
        return;
    // The selected root is not highlighted while its button is checked. For example, with root 5
    // selected and checked, hovering index 4 lights nothing.
    if (index != m_context.Chord().SelectedRoot - 1 || !m_window.Root(index)->isChecked()) {
        m_window.Root(index)->SetHighlighted(true);
        m_highlightedRoot = index;
    }
}

bool MainWindowEvents::IsSetupButton(const QObject* watched) const
{
    for (const QPushButton* button : m_window.SetupButtons().All()) {
        if (watched == button)
            return true;
    }
    return false;
}

int MainWindowEvents::StandardPictureIndex(const QObject* watched) const
{
    // Returns the picture's index from 0 to 4, or -1 for any other object.
    for (int i = 0; i < 5; ++i) {
        if (watched == m_window.StandardPicture(i))
            return i;
    }
    return -1;
}

bool MainWindowEvents::StandardPictureChosen(QObject* watched)
{
    const int index = StandardPictureIndex(watched);
    if (index < 0)
        return false;
    // Records the picture's index, then runs ChooseShape on the current task.
    m_context.Run.SelectedStandard = static_cast<int16_t>(index);
    Exec(Command::ChooseShape);
    return true;
}

void MainWindowEvents::PointerEntered(QObject* watched)
{
    // Only set-up buttons light up; the cast is valid because every set-up button is a widget.
    if (IsSetupButton(watched))
        SetHighlight(static_cast<QWidget*>(watched), true);
}

void MainWindowEvents::PointerMoved(QObject* watched)
{
    // A move over the root band clears the root highlight; a move over the command panel clears
    // every set-up button's highlight.
    if (watched == m_window.RootBand()) {
        SetRootHighlight(-1);
    } else if (watched == m_window.CommandPanel()) {
        for (QPushButton* button : m_window.SetupButtons().All())
            SetHighlight(button, false);
    }
}

bool MainWindowEvents::MousePressed(QObject* watched, const QMouseEvent* mouse)
{
    // Returning false lets the picture receive the press too.
    if (mouse->button() == Qt::LeftButton && StandardPictureChosen(watched))
        return false; // the picture still takes the focus
    // Left clicks on the chord-name panel are consumed even while it is disabled; the selector
    // opens only when it is enabled.
    if (watched == m_window.ChordNamePanel() && mouse->button() == Qt::LeftButton) {
        if (m_window.ChordNamePanel()->isEnabled())
            ShowChordSelector();
        return true;
    }
    return false;
}

bool MainWindowEvents::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Space on a focused chord picture chooses it rather than strumming.
        if (StandardPictureIndex(watched) >= 0 &&
            IsChooseKey(static_cast<QKeyEvent*>(event)->key()))
            event->accept();
        break;
    case QEvent::KeyPress:
        // The key is consumed only when it is a choose key pressed on a standard picture.
        handled =
            IsChooseKey(static_cast<QKeyEvent*>(event)->key()) && StandardPictureChosen(watched);
        break;
    case QEvent::EnabledChange:
        if (watched == m_window.StrumButton())
            m_window.Menus().StrumMenuEntry()->setEnabled(m_window.StrumButton()->isEnabled());
        break;
    case QEvent::Enter: PointerEntered(watched); break;
    case QEvent::MouseMove: PointerMoved(watched); break;
    case QEvent::MouseButtonPress:
        handled = MousePressed(watched, static_cast<QMouseEvent*>(event));
        break;
    default: break;
    }
    // Events no helper took go on to QObject's filter, which does not stop them.
    return handled || QObject::eventFilter(watched, event);
}

} // namespace fingrove
