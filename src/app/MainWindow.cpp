#include "app/MainWindow.h"

#include "app/RunContext.h"
#include "app/StartupLayout.h"
#include "util/Rounding.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fingrove {

namespace {

// A device-independent pixel is 15 twips (96 dots an inch).
constexpr double TwipsPerPixel = 15.0;

// The chord-tone colours: root, then the other chord tones in order.
const QColor NoteColours[7] = {QColor(255, 255, 0),   QColor(0, 255, 0),   QColor(255, 0, 0),
                               QColor(255, 255, 255), QColor(255, 0, 255), QColor(0, 255, 255),
                               QColor(128, 128, 255)};

// The Chord menu's room per family.
constexpr int MajorEntries = 21;
constexpr int MinorEntries = 9;
constexpr int AugmentedEntries = 10;

QString Indexed(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

const char* StyleSheet = R"(
QMainWindow#MDIForm1 { background: #1d2230; }
QFrame#SSPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2c3448, stop:1 #1f2534);
                  border-bottom: 1px solid #11141c; }
QFrame#SSPanel2 { background: #262c3b; border-bottom: 1px solid #11141c; }
QFrame#SSPanel4 { background: #2e3546; border: 1px solid #3a4257; border-radius: 6px; }
QFrame#SSPanel5 { background: #262c3b; border-left: 1px solid #11141c; }
QFrame#Picture2 { background: #171b26; border-top: 1px solid #3a4257; }
QFrame#GuitarHost { background: #141821; }
QPlainTextEdit#Label2 { background: #fff8d8; color: #2b2410; border: 1px solid #c9b878;
                        border-radius: 4px; padding: 2px; }
QFrame#Panel3d4 { background: #f4f1e8; border: 1px solid #9a937c; border-radius: 4px; }
QLabel#Panel3D3 { background: #10131b; color: #ffe680; border: 1px solid #4b5572;
                  border-radius: 4px; padding-left: 8px; font-weight: bold; }
QToolButton[rootButton="true"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                  stop:0 #f7f3e6, stop:1 #d8d1bb); color: #1b1b1b; border: 1px solid #6b6552;
                  border-radius: 5px; font-weight: bold; }
QToolButton[rootButton="true"]:checked { background: #ffd54a; border: 2px solid #8a6d00; }
QToolButton[rootButton="true"]:disabled { color: #6b6552; }
QTabBar::tab { background: #323a4e; color: #cfd6e6; padding: 4px 12px; border: 1px solid #11141c;
               border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px; }
QTabBar::tab:selected { background: #4a78c2; color: white; }
QTabBar::tab:disabled { color: #8d94a7; }
QTabBar::tab:selected:disabled { background: #3d5f96; color: #e8ecf5; }
#DesignSurface QPushButton, #DesignSurface QToolButton { background: #3b4459; color: #e8ecf5; border: 1px solid #151924;
               border-radius: 5px; padding: 2px 6px; }
#DesignSurface QPushButton:hover, #DesignSurface QToolButton:hover { background: #4b5670; }
#DesignSurface QPushButton:disabled, #DesignSurface QToolButton:disabled { color: #7a8196; background: #323a4c; }
QPushButton#StrummerButton { background: #2f7d4f; font-weight: bold; }
QPushButton#StrummerButton:disabled { background: #2b4a3a; }
#DesignSurface QGroupBox { color: #cfd6e6; border: 1px solid #3a4257; border-radius: 5px; margin-top: 8px; }
#DesignSurface QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; }
QTreeWidget#Outline1 { background: #d8f2d0; color: #10240c; border-radius: 4px; }
QLabel#Label3 { color: #ffe680; font-weight: bold; }
#DesignSurface QLabel { color: #cfd6e6; }
)";

} // namespace

MainWindow::MainWindow(RunContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setStyleSheet(QString::fromLatin1(StyleSheet));
    BuildMenus();
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("DesignSurface"));
    setCentralWidget(m_surface);
    BuildTopBand(m_surface);
    BuildTaskBand(m_surface);
    BuildStrumPanel(m_surface);
    BuildFoot(m_surface);
    auto* guitarHost = new QFrame;
    Place(guitarHost, QStringLiteral("GuitarHost"), m_surface, {0, 2640, 10000, 5040});
    setMinimumSize(640, 480);
    resize(1100, 800);
}

QWidget* MainWindow::Place(QWidget* widget, const QString& name, QWidget* parent, QRect design)
{
    widget->setObjectName(name);
    widget->setParent(parent);
    m_placements.append({widget, design});
    return widget;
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
        AddAction(root, Indexed(QStringLiteral("key"), i));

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
        for (int i = 0; i < family.count; ++i)
            AddAction(sub, Indexed(QString::fromLatin1(family.entry), i))->setVisible(false);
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
    AddAction(display, QStringLiteral("SeqM"));

    QMenu* transpose = AddMenu(nullptr, QStringLiteral("Transpose"));
    for (int i = 0; i < 12; ++i)
        AddAction(transpose, Indexed(QStringLiteral("Trans"), i));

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
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setEnabled(false);
        button->setProperty("rootButton", true);
        m_rootButtons->addButton(button, i);
        Place(button, Indexed(QStringLiteral("GroupPush3D1"), i), band,
              {120 + i * 570, 120, 540, 540});
    }
    for (int i = 0; i < 7; ++i) {
        auto* dot = new QFrame;
        dot->setStyleSheet(QStringLiteral("background:%1; border:1px solid black; border-radius:4px;")
                               .arg(NoteColours[i].name()));
        dot->hide();
        Place(dot, Indexed(QStringLiteral("Shape1"), i), band, {120 + 195, 675, 150, 120});
    }
    Place(new QLabel, QStringLiteral("Image1"), band, {7080, 90, 600, 600});
    Place(new QLabel, QStringLiteral("Panel3D3"), band, {7800, 165, 4080, 450});
}

void MainWindow::BuildTaskBand(QWidget* surface)
{
    auto* band = Place(new QFrame, QStringLiteral("SSPanel2"), surface, {0, 780, 12000, 1860});
    auto* tabs = new QTabBar;
    for (int i = 0; i < 5; ++i)
        tabs->addTab(QString());
    tabs->setEnabled(false);
    tabs->setExpanding(false);
    Place(tabs, QStringLiteral("SSTab1"), band, {60, 30, 8000, 360});

    auto* panel = Place(new QFrame, QStringLiteral("SSPanel4"), band, {60, 390, 11880, 1410});
    m_tutorial = new QPlainTextEdit;
    m_tutorial->setReadOnly(true);
    m_tutorial->setFocusPolicy(Qt::NoFocus);
    Place(m_tutorial, QStringLiteral("Label2"), panel, {60, 60, 3900, 1290});
    auto* pictures = Place(new QFrame, QStringLiteral("Panel3d4"), panel, {4020, 60, 3960, 1290});
    for (int i = 0; i < 5; ++i)
        Place(new QFrame, Indexed(QStringLiteral("Standards"), i), pictures,
              {20 + i * 785, 20, 760, 1250});
    auto* found = new QListWidget;
    found->hide();
    Place(found, QStringLiteral("List1"), panel, {4020, 60, 3960, 1290});

    const struct {
        const char* name;
        QRect design;
        bool checkable;
    } buttons[] = {
        {"StrummerButton", {8040, 60, 1260, 420}, false}, {"Saver", {8040, 510, 1260, 390}, false},
        {"Backer", {8040, 960, 1260, 390}, false},        {"Sound", {9360, 60, 640, 420}, true},
        {"SSRibbon3", {10020, 60, 620, 420}, true},       {"Deleter", {9360, 510, 1280, 390}, false},
        {"DeleteAll", {9360, 960, 1280, 390}, false},     {"Command3D2", {10700, 960, 270, 390}, false},
        {"Command3D5", {10990, 960, 270, 390}, false},    {"Command3d4", {11280, 960, 270, 390}, false},
        {"BackGrndButton", {11570, 960, 250, 390}, false}, {"SeqDisp", {10700, 510, 1120, 390}, true},
    };
    for (const auto& spec : buttons) {
        auto* button = new QPushButton;
        button->setCheckable(spec.checkable);
        button->setEnabled(false);
        Place(button, QString::fromLatin1(spec.name), panel, spec.design);
    }
    auto* tempo = Place(new QGroupBox, QStringLiteral("Frame2"), panel, {10700, 0, 1120, 480});
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setEnabled(false);
    Place(slider, QStringLiteral("HScroll1"), tempo, {60, 210, 1000, 240});
}

void MainWindow::BuildStrumPanel(QWidget* surface)
{
    auto* panel = Place(new QFrame, QStringLiteral("SSPanel5"), surface, {10000, 2640, 2000, 5040});
    auto* strums = Place(new QGroupBox, QStringLiteral("Frame3"), panel, {60, 60, 1880, 2400});
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setEnabled(false);
    Place(tree, QStringLiteral("Outline1"), strums, {60, 240, 1760, 2100});
    Place(new QComboBox, QStringLiteral("Combo2"), panel, {60, 2520, 1880, 330})->setEnabled(false);
    auto* attack = Place(new QGroupBox, QStringLiteral("Frame1"), panel, {60, 2910, 1880, 540});
    Place(new QSlider(Qt::Horizontal), QStringLiteral("HScroll2"), attack, {60, 240, 1760, 240})
        ->setEnabled(false);
    auto* strings = Place(new QFrame, QStringLiteral("Picture3"), panel, {60, 3510, 1880, 1470});
    for (int j = 0; j < 6; ++j) {
        auto* button = new QPushButton;
        button->setEnabled(false);
        Place(button, Indexed(QStringLiteral("SSRibbon1"), j), strings, {30, 30 + j * 235, 800, 215});
    }
    Place(new QLabel, QStringLiteral("Label3"), strings, {880, 30, 970, 1400});
}

void MainWindow::BuildFoot(QWidget* surface)
{
    auto* foot = Place(new QFrame, QStringLiteral("Picture2"), surface, {0, 7680, 12000, 1320});
    auto* bank = Place(new QGroupBox, QStringLiteral("SSFrame2"), foot, {60, 60, 900, 1200});
    Place(new QSpinBox, QStringLiteral("SpinButton1"), bank, {90, 420, 720, 420})->setEnabled(false);
}

void MainWindow::ApplyLayout()
{
    if (!m_surface)
        return;
    const double scaleX = m_surface->width() / double(DesignWidth);
    const double scaleY = m_surface->height() / double(DesignHeight);
    for (const Placement& placement : m_placements) {
        const QRect& d = placement.design;
        placement.widget->setGeometry(Round(d.x() * scaleX), Round(d.y() * scaleY),
                                      Round(d.width() * scaleX), Round(d.height() * scaleY));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ApplyLayout();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit ExitRequested();
}

void MainWindow::CaptionNoteMenus()
{
    for (int i = 0; i < 12; ++i) {
        QString name = m_context.Filer.Notes(i + 1);
        // Natural notes get an accelerator: "&A".
        if (name.size() == 1)
            name.prepend(u'&');
        if (auto* key = findChild<QAction*>(Indexed(QStringLiteral("key"), i)))
            key->setText(name);
        if (auto* trans = findChild<QAction*>(Indexed(QStringLiteral("Trans"), i)))
            trans->setText(name);
        if (auto* button = m_rootButtons->button(i))
            button->setText(m_context.Filer.Notes(i + 1));
    }
}

void MainWindow::CaptionChordMenu()
{
    const ChordFiler& filer = m_context.Filer;
    const struct {
        const char* entry;
        int first;
        int count;
    } families[] = {{"Major", 0, filer.NumberMajor},
                    {"Minor", filer.NumberMajor, filer.NumberMinor},
                    {"Augmented", filer.NumberMajor + filer.NumberMinor, filer.NumberAugmented}};
    for (const auto& family : families) {
        for (int i = 0;; ++i) {
            auto* action = findChild<QAction*>(Indexed(QString::fromLatin1(family.entry), i));
            if (!action)
                break;
            action->setVisible(i < family.count);
            if (i < family.count)
                action->setText(filer.LongName(family.first + i));
        }
    }
}

LayoutRecord MainWindow::CurrentLayout() const
{
    const auto twips = [](int pixels) { return long(Round(pixels * TwipsPerPixel)); };
    const auto rectOf = [&twips](const QWidget* w) {
        return Rect{twips(w->width()), twips(w->height()), twips(w->x()), twips(w->y())};
    };
    LayoutRecord record;
    static const QStringList arrays = {QStringLiteral("GroupPush3D1_"),
                                       QStringLiteral("Standards_"), QStringLiteral("SSRibbon1_")};
    for (const Placement& placement : m_placements) {
        const QWidget* w = placement.widget;
        const QString name = w->objectName();
        if (std::any_of(arrays.begin(), arrays.end(),
                        [&name](const QString& a) { return name.startsWith(a); }))
            continue;
        ControlRecord control;
        control.Name = name;
        control.FontSize = w->font().pointSizeF();
        const Rect r = rectOf(w);
        control.Width = r.Width;
        control.Height = r.Height;
        control.Left = r.Left;
        control.Top = r.Top;
        if (const auto* frame = qobject_cast<const QFrame*>(w))
            control.BorderThickness = frame->frameWidth();
        record.Controls.append(control);
    }
    if (const auto* tabs = findChild<QTabBar*>(QStringLiteral("SSTab1")))
        record.TabHeight = twips(tabs->height());
    for (int j = 0; j < 6; ++j) {
        const auto* button = findChild<QWidget*>(Indexed(QStringLiteral("SSRibbon1"), j));
        const Rect r = rectOf(button);
        record.StringButtons.append(r);
        // The string mark runs across the button's middle.
        const long y = r.Top + r.Height / 2;
        record.StringMarks.append({r.Left, r.Left + r.Width, y, y});
    }
    for (int i = 0; i < 12; ++i)
        record.RootButtons.append(rectOf(m_rootButtons->button(i)));
    for (int i = 0; i < 5; ++i) {
        const auto* picture = findChild<QWidget*>(Indexed(QStringLiteral("Standards"), i));
        record.ChordBookPictures.append(rectOf(picture));
        record.ChordBookFonts.append(picture->font().pointSizeF());
    }
    return record;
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
