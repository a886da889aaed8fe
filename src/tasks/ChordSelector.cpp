/*
 * Runs the chord selector tool window, which holds a scale combo, a first-note combo shown only
 * with a scale, a note strip and a tree of chord lines. Scale index 0 means plain chord types,
 * where each tree line's data is a type. With a scale chosen, a line's data packs the type into
 * the low 16 bits and the root above them. ChordScaleClass and SystemLists fill the lists back
 * through the Fill and Show methods. TreeClick writes the choice into the shared chord, runs the
 * current task with ChooseChord and plays the chord. Arrow keys only browse; eventFilter makes the
 * choice when the key is released.
 */
#include "tasks/ChordSelector.h"

#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "sound/ScalePlayerClass.h"
#include "tasks/NoteStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "theory/ChordScaleClass.h"
#include "theory/SystemLists.h"

#include "program/ui/ScreenFactors.h"
#include "text/TutorialListener.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fingrove {

namespace {

constexpr int SelectorHelpContext = 160;
// The selector's size and font on the 800 x 600 design screen.
constexpr QSize DesignSize(200, 315);
constexpr double DesignFont = 8.25;

} // namespace

ChordSelector::ChordSelector(RunContext& context, TutorialListener& tutorial, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_context(context), m_tutorial(tutorial)
{
    setObjectName(QStringLiteral("ChordSelector"));
    setWindowTitle(QStringLiteral("Chord Selector"));
    m_scales = new QComboBox;
    m_scales->setObjectName(QStringLiteral("Combo1"));
    m_scales->setToolTip(m_context.UiText(TextId::ScaleListTip));
    m_roots = new QComboBox;
    m_roots->setObjectName(QStringLiteral("Combo2"));
    m_roots->setToolTip(m_context.UiText(TextId::FirstNoteOfScaleTip));
    m_roots->hide();
    m_strip = new NoteStrip;
    m_strip->setObjectName(QStringLiteral("Shape1"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("Outline1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget { background: #fffbe6; color: #1b1b1b; }"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_scales, 3);
    lists->addWidget(m_roots, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(lists);
    layout->addWidget(m_strip);
    layout->addWidget(m_tree, 1);
    // As every window, scaled to the screen and the main window's width.
    const ScreenScale scale = ScreenFactors(m_context.Run);
    QFont selectorFont = font();
    selectorFont.setPointSizeF(DesignFont * scale.FontScale());
    setFont(selectorFont);
    // Example: with X and Y factors of 1.5 the window opens at 300 x 473 pixels (315 x 1.5 =
    // 472.5, rounded).
    resize(qRound(DesignSize.width() * scale.X()), qRound(DesignSize.height() * scale.Y()));

    // Once started, this fires a single time after 500 ms and plays through the MCI.
    Timer1.setSingleShot(true);
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { m_context.MCI().Play(); });

    // The filter sees key presses and releases on the three lists, so eventFilter can hold back
    // choices while a key is down.
    for (QWidget* control : {static_cast<QWidget*>(m_scales), static_cast<QWidget*>(m_roots),
                             static_cast<QWidget*>(m_tree)})
        control->installEventFilter(this);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { TreeClick(); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { TreeClick(); });
    connect(m_scales, &QComboBox::currentIndexChanged, this, [this] { ScaleClick(); });
    connect(m_roots, &QComboBox::currentIndexChanged, this, [this] { RootClick(); });
    connect(m_strip, &NoteStrip::BoxPressed, this, &ChordSelector::PlayNoteAt);
    // While a scale is chosen here, the accompaniment's notes show on the strip
    // (which starts at the scale's first note, as the notes are counted).
    m_context.ScalePlayer().NoteShown = [this](int offset) {
        if (Scaler)
            m_strip->MarkPlayed(offset % 12);
    };

    // Loading: the chord types, the scales and the remembered list positions.
    UnloadChoice = 0;
    ChordScaleClass(m_context.Filer, m_context.Chord(), this, m_context.ChordViews.Window)
        .FillChordTypeCombo();
    SystemLists(m_context.Folder)
        .AddScales(m_context.Filer, m_context.Texts, m_context.Chord(), this);
    // They come back without choosing a chord: the window opens on the chord
    // in use, marked in the scale's list when the scale holds it.
    m_restoring = true;
    m_roots->setCurrentIndex(m_context.MCI().Jazz.ChdSelectRoot);
    m_scales->setCurrentIndex(m_context.MCI().Jazz.ChdSelect);
    m_restoring = false;
    if (m_scales->currentIndex() > 0) {
        const ChordObject& chord = m_context.Chord();
        // -1 asks for a match by data: the chord's type and root, packed the same way as the
        // scale's tree lines.
        ExpandList(-1, chord.Subscript | (chord.Root() << 16));
        ShowNoteCircles(ChordScaleClass(m_context.Filer, m_context.Chord(), this, nullptr)
                            .DrawChord(m_context.Filer.ChordClassInteger(chord.Subscript),
                                       m_context.MCI().Jazz.ScaleMask, m_roots->currentIndex()));
    }
}

ChordSelector::~ChordSelector()
{
    m_context.ScalePlayer().NoteShown = nullptr;
}

void ChordSelector::PlaceBeside(const QPoint& globalTopLeft)
{
    move(globalTopLeft);
}

void ChordSelector::FillScaleList(const QList<ScaleEntry>& entries)
{
    // Signals are blocked, so refilling does not run ScaleClick; the caller decides what follows.
    const QSignalBlocker block(m_scales);
    m_scales->clear();
    for (const ScaleEntry& entry : entries)
        m_scales->addItem(entry.Name, entry.ItemData);
    m_scales->setCurrentIndex(0);
}

void ChordSelector::FillFirstNoteList(const QStringList& names)
{
    const QSignalBlocker block(m_roots);
    m_roots->clear();
    m_roots->addItems(names);
    m_roots->setCurrentIndex(0);
}

void ChordSelector::SetFirstNoteName(int index, const QString& name)
{
    m_roots->setItemText(index, name);
}

void ChordSelector::ShowFirstNoteList(bool visible)
{
    m_roots->setVisible(visible);
}

void ChordSelector::ShowTree(const QList<SelectorLine>& lines)
{
    // Lines at Level 1 or less start a new top-level group. Deeper lines hang under the latest
    // group, or become top-level if no group exists yet. m_lines keeps the items in input order,
    // so one line number indexes both m_lines and m_lineData.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    m_lines.clear();
    m_lineData = lines;
    QTreeWidgetItem* group = nullptr;
    for (const SelectorLine& line : lines) {
        QTreeWidgetItem* item = nullptr;
        if (line.Level <= 1 || !group) {
            item = new QTreeWidgetItem(m_tree, {line.Text});
            group = item;
        } else {
            item = new QTreeWidgetItem(group, {line.Text});
        }
        item->setData(0, Qt::UserRole, line.ItemData);
        m_lines.append(item);
    }
}

void ChordSelector::SelectFirstTreeLine()
{
    if (m_lines.isEmpty())
        return;
    {
        // Signals are blocked and TreeClick is then called directly, so the choice is applied once
        // rather than also through currentItemChanged.
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(m_lines.first());
    }
    TreeClick();
}

void ChordSelector::ShowNoteCircles(const std::array<NoteCircle, 12>& circles)
{
    m_strip->SetCircles(circles);
}

int ChordSelector::SelectedLine() const
{
    // Returns -1 when no item is current or the item is not in m_lines.
    return int(m_lines.indexOf(m_tree->currentItem()));
}

void ChordSelector::SelectLine(int line)
{
    // Out-of-range numbers are ignored. Signals are not blocked here, so a valid line runs
    // TreeClick through currentItemChanged.
    if (line >= 0 && line < m_lines.size())
        m_tree->setCurrentItem(m_lines[line]);
}

void ChordSelector::ShowChordTypes()
{
    m_scales->setCurrentIndex(0);
}

void ChordSelector::ChooseChordType(int type)
{
    ShowChordTypes();
    // The search runs over whatever lines the tree holds after the switch to index 0. The first
    // line whose data equals type is selected; if none matches, the selection is left as it is.
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i]->data(0, Qt::UserRole).toInt() == type) {
            SelectLine(i);
            return;
        }
    }
}

void ChordSelector::ExpandList(int itemData, int match)
{
    // Groups come before their lines, so a group closed on the way is opened
    // again when one of its lines matches.
    for (int i = 0; i < m_lines.size(); ++i) {
        QTreeWidgetItem* item = m_lines[i];
        const bool matches =
            itemData == -1 ? item->data(0, Qt::UserRole).toInt() == match : i == match;
        item->setExpanded(false);
        if (!matches)
            continue;
        if (item->parent())
            item->parent()->setExpanded(true);
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(item);
    }
}

void ChordSelector::TreeClick()
{
    // Returns while an arrow key is held on the tree (the release calls back), while its own scale
    // branch is running, or when no line is current.
    if (m_treeKeyDown || m_inTreeClick || !m_tree->currentItem())
        return;
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    MCIClass& mci = c.MCI();
    // The state is 0 while the choice is applied and 5 once done; Activate re-syncs the tree only
    // when it finds 5.
    c.Run.ChordSelectorState = 0;
    const int chosen = m_tree->currentItem()->data(0, Qt::UserRole).toInt();
    const bool withScale = m_scales->currentIndex() > 0;
    bool changed = false;
    if (withScale) {
        m_inTreeClick = true;
        const int rootBefore = chord.Root();
        // Example: data 0x30007 gives type 7 and root 3; the root mask keeps 12 bits above the low
        // 16.
        chord.Subscript = static_cast<int16_t>(chosen & 0xFFFF);
        chord.SetChordType(chord.Subscript);
        chord.SetRoot((chosen >> 16) & 0xFFF);
        mci.Jazz.PlayJazz = -1;
        ShowNoteCircles(ChordScaleClass(c.Filer, chord, this, nullptr)
                            .DrawChord(c.Filer.ChordClassInteger(chord.Subscript),
                                       mci.Jazz.ScaleMask, m_roots->currentIndex()));
        // Compared with the type and root seen last time, so clicking the current line again only
        // replays the chord.
        changed = chord.Subscript != m_lastType || chord.Root() != m_lastRoot;
        m_inTreeClick = false;
        if (chord.Root() != rootBefore)
            emit RootChanged();
    } else {
        chord.Subscript = static_cast<int16_t>(chosen);
        changed = chord.Subscript != m_lastType;
    }
    if (changed) {
        c.Run.CommandCode = Command::ChooseChord;
        if (c.Run.CurrentTask)
            c.Run.CurrentTask->Exec();
    }
    // Play the chord once.
    if (!mci.MIDIToggle && mci.MIDIError.isEmpty() && mci.HasPlayer()) {
        mci.MIDIToggle = true;
        mci.DemoFlag = -2;
        mci.Trigger(0);
        mci.MIDIToggle = false;
    }
    m_lastType = chord.Subscript;
    m_lastRoot = chord.Root();
    c.Run.ChordSelectorState = 5;
    // Queued events are processed here, so other handlers, this window's own among them, may run
    // before TreeClick returns.
    QCoreApplication::processEvents();
}

void ChordSelector::ScaleClick()
{
    MCIClass& mci = m_context.MCI();
    // Index 0 (chord types) is never stored, so the remembered scale stays the last real one.
    if (m_scales->currentIndex() > 0)
        mci.Jazz.ChdSelect = static_cast<int16_t>(m_scales->currentIndex());
    // While a key is down in the scale list, only the index is remembered; eventFilter calls again
    // on release.
    if (m_scaleKeyDown)
        return;
    ScaleChoice choice;
    choice.ScaleIndex = m_scales->currentIndex();
    choice.ScaleMask = m_scales->currentData().toInt();
    choice.FirstNoteEntry = m_roots->currentIndex();
    ChordScaleClass(m_context.Filer, m_context.Chord(), this, m_context.ChordViews.Window)
        .SelectRoot(choice, m_restoring, mci.Jazz.ScaleMask, mci.Jazz.PlayJazz);
    // Set to -1 with a scale and 0 without; NoteShown marks the strip only when it is non-zero.
    Scaler = choice.ScaleIndex > 0 ? -1 : 0;
}

void ChordSelector::RootClick()
{
    // Every first note counts, A (the list's first) too: the accompaniment
    // takes its key from here.
    if (m_roots->currentIndex() >= 0)
        m_context.MCI().Jazz.ChdSelectRoot = static_cast<int16_t>(m_roots->currentIndex());
    if (!m_rootKeyDown)
        ScaleClick();
}

void ChordSelector::PlayNoteAt(int box)
{
    MCIClass& mci = m_context.MCI();
    if (mci.MIDIError.isEmpty())
        mci.PlayNote(box + m_roots->currentIndex() + 24, -1, 0);
}

void ChordSelector::Activate()
{
    RunContext& c = m_context;
    // The tree is re-synced only when it shows chord types, the last TreeClick has finished (state
    // 5) and the chord type changed meanwhile.
    if (m_scales->currentIndex() == 0 && c.Run.ChordSelectorState == 5 &&
        c.Chord().Subscript != m_lastType)
        ExpandList(-1, c.Chord().Subscript);
    m_lastType = c.Chord().Subscript;
    m_lastRoot = c.Chord().Root();
    raise();
    // F1 now opens the chord selector's page.
    m_tutorial.SetMainHelpContext(SelectorHelpContext);
    Scaler = m_scales->currentIndex() > 0 ? -1 : 0;
}

void ChordSelector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Activate();
}

void ChordSelector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            Activate();
        } else {
            // Losing activation stops strip marking and sets the practice tempo back to 1.
            Scaler = 0;
            m_context.MCI().SetPracticeTempo(1);
        }
    }
}

void ChordSelector::closeEvent(QCloseEvent* event)
{
    MCIClass& mci = m_context.MCI();
    mci.SetPracticeTempo(1);
    // Only UnloadChoice -1 lets the close go through; otherwise it becomes a hide, so the window
    // and its lists live on. Either way the accompaniment flag is cleared and Hidden is emitted.
    if (UnloadChoice != -1) {
        event->ignore();
        hide();
    } else {
        event->accept();
    }
    m_context.Run.ChordSelectorState = 0;
    Scaler = 0;
    mci.Jazz.PlayJazz = 0;
    emit Hidden();
}

bool ChordSelector::eventFilter(QObject* watched, QEvent* event)
{
    // Arrow keys browse the lists; the choice is made where the key comes up.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // An auto-repeated release passes through untouched, so the key counts as down until the real
    // release.
    if (key->isAutoRepeat() && event->type() == QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const bool down = event->type() == QEvent::KeyPress;
    if (watched == m_scales) {
        m_scaleKeyDown = down;
        if (!down)
            ScaleClick();
    } else if (watched == m_roots) {
        m_rootKeyDown = down;
        if (!down)
            RootClick();
    } else if (watched == m_tree) {
        m_treeKeyDown = down;
        if (!down)
            TreeClick();
    }
    // The event is never consumed here, so the lists still act on the keys.
    return QWidget::eventFilter(watched, event);
}

} // namespace fingrove
