#include "app/MainWindow.h"

#include "app/ButtonIcons.h"
#include "app/GUIClass.h"
#include "app/RootButton.h"
#include "run/RunContext.h"
#include "guitar/ui/Guitar.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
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

namespace fingrove {

namespace {

using Kind = WindowLayout::Kind;

// The chord-tone colours: root, then the other chord tones in order.
const QColor NoteColours[7] = {QColor(255, 255, 0),   QColor(0, 255, 0),   QColor(255, 0, 0),
                               QColor(255, 255, 255), QColor(255, 0, 255), QColor(0, 255, 255),
                               QColor(128, 128, 255)};

// Room in the Chord menu for each family.
constexpr int MajorEntries = 21;
constexpr int MinorEntries = 9;
constexpr int AugmentedEntries = 10;

QString Indexed(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

const char* StyleSheet = R"(
#DesignSurface { background: #1b2030; }
#SSPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2e3750, stop:1 #1e2433);
            border-bottom: 1px solid #0e1118; }
#SSPanel2 { background: #252b3b; border-bottom: 1px solid #0e1118; }
#SSPanel4 { background: #2d3446; border: 1px solid #3b4459; border-radius: 6px; }
#SSPanel3, #SSPanel5 { background: #252b3b; border-left: 1px solid #0e1118;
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
QListWidget#List1 { background: #fff8a8; color: #1d1a00; border: 1px solid #b4a640; }
QTabBar::tab { background: #30384b; color: #c9d1e2; padding: 3px 12px; border: 1px solid #0e1118;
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

MainWindow::MainWindow(RunContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("MDIForm1"));
    BuildMenus();
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("DesignSurface"));
    m_surface->setAttribute(Qt::WA_StyledBackground, true);
    m_surface->setStyleSheet(QString::fromLatin1(StyleSheet));
    setCentralWidget(m_surface);
    BuildTopBand(m_surface);
    BuildTaskBand(m_surface);
    auto* guitarHost = new QFrame;
    Place(guitarHost, QStringLiteral("GuitarHost"), m_surface, {0, 2520, 10000, 4500});
    m_guitar = new Guitar(context, context.Board(), guitarHost);
    context.ChordViews.Fretboard = m_guitar;
    BuildTunerPanel(m_surface);
    BuildStrumPanel(m_surface);
    BuildFoot(m_surface);
    setMinimumSize(480, 360);
    resize(800, 560);

    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(500);
    connect(&m_resizeTimer, &QTimer::timeout, this, &MainWindow::LayoutPassDue);
}

QWidget* MainWindow::Place(QWidget* widget, const QString& name, QWidget* parent, QRect design,
                           WindowLayout::Kind kind, int index)
{
    widget->setObjectName(name);
    widget->setParent(parent);
    m_layout.Add(widget, design, kind, index);
    return widget;
}

RootButton* MainWindow::Root(int index) const
{
    return static_cast<RootButton*>(m_rootButtons->button(index));
}

QAction* MainWindow::AddAction(QMenu* menu, const QString& name, bool enabled)
{
    auto* action = menu->addAction(name);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

QMenu* MainWindow::AddMenu(QMenu* parentMenu, const QString& name)
{
    QMenu* menu = parentMenu ? parentMenu->addMenu(name) : menuBar()->addMenu(name);
    menu->setObjectName(name);
    return menu;
}

void MainWindow::BuildMenus()
{
    QMenu* file = AddMenu(nullptr, QStringLiteral("FileM"));
    AddAction(file, QStringLiteral("NewM"));
    for (int i = 0; i < 4; ++i)
        AddAction(file, Indexed(QStringLiteral("FileChoice"), i));
    file->addSeparator();
    for (int i = 0; i < 2; ++i)
        AddAction(file, Indexed(QStringLiteral("PrintChoice"), i));
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("ExitChoice"), true), &QAction::triggered, this,
            &MainWindow::close);

    QMenu* edit = AddMenu(nullptr, QStringLiteral("EditM"));
    AddAction(edit, QStringLiteral("CopyM"));
    edit->addSeparator();
    for (const char* name : {"Copy2M", "PasteM", "DeleteAllM", "DeleteM"})
        AddAction(edit, QString::fromLatin1(name));
    edit->addSeparator();
    AddAction(edit, QStringLiteral("RestartM"));
    edit->addSeparator();
    AddAction(edit, QStringLiteral("StoreM"));

    QMenu* root = AddMenu(nullptr, QStringLiteral("KeyList"));
    for (int i = 0; i < 12; ++i)
        AddAction(root, Indexed(QStringLiteral("key"), i))->setCheckable(true);

    QMenu* chords = AddMenu(nullptr, QStringLiteral("ChordNames"));
    const struct {
        const char* menu;
        const char* caption;
        const char* entry;
        int count;
    } families[] = {{"MajorM", "&Major", "Major", MajorEntries},
                    {"MinorM", "M&inor", "Minor", MinorEntries},
                    {"AugmentedM", "&Augmented", "Augmented", AugmentedEntries}};
    for (const auto& family : families) {
        QMenu* sub = AddMenu(chords, QString::fromLatin1(family.menu));
        sub->setTitle(QString::fromLatin1(family.caption));
        // The entries follow their menu's enabling; those the catalogue does
        // not fill stay hidden.
        for (int i = 0; i < family.count; ++i)
            AddAction(sub, Indexed(QString::fromLatin1(family.entry), i), true)->setVisible(false);
    }
    AddAction(chords, QStringLiteral("Diminished_0"))->setText(QStringLiteral("&Diminished"));

    QMenu* tasks = AddMenu(nullptr, QStringLiteral("TaskM"));
    for (int i = 0; i < 5; ++i)
        AddAction(tasks, Indexed(QStringLiteral("TaskMenu"), i));

    QMenu* play = AddMenu(nullptr, QStringLiteral("PlayM"));
    AddAction(play, QStringLiteral("StrumM"));
    AddAction(play, QStringLiteral("SoundMenu"));

    QMenu* setup = AddMenu(nullptr, QStringLiteral("Setup"));
    for (const char* name : {"MIDIMenu", "StrumMenu", "TuningMenu"})
        AddAction(setup, QString::fromLatin1(name));
    QMenu* display = AddMenu(setup, QStringLiteral("GuitarMen"));
    AddAction(display, QStringLiteral("BackMenu"));
    AddAction(display, QStringLiteral("SeqM"))->setCheckable(true);

    QMenu* transpose = AddMenu(nullptr, QStringLiteral("Transpose"));
    for (int i = 0; i < 12; ++i)
        AddAction(transpose, Indexed(QStringLiteral("Trans"), i))->setCheckable(true);

    QMenu* help = AddMenu(nullptr, QStringLiteral("BusterHelp"));
    for (const char* name : {"HelpContents", "HelpSearch", "HelpHowTo"})
        AddAction(help, QString::fromLatin1(name));
    help->addSeparator();
    for (const char* name : {"Lessons", "JazzHelp", "DemoHelp"})
        AddAction(help, QString::fromLatin1(name));
    help->addSeparator();
    connect(AddAction(help, QStringLiteral("HelpAbout"), true), &QAction::triggered, this,
            &MainWindow::AboutRequested);
    AddAction(help, QStringLiteral("HelpWeb"));
}

void MainWindow::BuildTopBand(QWidget* surface)
{
    auto* band = Place(new QFrame, QStringLiteral("SSPanel1"), surface, {0, 0, 12000, 780});
    m_rootButtons = new QButtonGroup(this);
    m_rootButtons->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        auto* button = new RootButton;
        button->setEnabled(false);
        m_rootButtons->addButton(button, i);
        Place(button, Indexed(QStringLiteral("GroupPush3D1"), i), band,
              {90 + i * 540, 75, 480, 480}, Kind::RootButton, i);
    }
    for (int i = 0; i < 7; ++i) {
        auto* dot = new QFrame;
        dot->setStyleSheet(QStringLiteral("background:%1; border:1px solid black; border-radius:4px;")
                               .arg(NoteColours[i].name()));
        dot->hide();
        Place(dot, Indexed(QStringLiteral("Shape1"), i), band, {255, 600, 150, 150});
    }
    Place(new QLabel, QStringLiteral("Image1"), band, {6660, 60, 660, 660});
    Place(new QLabel, QStringLiteral("Panel3D3"), band, {7440, 150, 4470, 480});
}

void MainWindow::BuildTaskBand(QWidget* surface)
{
    auto* band = Place(new QFrame, QStringLiteral("SSPanel2"), surface, {0, 780, 12000, 1740});
    auto* tabs = new QTabBar;
    for (int i = 0; i < 5; ++i)
        tabs->addTab(QString());
    tabs->setEnabled(false);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    Place(tabs, QStringLiteral("SSTab1"), band, {60, 30, 6600, 330});

    auto* panel = Place(new QFrame, QStringLiteral("SSPanel4"), band, {60, 360, 11880, 1320});
    m_tutorial = new QPlainTextEdit;
    m_tutorial->setReadOnly(true);
    m_tutorial->setFocusPolicy(Qt::NoFocus);
    m_tutorial->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(m_tutorial, QStringLiteral("Label2"), panel, {45, 45, 3600, 1230});
    auto* pictures = Place(new QGroupBox, QStringLiteral("Panel3d4"), panel, {3705, 15, 3960, 1260});
    for (int i = 0; i < 5; ++i) {
        auto* picture = new QLabel;
        picture->setAlignment(Qt::AlignCenter);
        picture->setFocusPolicy(Qt::StrongFocus);
        Place(picture, Indexed(QStringLiteral("Standards"), i), pictures,
              {30 + i * 785, 210, 760, 1020}, Kind::ChordPicture, i);
    }
    auto* found = new QListWidget;
    found->hide();
    Place(found, QStringLiteral("List1"), panel, {3705, 45, 3960, 1230});

    const struct {
        const char* name;
        QRect design;
        bool checkable;
    } buttons[] = {
        {"StrummerButton", {7725, 45, 1290, 420}, false}, {"Saver", {7725, 495, 1290, 360}, false},
        {"Backer", {7725, 885, 1290, 360}, false},        {"Sound", {9075, 45, 600, 420}, true},
        {"SSRibbon3", {9705, 45, 600, 420}, true},        {"Deleter", {9075, 495, 1230, 360}, false},
        {"DeleteAll", {9075, 885, 1230, 360}, false},     {"SeqDisp", {10395, 885, 360, 360}, true},
        {"Command3D2", {10785, 885, 360, 360}, false},    {"Command3D5", {11160, 885, 360, 360}, false},
        {"Command3d4", {10395, 495, 360, 360}, false},    {"BackGrndButton", {10785, 495, 360, 360}, false},
    };
    for (const auto& entry : buttons) {
        auto* button = new QPushButton;
        button->setCheckable(entry.checkable);
        button->setEnabled(false);
        Place(button, QString::fromLatin1(entry.name), panel, entry.design);
    }
    const struct {
        const char* name;
        QIcon icon;
    } icons[] = {{"Sound", ButtonIcons::Sound(true)},      {"SSRibbon3", ButtonIcons::Pause()},
                 {"SeqDisp", ButtonIcons::Sequencer()},    {"Command3D2", ButtonIcons::Midi()},
                 {"Command3D5", ButtonIcons::Strum()},     {"Command3d4", ButtonIcons::Tuner()},
                 {"BackGrndButton", ButtonIcons::GuitarPicture()}};
    for (const auto& icon : icons)
        Control<QPushButton>(QString::fromLatin1(icon.name))->setIcon(icon.icon);
    auto* tempo = Place(new QGroupBox, QStringLiteral("Frame2"), panel, {10290, 0, 1560, 450});
    Place(new QSlider(Qt::Horizontal), QStringLiteral("HScroll1"), tempo, {60, 210, 1440, 210});
}

void MainWindow::BuildTunerPanel(QWidget* surface)
{
    // Wide enough for its captions ("Tuning on computer guitar").
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel3"), surface, {0, 2520, 2700, 4500});
    panel->hide();
    auto* tuning = Place(new QGroupBox, QStringLiteral("TuningFrame"), panel, {45, 45, 2610, 690});
    Place(new QComboBox, QStringLiteral("Combo1"), tuning, {60, 270, 2490, 330});
    auto* capo = Place(new QGroupBox, QStringLiteral("CapoFrame"), panel, {45, 810, 2610, 780});
    Place(new QLabel, QStringLiteral("Panel3d2"), capo, {60, 270, 1950, 420});
    Place(new QSpinBox, QStringLiteral("Spin1"), capo, {2070, 270, 480, 420});
    auto* timer = Place(new QGroupBox, QStringLiteral("PickTimerFrame"), panel, {45, 1665, 2610, 780});
    Place(new QLabel, QStringLiteral("Panel3D7"), timer, {60, 270, 1950, 420});
    Place(new QSpinBox, QStringLiteral("Spin2"), timer, {2070, 270, 480, 420});
    Place(new QPushButton, QStringLiteral("Command3D6"), panel, {750, 2640, 1200, 420});
}

void MainWindow::BuildStrumPanel(QWidget* surface)
{
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel5"), surface, {10000, 2520, 2000, 4500});
    auto* strums = Place(new QGroupBox, QStringLiteral("Frame3"), panel, {45, 30, 1910, 2130});
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    Place(tree, QStringLiteral("Outline1"), strums, {60, 225, 1790, 1845});
    Place(new QComboBox, QStringLiteral("Combo2"), panel, {45, 2205, 1910, 330})->setEnabled(false);
    auto* attack = Place(new QGroupBox, QStringLiteral("Frame1"), panel, {45, 2580, 1910, 540});
    Place(new QSlider(Qt::Horizontal), QStringLiteral("HScroll2"), attack, {60, 240, 1790, 225})
        ->setEnabled(false);
    auto* marks = Place(new QFrame, QStringLiteral("Picture3"), panel, {45, 3165, 1050, 1290});
    auto* chordName = new QLabel;
    chordName->setAlignment(Qt::AlignCenter);
    chordName->setWordWrap(true);
    Place(chordName, QStringLiteral("Label3"), marks, {30, 30, 990, 330});
    for (int i = 1; i <= 6; ++i) {
        auto* mark = new QFrame;
        mark->setStyleSheet(QStringLiteral("background:#ffe27a;"));
        mark->hide();
        // String 1 (low E) lies at the foot, as on the neck seen from the player.
        const int y = 3165 + 30 + (6 - i) * 210 + 100;
        Place(mark, Indexed(QStringLiteral("Line1"), i), panel, {90, y, 960, 0}, Kind::Line, i);
    }
    for (int j = 0; j < 6; ++j) {
        auto* button = new QPushButton;
        button->setEnabled(false);
        Place(button, Indexed(QStringLiteral("SSRibbon1"), j), panel,
              {1140, 3195 + (5 - j) * 210, 800, 195}, Kind::StringButton, j);
    }
}

void MainWindow::BuildFoot(QWidget* surface)
{
    auto* foot = Place(new QFrame, QStringLiteral("Picture2"), surface, {0, 7020, 12000, 1200});
    // Stored chord n stands at place k = n mod 15 of its page: left = k x L0 + (k - 1) x W0
    // from the first picture's left L0 and width W0; the page box sits after the fifteenth.
    auto* first = new StoredChordPicture(m_context, 0);
    first->hide();
    Place(first, QStringLiteral("Picture1_0"), foot, {60, 60, 680, 1080});
    auto* bank = Place(new QGroupBox, QStringLiteral("SSFrame2"), foot, {11160, 45, 780, 1110});
    Place(new QSpinBox, QStringLiteral("SpinButton1"), bank, {75, 450, 630, 390});
}

void MainWindow::DockStrumPanel(bool left)
{
    QWidget* panel = Control(QStringLiteral("SSPanel5"));
    QWidget* host = Control(QStringLiteral("GuitarHost"));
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

    QWidget* marks = Control(QStringLiteral("Picture3"));
    QRect marksRect = m_layout.CurrentTwips(marks);
    const QRect button0 = m_layout.CurrentTwips(Control(QStringLiteral("SSRibbon1"), 0));
    const bool marksLeft = marksRect.x() < button0.x();
    if (marksLeft == left) {
        // Swap the mark box and the buttons across the panel.
        const int buttonsX = marksRect.x();
        marksRect.moveLeft(button0.x() + button0.width() - marksRect.width());
        m_layout.SetCurrentTwips(marks, marksRect);
        for (int j = 0; j < 6; ++j) {
            QWidget* button = Control(QStringLiteral("SSRibbon1"), j);
            QRect r = m_layout.CurrentTwips(button);
            r.moveLeft(buttonsX);
            m_layout.SetCurrentTwips(button, r);
        }
        for (int i = 1; i <= 6; ++i) {
            QWidget* mark = Control(QStringLiteral("Line1"), i);
            QRect r = m_layout.CurrentTwips(mark);
            r.moveLeft(marksRect.x() + (marksRect.width() - r.width()) / 2);
            m_layout.SetCurrentTwips(mark, r);
        }
    }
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
    if (event->type() == QEvent::WindowStateChange)
        WindowResized();
}

void MainWindow::WindowResized()
{
    // The layout pass runs once the resizing has stopped for half a second.
    m_resizeTimer.stop();
    if (isMinimized()) {
        emit Minimized();
    } else {
        emit Restored();
        if (QAction* demo = Action(QStringLiteral("DemoHelp")); demo && !isMaximized())
            demo->setEnabled(false);
        if (m_context.Run.StartUpDone && !m_wasMinimized && !m_context.Run.DialogOpen)
            m_resizeTimer.start();
    }
    m_wasMinimized = isMinimized();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit ExitRequested();
}

void MainWindow::CaptionNoteMenus()
{
    for (int i = 0; i < 12; ++i)
        CaptionNoteEntries(i, m_context.Filer.Notes(i + 1));
}

void MainWindow::SetRootButtonPictures(int index, int, int)
{
    // The buttons draw their note name in its current spelling.
    const QString note = m_context.Filer.Notes(index + 1);
    Root(index)->setText(note);
    if (Root(index)->isChecked())
        ShowRootPicture(index + 1);
}

void MainWindow::CaptionNoteEntries(int index, const QString& name)
{
    // Natural notes get an accelerator: "&A".
    const QString caption = name.size() == 1 ? u'&' + name : name;
    Action(QStringLiteral("key"), index)->setText(caption);
    Action(QStringLiteral("Trans"), index)->setText(caption);
    Root(index)->setText(name);
}

void MainWindow::UncheckRootEntry(int index)
{
    if (QAction* entry = Action(QStringLiteral("key"), index))
        entry->setChecked(false);
}

void MainWindow::CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption)
{
    const char* name = family == ChordMenuFamily::Major   ? "Major"
                       : family == ChordMenuFamily::Minor ? "Minor"
                                                          : "Augmented";
    if (QAction* entry = Action(QString::fromLatin1(name), index)) {
        entry->setText(caption);
        entry->setVisible(true);
    }
}

void MainWindow::ShowFoundChords(const QStringList& lines)
{
    auto* list = Control<QListWidget>(QStringLiteral("List1"));
    list->clear();
    list->addItems(lines);
}

void MainWindow::ClearChordName()
{
    Control<QLabel>(QStringLiteral("Panel3D3"))->clear();
}

void MainWindow::HideRootPicture()
{
    Control<QLabel>(QStringLiteral("Image1"))->clear();
}

void MainWindow::ShowRootPicture(int root)
{
    auto* image = Control<QLabel>(QStringLiteral("Image1"));
    const qreal ratio = image->devicePixelRatioF();
    QPixmap picture(image->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintNotePicture(painter, QRectF(QPointF(0, 0), QSizeF(image->size())),
                     m_context.Filer.Notes(root), false, false);
    painter.end();
    image->setPixmap(picture);
}

void MainWindow::WriteNotes(int flag)
{
    const ChordObject& chord = m_context.Chord();
    const ChordFiler& filer = m_context.Filer;
    const QRect button0 = Root(0)->geometry();
    const int offset = button0.width() / 2 - Control(QStringLiteral("Shape1"), 0)->width() / 2;
    auto* image = Control<QLabel>(QStringLiteral("Image1"));
    image->show();
    auto* panel = Control<QLabel>(QStringLiteral("Panel3D3"));
    const QString name = flag == -1 ? filer.LongName(chord.Subscript) : chord.Name();
    panel->setText(name);
    Control<QLabel>(QStringLiteral("Label3"))->setText(filer.Notes(chord.Root()) + u' ' + name);
    ShowRootPicture(chord.Root());
    for (int k = 1; k <= 7; ++k) {
        QWidget* dot = Control(QStringLiteral("Shape1"), k - 1);
        const int note = chord.RelativeNote(k);
        if (note > 0) {
            dot->move(Root(note - 1)->x() + offset, dot->y());
            dot->show();
        } else {
            dot->hide();
        }
    }
}

void MainWindow::EnableFileChoice(bool enable)
{
    GUIClass(*this, m_context).EnableFileChoice(enable ? -1 : 0);
}

void MainWindow::ShowBankNumber(int page)
{
    if (auto* frame = Control<QGroupBox>(QStringLiteral("SSFrame2")))
        frame->setTitle(QString::number(page));
    if (auto* spin = Control<QSpinBox>(QStringLiteral("SpinButton1")); spin && spin->value() != page) {
        const QSignalBlocker block(spin);
        spin->setValue(page);
    }
}

void MainWindow::ShowStoredChordPicture(int index, bool visible)
{
    // Pictures that do not exist (yet) are passed over.
    if (QWidget* picture = Control(QStringLiteral("Picture1"), index)) {
        picture->setVisible(visible);
        if (visible)
            picture->raise();
        else
            picture->lower();
    }
}

void MainWindow::DisplaySavedChord(int slot)
{
    StoredChordStrip::Of(*this, m_context).Display(slot);
}

void MainWindow::SetSoundMenuCaption(const QString& caption)
{
    Action(QStringLiteral("SoundMenu"))->setText(caption);
}

void MainWindow::ShowSoundingStrings(int strings)
{
    for (int s = 1; s <= 6; ++s)
        Control(QStringLiteral("Line1"), s)->setVisible(strings & (1 << (s - 1)));
}

double MainWindow::TempoSliderValue() const
{
    return Control<QSlider>(QStringLiteral("HScroll1"))->value();
}

void MainWindow::ShowStrumming(bool playing)
{
    auto* strum = Control<QPushButton>(QStringLiteral("StrummerButton"));
    strum->setText(m_context.UiText(playing ? 123 : 124));
    strum->setProperty("playing", playing);
    strum->style()->unpolish(strum);
    strum->style()->polish(strum);
    Action(QStringLiteral("StrumM"))->setText(m_context.UiText(playing ? 305 : 302));
}

void MainWindow::ReleasePauseButton()
{
    Control<QPushButton>(QStringLiteral("SSRibbon3"))->setChecked(false);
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
