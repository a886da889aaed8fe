/*
 * Builds the main window's widgets on one central design surface and registers each control placed
 * through Place with the window layout under its design rectangle, so that later layout passes can
 * scale it. The constructor runs the builders in a fixed order: menus, top band, task band, guitar
 * host and guitar, tuner panel, strum panel, handing controls to the guitar, strum set-up and
 * foot. Once built, the window carries out view requests from the chord, sound, tutorial and
 * guitar code on its own controls, the top band or the menus. Resizes and window-state changes
 * restart a single-shot 500 ms timer whose timeout emits LayoutPassDue.
 */
#include "app/MainWindow.h"

#include "app/ButtonIcons.h"
#include "app/ControlEnabling.h"
#include "app/MainWindowStyle.h"
#include "app/RootButton.h"
#include "app/TopBand.h"
#include "guitar/ui/Guitar.h"
#include "run/RunContext.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fingrove {

namespace {

using Kind = WindowLayout::Kind;

// Builds the "Name_index" object names of control arrays; ("Standards", 2) gives "Standards_2".
QString Indexed(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

} // namespace

MainWindow::MainWindow(RunContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("MDIForm1"));
    BuildMenus();
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("DesignSurface"));
    m_surface->setAttribute(Qt::WA_StyledBackground, true);
    m_surface->setStyleSheet(MainWindowStyleSheet());
    setCentralWidget(m_surface);
    // The top band gets the layout by reference, so its root buttons are registered alongside the
    // rest.
    m_top = new TopBand(m_surface, m_layout);
    BuildTaskBand(m_surface);
    m_guitarHost = new QFrame;
    // The host spans design x 0..10000 from y 2520, the same band the tuner panel (left, hidden)
    // and the strum panel (x 10000..12000) share; 2520 is where the task band ends (780 + 1740).
    Place(m_guitarHost, QStringLiteral("GuitarHost"), m_surface, {0, 2520, 10000, 4500});
    // The guitar needs its host placed first, and is then registered as the context's fretboard
    // view.
    m_guitar = new Guitar(context, context.Board(), m_guitarHost);
    context.ChordViews.Fretboard = m_guitar;
    BuildTunerPanel(m_surface);
    BuildStrumPanel(m_surface);
    // The string buttons show the strings of the chord on the neck.
    std::array<QAbstractButton*, 6> strings{};
    // Must follow BuildStrumPanel, which fills m_stringButtons; before that all six entries are
    // null.
    std::copy(m_stringButtons.begin(), m_stringButtons.end(), strings.begin());
    m_guitar->SetMainWindowControls(strings, m_soundButton);
    BuildStrumSetup(m_surface);
    BuildFoot(m_surface);
    setMinimumSize(480, 360);
    resize(800, 560);

    // Single-shot, so only the last restart within 500 ms fires LayoutPassDue.
    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(500);
    connect(&m_resizeTimer, &QTimer::timeout, this, &MainWindow::LayoutPassDue);
}

// Names, parents and registers a control with its design rectangle, kind and array index (plain
// control, 0 by default); returns the widget so builders can keep or nest into it.
QWidget* MainWindow::Place(QWidget* widget, const QString& name, QWidget* parent, QRect design,
                           WindowLayout::Kind kind, int index)
{
    widget->setObjectName(name);
    widget->setParent(parent);
    m_layout.Add(widget, design, kind, index);
    return widget;
}

void MainWindow::BuildMenus()
{
    // Exit goes through close(), and so through closeEvent and ExitRequested.
    m_menus = std::make_unique<MainMenus>(menuBar());
    connect(m_menus->ExitEntry(), &QAction::triggered, this, &MainWindow::close);
    connect(m_menus->HelpEntries().About, &QAction::triggered, this, &MainWindow::AboutRequested);
}

void MainWindow::BuildTaskBand(QWidget* surface)
{
    // The band runs from y 780 to 2520, the top of the guitar host.
    auto* band = Place(new QFrame, QStringLiteral("SSPanel2"), surface, {0, 780, 12000, 1740});
    m_taskBand = band;
    auto* tabs = new QTabBar;
    // Five empty, disabled tabs; nothing here gives them captions or enables them.
    for (int i = 0; i < 5; ++i)
        tabs->addTab(QString());
    tabs->setEnabled(false);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    // The tabs have the band's whole width: their captions and padding scale
    // with the font, which shrinks less than the width on narrow screens.
    Place(tabs, QStringLiteral("SSTab1"), band, {60, 30, 11880, 330});
    m_taskTabs = tabs;

    // The command panel starts at y 360, just under the tabs (30 + 330).
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel4"), band, {60, 360, 11880, 1320});
    m_commandPanel = panel;
    m_tutorial = new QPlainTextEdit;
    m_tutorial->setReadOnly(true);
    m_tutorial->setFocusPolicy(Qt::NoFocus);
    m_tutorial->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(m_tutorial, QStringLiteral("Label2"), panel, {45, 45, 3600, 1230});
    m_chordPictures = new QGroupBox;
    Place(m_chordPictures, QStringLiteral("Panel3d4"), panel, {3705, 15, 3960, 1260});
    for (int i = 0; i < 5; ++i) {
        auto* picture = new QLabel;
        picture->setAlignment(Qt::AlignCenter);
        picture->setFocusPolicy(Qt::StrongFocus);
        // Picture i sits at x 30 + i × 785; the fifth (i = 4) spans 3170..3930, inside the group's
        // width of 3960.
        Place(picture, Indexed(QStringLiteral("Standards"), i), m_chordPictures,
              {30 + i * 785, 210, 760, 1020}, Kind::ChordPicture, i);
        m_standardPictures[size_t(i)] = picture;
    }
    m_foundChords = new QListWidget;
    m_foundChords->hide();
    // Takes nearly the chord-picture group's rectangle and starts hidden, so it stands in the same
    // place as the pictures.
    Place(m_foundChords, QStringLiteral("List1"), panel, {3705, 45, 3960, 1230});

    // Each row gives a button's design name, rectangle, checkability and the member that receives
    // the created pointer; every button starts disabled.
    const struct {
        const char* name;
        QRect design;
        bool checkable;
        QPushButton** button;
    } buttons[] = {
        {"StrummerButton", {7725, 45, 1290, 420}, false, &m_strumButton},
        {"Saver", {7725, 495, 1290, 360}, false, &m_taskButtons.Store},
        {"Backer", {7725, 885, 1290, 360}, false, &m_taskButtons.Restart},
        {"Sound", {9075, 45, 600, 420}, true, &m_soundButton},
        {"SSRibbon3", {9705, 45, 600, 420}, true, &m_pauseButton},
        {"Deleter", {9075, 495, 1230, 360}, false, &m_taskButtons.Delete},
        {"DeleteAll", {9075, 885, 1230, 360}, false, &m_taskButtons.DeleteAll},
        {"SeqDisp", {10395, 885, 360, 360}, true, &m_setupButtons.Sequencer},
        {"Command3D2", {10785, 885, 360, 360}, false, &m_setupButtons.MidiSetup},
        {"Command3D5", {11160, 885, 360, 360}, false, &m_setupButtons.StrumSetup},
        {"Command3d4", {10395, 495, 360, 360}, false, &m_setupButtons.Tuner},
        {"BackGrndButton", {10785, 495, 360, 360}, false, &m_setupButtons.GuitarPicture},
    };
    for (const auto& entry : buttons) {
        auto* button = new QPushButton;
        button->setCheckable(entry.checkable);
        button->setEnabled(false);
        Place(button, QString::fromLatin1(entry.name), panel, entry.design);
        *entry.button = button;
    }
    // Must come after the loop above, since it reads the member pointers that loop has just
    // written.
    const struct {
        QPushButton* button;
        QIcon icon;
    } icons[] = {{m_soundButton, ButtonIcons::Sound(true)},
                 {m_pauseButton, ButtonIcons::Pause()},
                 {m_setupButtons.Sequencer, ButtonIcons::Sequencer()},
                 {m_setupButtons.MidiSetup, ButtonIcons::Midi()},
                 {m_setupButtons.StrumSetup, ButtonIcons::Strum()},
                 {m_setupButtons.Tuner, ButtonIcons::Tuner()},
                 {m_setupButtons.GuitarPicture, ButtonIcons::GuitarPicture()}};
    for (const auto& icon : icons)
        icon.button->setIcon(icon.icon);
    m_tempoBox = new QGroupBox;
    Place(m_tempoBox, QStringLiteral("Frame2"), panel, {10290, 0, 1560, 450});
    m_tempoSlider = new QSlider(Qt::Horizontal);
    Place(m_tempoSlider, QStringLiteral("HScroll1"), m_tempoBox, {60, 210, 1440, 210});
}

// Starts hidden and covers the left part of the guitar host; its groups stack downward (45..735,
// 810..1590, 1665..2445) with the finish button below at 2640.
void MainWindow::BuildTunerPanel(QWidget* surface)
{
    // Wide enough for its captions ("Tuning on computer guitar").
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel3"), surface, {0, 2520, 2700, 4500});
    panel->hide();
    m_tunerPanel = panel;
    auto* tuning = Place(new QGroupBox, QStringLiteral("TuningFrame"), panel, {45, 45, 2610, 690});
    m_tuningList = new QComboBox;
    Place(m_tuningList, QStringLiteral("Combo1"), tuning, {60, 270, 2490, 330});
    auto* capo = Place(new QGroupBox, QStringLiteral("CapoFrame"), panel, {45, 810, 2610, 780});
    m_capoLabel = new QLabel;
    Place(m_capoLabel, QStringLiteral("Panel3d2"), capo, {60, 270, 1950, 420});
    m_capoArrows = new QSpinBox;
    Place(m_capoArrows, QStringLiteral("Spin1"), capo, {2070, 270, 480, 420});
    auto* timer =
        Place(new QGroupBox, QStringLiteral("PickTimerFrame"), panel, {45, 1665, 2610, 780});
    m_noteLength = new QLabel;
    Place(m_noteLength, QStringLiteral("Panel3D7"), timer, {60, 270, 1950, 420});
    m_noteLengthArrows = new QSpinBox;
    Place(m_noteLengthArrows, QStringLiteral("Spin2"), timer, {2070, 270, 480, 420});
    m_tunerFinish = new QPushButton;
    Place(m_tunerFinish, QStringLiteral("Command3D6"), panel, {750, 2640, 1200, 420});
}

void MainWindow::BuildStrumPanel(QWidget* surface)
{
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel5"), surface, {10000, 2520, 2000, 4500});
    m_strumPanel = panel;
    auto* strums = Place(new QGroupBox, QStringLiteral("Frame3"), panel, {45, 30, 1910, 2130});
    m_strumList = new QTreeWidget;
    m_strumList->setHeaderHidden(true);
    Place(m_strumList, QStringLiteral("Outline1"), strums, {60, 225, 1790, 1845});
    m_strumTasks = new QComboBox;
    Place(m_strumTasks, QStringLiteral("Combo2"), panel, {45, 2205, 1910, 330});
    // The strum task list and the attack slider both start disabled.
    m_strumTasks->setEnabled(false);
    auto* attack = Place(new QGroupBox, QStringLiteral("Frame1"), panel, {45, 2580, 1910, 540});
    m_attackSlider = new QSlider(Qt::Horizontal);
    Place(m_attackSlider, QStringLiteral("HScroll2"), attack, {60, 240, 1790, 225});
    m_attackSlider->setEnabled(false);
    auto* marks = Place(new QFrame, QStringLiteral("Picture3"), panel, {45, 3165, 1050, 1290});
    m_stringMarkBox = marks;
    auto* chordName = new QLabel;
    chordName->setAlignment(Qt::AlignCenter);
    chordName->setWordWrap(true);
    Place(chordName, QStringLiteral("Label3"), marks, {30, 30, 990, 330});
    m_stringMarkChord = chordName;
    for (int i = 1; i <= 6; ++i) {
        auto* mark = new QFrame;
        // Each mark is a thin yellow strip, hidden until ShowSoundingStrings shows it.
        mark->setStyleSheet(QStringLiteral("background:#ffe27a;"));
        mark->hide();
        // String 1 (low E) lies at the foot, as on the neck seen from the player.
        const int y = 3165 + 30 + (6 - i) * 210 + 100;
        Place(mark, Indexed(QStringLiteral("Line1"), i), panel, {90, y, 960, 0}, Kind::Line, i);
        m_stringMarks[size_t(i - 1)] = mark;
    }
    for (int j = 0; j < 6; ++j) {
        auto* button = new QPushButton;
        button->setEnabled(false);
        // Button j sits at y 3195 + (5 - j) × 210, so button 0 spans 4245..4440 and the mark of
        // string 1 (y 4345) runs through its middle; buttons are indexed 0..5, marks 1..6.
        Place(button, Indexed(QStringLiteral("SSRibbon1"), j), panel,
              {1140, 3195 + (5 - j) * 210, 800, 195}, Kind::StringButton, j);
        m_stringButtons[size_t(j)] = button;
    }
}

void MainWindow::BuildStrumSetup(QWidget* surface)
{
    // Laid out by the panel that opens it, beside the strum panel; its contents
    // follow the font.
    StrumSetupControls& c = m_strumSetup;
    // None of the set-up's controls go through Place: Qt layouts size them by the font, and only
    // the frame is parented here; the layouts reparent the rest.
    c.Frame = new QFrame(surface);
    c.Frame->setObjectName(QStringLiteral("StrumSetupPanel"));
    c.Frame->setAttribute(Qt::WA_StyledBackground, true);
    c.Frame->hide();
    auto* layout = new QVBoxLayout(c.Frame);
    auto* files = new QGroupBox;
    files->setObjectName(QStringLiteral("Frame5"));
    auto* filesLayout = new QVBoxLayout(files);
    c.Files = new QListWidget;
    c.Files->setObjectName(QStringLiteral("File1"));
    filesLayout->addWidget(c.Files);
    // The files group and the custom list share the height 2 : 3.
    layout->addWidget(files, 2);
    c.CustomList = new QListWidget;
    c.CustomList->setObjectName(QStringLiteral("Outline2"));
    layout->addWidget(c.CustomList, 3);
    auto* customButtons = new QHBoxLayout;
    const auto button = [](const char* name) {
        auto* b = new QPushButton;
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    c.Add = button("CustomAdder");
    c.Delete = button("CustomDeleter");
    c.AddAll = button("CustomAll");
    for (QPushButton* b : {c.Add, c.Delete, c.AddAll})
        customButtons->addWidget(b);
    layout->addLayout(customButtons);
    auto* closing = new QHBoxLayout;
    c.Ok = button("SSCommand2");
    c.Cancel = button("SSCommand1");
    closing->addWidget(c.Ok);
    closing->addWidget(c.Cancel);
    layout->addLayout(closing);
}

void MainWindow::BuildFoot(QWidget* surface)
{
    // The foot starts at y 7020, where the guitar band ends (2520 + 4500).
    auto* foot = Place(new QFrame, QStringLiteral("Picture2"), surface, {0, 7020, 12000, 1200});
    m_foot = foot;
    // Stored chord n stands at place k = n mod 15 of its page: left = k x L0 + (k - 1) x W0
    // from the first picture's left L0 and width W0; the page box sits after the fifteenth.
    auto* first = new StoredChordPicture(m_context, 0);
    // Picture 0 is built here with the foot's other controls and kept hidden; the strip receives
    // the foot and the layout for the rest.
    first->hide();
    Place(first, QStringLiteral("Picture1_0"), foot, {60, 60, 680, 1080});
    m_bankBox = new QGroupBox;
    Place(m_bankBox, QStringLiteral("SSFrame2"), foot, {11160, 45, 780, 1110});
    m_bankArrows = new QSpinBox;
    Place(m_bankArrows, QStringLiteral("SpinButton1"), m_bankBox, {75, 450, 630, 390});
    m_storedChords = new StoredChordStrip(m_context, *foot, m_layout, this);
}

// Works on the current rectangles, not the design ones. QRect::right() is left + width - 1, hence
// the + 1. With the panel at 10000 (width 2000) and the host at 0 (width 10000), right is 11999;
// docking left puts the panel at 0 and the host at 2000, and docking right again puts the panel
// back at 11999 + 1 - 2000 = 10000.
void MainWindow::DockStrumPanel(bool left)
{
    QWidget* panel = m_strumPanel;
    QWidget* host = m_guitarHost;
    QRect panelRect = m_layout.CurrentTwips(panel);
    QRect hostRect = m_layout.CurrentTwips(host);
    const int right = std::max(panelRect.right(), hostRect.right());
    if (left) {
        panelRect.moveLeft(0);
        hostRect.moveLeft(panelRect.width());
    } else {
        hostRect.moveLeft(0);
        panelRect.moveLeft(right + 1 - panelRect.width());
    }
    m_layout.SetCurrentTwips(panel, panelRect);
    m_layout.SetCurrentTwips(host, hostRect);

    QWidget* marks = m_stringMarkBox;
    QRect marksRect = m_layout.CurrentTwips(marks);
    const QRect button0 = m_layout.CurrentTwips(m_stringButtons[0]);
    // The marks should end up on the side opposite the dock side, facing the neck, so a swap is
    // needed exactly when they already lie on the dock side.
    const bool marksLeft = marksRect.x() < button0.x();
    if (marksLeft == left) {
        // Swap the mark box and the buttons across the panel.
        const int buttonsX = marksRect.x();
        // From the build positions (marks box at 45, width 1050; button 0 at 1140, width 800),
        // docking left moves the box to 1140 + 800 - 1050 = 890, the buttons to 45 and each mark
        // to 890 + (1050 - 960) / 2 = 935.
        marksRect.moveLeft(button0.x() + button0.width() - marksRect.width());
        m_layout.SetCurrentTwips(marks, marksRect);
        for (QWidget* button : m_stringButtons) {
            QRect r = m_layout.CurrentTwips(button);
            r.moveLeft(buttonsX);
            m_layout.SetCurrentTwips(button, r);
        }
        for (QWidget* mark : m_stringMarks) {
            QRect r = m_layout.CurrentTwips(mark);
            r.moveLeft(marksRect.x() + (marksRect.width() - r.width()) / 2);
            m_layout.SetCurrentTwips(mark, r);
        }
    }
}

void MainWindow::ShowBusy(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// In pixels of the central surface, not in design units.
int MainWindow::SurfaceHeight() const
{
    return m_surface->height();
}

void MainWindow::ResizeControlsOn(double x, double y, double fontScale)
{
    m_layout.ResizeControlsOn(x, y, fontScale);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    WindowResized();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximising, minimising and restoring arrive here rather than as resizes alone.
    if (event->type() == QEvent::WindowStateChange)
        WindowResized();
}

void MainWindow::WindowResized()
{
    // The layout pass runs once the resizing has stopped for half a second.
    m_resizeTimer.stop();
    // Stopping first makes every call restart the countdown; a minimised window only reports
    // itself and schedules no pass.
    if (isMinimized()) {
        emit Minimized();
    } else {
        emit Restored();
        if (!isMaximized())
            m_menus->HelpEntries().StandardChordsDemo->setEnabled(false);
        // No pass after start-up is complete only, while a dialog is open, or on the first call
        // after coming back from minimised, since m_wasMinimized still holds the previous call's
        // state.
        if (m_context.Run.StartUpDone && !m_wasMinimized && !m_context.Run.DialogOpen)
            m_resizeTimer.start();
    }
    m_wasMinimized = isMinimized();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close always goes ahead; ExitRequested only reports it.
    event->accept();
    emit ExitRequested();
}

void MainWindow::CaptionNoteMenus()
{
    // The filer numbers notes 1..12, the menu entries and root buttons 0..11.
    for (int i = 0; i < 12; ++i)
        CaptionNoteEntries(i, m_context.Filer.Notes(i + 1));
}

void MainWindow::EnableRootChoice(bool on)
{
    m_top->EnableRootChoice(on);
    for (int i = 0; i < 12; ++i)
        m_menus->EnableNoteEntries(i, on);
}

void MainWindow::EnableChordChoice(bool on)
{
    QLabel* name = m_top->ChordName();
    // On shows the long name of the current chord's Subscript; off leaves the panel blank.
    name->setText(on ? m_context.Filer.LongName(m_context.Chord().Subscript) : QString());
    name->setEnabled(on);
    m_menus->EnableChordMenus(on);
}

void MainWindow::DisableRootAndChordChoice()
{
    EnableRootChoice(false);
    EnableChordChoice(false);
}

// The picture numbers are ignored; the button shows the note's current spelling, and the top
// band's root picture is repainted only for the checked button.
void MainWindow::SetRootButtonPictures(int index, int, int)
{
    // The buttons draw their note name in its current spelling.
    const QString note = m_context.Filer.Notes(index + 1);
    Root(index)->setText(note);
    if (Root(index)->isChecked())
        m_top->RepaintRootPicture(note);
}

void MainWindow::CaptionNoteEntries(int index, const QString& name)
{
    m_menus->CaptionNoteEntries(index, name);
    // Keeps the menu entry and the root button captioned alike.
    Root(index)->setText(name);
}

void MainWindow::UncheckRootEntry(int index)
{
    m_menus->UncheckRootEntry(index);
}

void MainWindow::CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption)
{
    m_menus->CaptionChordMenu(family, index, caption);
}

void MainWindow::ShowFoundChords(const QStringList& lines)
{
    // Replaces the list's contents rather than appending.
    m_foundChords->clear();
    m_foundChords->addItems(lines);
}

void MainWindow::ClearChordName()
{
    m_top->ChordName()->clear();
}

void MainWindow::HideRootPicture()
{
    m_top->HideRootPicture();
}

void MainWindow::WriteNotes(int flag)
{
    const ChordObject& chord = m_context.Chord();
    const ChordFiler& filer = m_context.Filer;
    // A flag of -1 chooses the filer's long name for the chord's Subscript; any other value uses
    // the chord's own Name().
    const QString name = flag == -1 ? filer.LongName(chord.Subscript) : chord.Name();
    m_top->ChordName()->setText(name);
    m_stringMarkChord->setText(filer.Notes(chord.Root()) + u' ' + name);
    m_top->ShowRootPicture(filer.Notes(chord.Root()));
    std::array<int, 7> tones{};
    // Relative notes 1..7 land in tones[0..6].
    for (int k = 1; k <= 7; ++k)
        tones[size_t(k - 1)] = chord.RelativeNote(k);
    m_top->ShowChordTones(tones);
}

void MainWindow::EnableFileChoice(bool enable)
{
    // Enabling is refused while the chord is empty; disabling always applies.
    if (enable && m_context.Chord().Count() == 0)
        return;
    for (int i = 1; i <= 3; ++i)
        Enable(m_menus->FileEntry(i), enable);
    Enable(m_menus->NewEntry(), enable);
    // The sequence's "changed" mark follows here once sequences exist.
}

void MainWindow::ShowBankNumber(int page)
{
    m_bankBox->setTitle(QString::number(page));
    // The title is always set; the spin box is touched only when it differs, with its signals
    // blocked so the change is not echoed back as a user page change.
    if (m_bankArrows->value() != page) {
        const QSignalBlocker block(m_bankArrows);
        m_bankArrows->setValue(page);
    }
}

void MainWindow::ShowStoredChordPicture(int index, bool visible)
{
    // Pictures that do not exist (yet) are passed over.
    if (QWidget* picture = m_storedChords->Picture(index)) {
        picture->setVisible(visible);
        // A shown picture is brought to the top of its siblings, a hidden one sent to the bottom.
        if (visible)
            picture->raise();
        else
            picture->lower();
    }
}

void MainWindow::DisplaySavedChord(int slot)
{
    m_storedChords->Display(slot);
}

void MainWindow::SetSoundMenuCaption(const QString& caption)
{
    m_menus->SoundMenuEntry()->setText(caption);
}

void MainWindow::ShowSoundState(bool on)
{
    m_soundButton->setChecked(on);
    m_soundButton->setIcon(ButtonIcons::Sound(on));
    // The tip and the menu entry name the action the next click performs: with sound on they offer
    // turning it off.
    m_soundButton->setToolTip(m_context.UiText(on ? TextId::SoundOffTip : TextId::SoundOnTip));
    m_menus->SoundMenuEntry()->setText(
        m_context.UiText(on ? TextId::MenuMidiOff : TextId::MenuMidiOn));
}

void MainWindow::ShowSoundingStrings(int strings)
{
    // Bit s - 1 stands for string s; strings = 33 (bits 0 and 5) shows the marks of strings 1 and
    // 6 and hides the rest.
    for (int s = 1; s <= 6; ++s)
        StringMark(s)->setVisible(strings & (1 << (s - 1)));
}

double MainWindow::TempoSliderValue() const
{
    // The slider's integer position, returned as a double.
    return m_tempoSlider->value();
}

void MainWindow::ShowStrumming(bool playing)
{
    QPushButton* strum = m_strumButton;
    strum->setText(m_context.UiText(playing ? TextId::StrumButtonStop : TextId::StrumButtonStart));
    // Style sheet rules that select on the "playing" property apply again only after the style
    // unpolishes and repolishes the button.
    strum->setProperty("playing", playing);
    strum->style()->unpolish(strum);
    strum->style()->polish(strum);
    m_menus->StrumMenuEntry()->setText(
        m_context.UiText(playing ? TextId::MenuStopStrum : TextId::MenuStrum));
}

void MainWindow::ReleasePauseButton()
{
    // Only the checked state is cleared; the icon is left as it is.
    m_pauseButton->setChecked(false);
}

void MainWindow::ShowTutorialText(const QString& text)
{
    m_tutorial->setPlainText(text);
}

QString MainWindow::TutorialText() const
{
    return m_tutorial->toPlainText();
}

} // namespace fingrove
