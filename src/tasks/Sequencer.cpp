/*
 * Runs the sequencer task. A grid of stored-chord pictures is laid over the guitar window's
 * parent, with a red marker for playback. The found-chords list is reused as a strum list, and the
 * task buttons are relabelled Insert, Paste and Copy. Exec dispatches on the run's command code,
 * and grid and list signals come back through lambdas wired in the constructor. A SequenceEditing
 * object, rebuilt whenever the context's sequence changes, holds the edit state; ShowEditButtons
 * copies its flags onto the buttons and menu entries. Layout is worked in twips by m_layout and
 * turned into pixels by SequencerGrid.
 */
#include "tasks/Sequencer.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "app/StrumListEvents.h"
#include "guitar/Fretboard.h"
#include "guitar/ui/Guitar.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/ui/SequencerGrid.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

namespace fingrove {

namespace {

// The tutorial ring and the help page of the sequencer.
QList<int> SequencerRing()
{
    return {TextId::SetUpStrumsHint, TextId::InsertOrDeleteHint, TextId::SaveSequenceHint,
            TextId::TakeGuitarAndStrumHint, TextId::TuningInSetupMenuHint};
}
constexpr int SequencerHelpContext = 50;
// The play marker: a red square this many twips wide.
constexpr int MarkerWidth = 100;

// The strum list shows the sequence's strums, on green.
void MarkStrumList(QListWidget* list, bool strums)
{
    // A changed dynamic property does not restyle a widget by itself. Unpolishing and polishing it
    // makes style sheet selectors on "strums" take effect.
    list->setProperty("strums", strums);
    list->style()->unpolish(list);
    list->style()->polish(list);
}

} // namespace

Sequencer::Sequencer(RunContext& context, MainWindow& window, ExpertClass& expert,
                     StrumListEvents& strums)
    : TaskBase(Task::Sequencer, context, window, expert), m_strums(strums)
{
    // The view is made a sibling of the guitar window inside the same parent, so it can either
    // cover the guitar or share the space with it.
    QWidget* host = window.GuitarWindow()->parentWidget();
    m_view = new QWidget(host);
    m_view->setObjectName(QStringLiteral("Sequencer"));
    m_view->setAutoFillBackground(true);
    QPalette colours = m_view->palette();
    colours.setColor(QPalette::Window, Qt::white);
    m_view->setPalette(colours);
    // Stays hidden until FillWindow or PlayGuitar shows and raises it.
    m_view->hide();

    // The grid reads the sequence through a callback, so at paint time it sees whichever sequence
    // the context holds. Cell pictures are drawn on demand by StoredChordPicture.
    m_grid = new SequencerGrid(
        m_layout, [this]() -> const SequenceClass& { return m_context.Sequence(); },
        [this](int chordNumber, QSize size, qreal ratio) {
            return StoredChordPicture::Render(m_context, chordNumber, size, ratio);
        },
        m_view);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setToolTip(context.UiText(TextId::SequenceTableTip));

    m_marker = new QFrame(m_view);
    m_marker->setObjectName(QStringLiteral("Picture2"));
    // The main window's style sheet reaches the marker, so its colour is set
    // the same way.
    m_marker->setStyleSheet(QStringLiteral("background: #ff0000; border: none;"));
    // The marker is a square, MarkerWidth twips on each side, converted to pixels once here.
    const int side = SequencerGrid::ToPixels(MarkerWidth);
    m_marker->resize(side, side);
    m_marker->hide();

    // Every connection uses m_view as its context, so Qt drops it when the destructor deletes the
    // view.
    QObject::connect(m_grid, &SequencerGrid::Pressed, m_view,
                     [this](int column) { Editing().MouseDown(column); });
    QObject::connect(m_grid, &SequencerGrid::Moved, m_view,
                     [this](int x, int y) { MouseMoved(x, y); });
    QObject::connect(m_grid, &SequencerGrid::Released, m_view,
                     [this](Qt::MouseButton button, QPoint at) { Released(button, at); });
    QObject::connect(
        m_grid, &SequencerGrid::KeyPressed, m_view,
        [this](int key, Qt::KeyboardModifiers modifiers) { KeyPressed(key, modifiers); });
    QObject::connect(m_grid, &SequencerGrid::DraggedOver, m_view,
                     [this](int x, int y) { DraggedOver(x, y); });
    QObject::connect(m_grid, &SequencerGrid::Dropped, m_view,
                     [this](int index) { Dropped(index); });

    QObject::connect(&strums, &StrumListEvents::SequenceStrumsListed, m_view,
                     [this] { ShowSequenceStrums(); });

    // The display toggle and its menu entry.
    QPushButton* toggle = window.SetupButtons().Sequencer;
    QAction* entry = window.Menus().SetupEntries().Sequencer;
    // The toggle rearranges the display only while the sequence is active.
    QObject::connect(toggle, &QPushButton::clicked, m_view, [this] {
        if (m_context.Sequence().Active)
            PlayGuitar();
    });
    // The menu entry just clicks the toggle, so both take the same path through PlayGuitar.
    QObject::connect(entry, &QAction::triggered, m_view, [toggle] { toggle->click(); });
    entry->setText(context.UiText(TextId::MenuGuitarAndSequence));

    // The window loads.
    window.GuitarWindow()->SetLabelsVisible(false);
    // The guitar's labels are hidden and the list is restyled for strums while the sequencer
    // exists; the destructor undoes both.
    MarkStrumList(window.FoundChordsList(), true);
    window.FoundChordsList()->clear();
    LayOutGrid();
}

Sequencer::~Sequencer()
{
    // The window unloads (the task has ended, or the program closes).
    m_context.Sequence().Active = 0;
    m_window.Menus().SetupEntries().Sequencer->setEnabled(false);
    m_window.GuitarWindow()->SetLabelsVisible(true);
    MarkStrumList(m_window.FoundChordsList(), false);
    // Deleting the view also deletes its children, the grid and the marker.
    delete m_view;
}

SequenceEditing& Sequencer::Editing()
{
    // A reset of the stored chords makes a new sequence; the edits follow it.
    SequenceClass& sequence = m_context.Sequence();
    // The edits are rebuilt when none exist yet or when the context now holds a different
    // SequenceClass object, compared by address. The old edit state is thrown away with them.
    if (!m_editing || m_editedSequence != &sequence) {
        m_editing = std::make_unique<SequenceEditing>(sequence, m_layout);
        m_editedSequence = &sequence;
    }
    return *m_editing;
}

// --- Layout ---

void Sequencer::LayOutGrid()
{
    QWidget* host = m_view->parentWidget();
    const QRect picture = m_window.StoredChords().PlaceTwips(0);
    // The scroll bar's width is kept off the usable width because the grid always shows its
    // vertical bar.
    const int scrollBar = m_grid->verticalScrollBar()->sizeHint().width();
    m_grid->SetPictureSize(
        QSize(SequencerGrid::ToPixels(picture.width()), SequencerGrid::ToPixels(picture.height())));
    // The grid draws its lines inside the cells, so rows and columns take no
    // more room than the pictures.
    m_layout.LayOut(0, picture.top(), picture.height(), picture.left(), picture.width(),
                    SequencerGrid::ToTwips(host->width() - scrollBar),
                    SequencerGrid::ToTwips(host->height()));
    // At least one row is laid out, even when Last is 0 or less.
    m_layout.LayOutRowsFor(std::max(1, int(m_context.Sequence().Last)), m_context.Sequence().Last);
    FillWindow();
}

void Sequencer::FillWindow()
{
    QWidget* host = m_view->parentWidget();
    // In the full view the guitar is hidden and the view takes the whole parent.
    m_window.GuitarWindow()->hide();
    m_view->setGeometry(0, 0, host->width(), host->height());
    PlaceGrid(m_layout.FillWindow(SequencerGrid::ToTwips(host->height())));
    m_view->show();
    m_view->raise();
}

void Sequencer::PlaceGrid(int gridHeightTwips)
{
    // The grid's height is capped at the view's, so a taller layout scrolls instead of spilling
    // over.
    m_grid->setGeometry(0, 0, m_view->width(),
                        std::min(m_view->height(), SequencerGrid::ToPixels(gridHeightTwips)));
    m_grid->RowsChanged();
}

void Sequencer::PlayGuitar()
{
    QPushButton* toggle = m_window.SetupButtons().Sequencer;
    QAction* entry = m_window.Menus().SetupEntries().Sequencer;
    // The menu entry's check mark follows the toggle, and its text and the toggle's tip change
    // with the mode.
    entry->setChecked(toggle->isChecked());
    if (toggle->isChecked()) {
        // The guitar, with one pair of rows above it.
        entry->setText(m_context.UiText(TextId::MenuSequencer));
        toggle->setToolTip(m_context.UiText(TextId::DisplaySequencerTip));
        // ShareWithGuitar gives the view's height in twips; the guitar is shown below the raised
        // view.
        const int height = m_layout.ShareWithGuitar();
        m_view->setGeometry(0, 0, m_view->parentWidget()->width(), SequencerGrid::ToPixels(height));
        PlaceGrid(height);
        m_window.GuitarWindow()->show();
        m_view->show();
        m_view->raise();
        m_window.GuitarWindow()->update();
    } else {
        entry->setText(m_context.UiText(TextId::MenuGuitarAndSequence));
        toggle->setToolTip(m_context.UiText(TextId::SequencerButtonTip));
        FillWindow();
    }
}

// --- The task ---

void Sequencer::Exec()
{
    RunContext& c = m_context;
    const Command code = c.Run.CommandCode;
    switch (code) {
    case Command::StartTask:
        // Clearing m_ended lets a later EndTask run again.
        m_ended = false;
        m_window.GuitarWindow()->hide();
        m_window.RootBand()->hide();
        // The captions are saved and replaced before Initialize, which enables the buttons from
        // the edit state.
        SetEditCaptions();
        Initialize();
        FillStrumList();
        m_marker->raise();
        PaintCells();
        break;
    // Returns early, so ending the task shows no help and leaves CommandCode as it is.
    case Command::EndTask: EndTask(); return;
    case Command::ChooseFoundChord: StrumListClicked(); break;
    case Command::Copy:
    case Command::Delete:
    case Command::Paste:
    case Command::Insert: Edit(code); break;
    default: break;
    }
    if (!c.Run.StrumSetupActive)
        ShowCommandHelp(code);
    // Cleared after every command that reaches here, so the next Exec starts from None unless a
    // caller sets a new code.
    c.Run.CommandCode = Command::None;
}

void Sequencer::EndTask()
{
    // A second call does nothing until StartTask clears m_ended.
    if (m_ended)
        return;
    m_ended = true;
    RunContext& c = m_context;
    m_window.RootBand()->show();
    // With 0 the sequencer toggle is hidden and disabled, while the guitar picture controls and
    // the list stay enabled.
    ShowSequencerControls(0);
    m_window.FoundChordsList()->clear();
    Editing().EndTask();
    c.Chord().SetPointer(0);
    m_strums.ChooseStrum(0);
    // Puts back the captions SetEditCaptions saved; if none were saved, nothing changes.
    RestoreCaptions();
    EnableEditing(0);
    m_marker->hide();
    m_view->hide();
    m_window.GuitarWindow()->show();
}

void Sequencer::Initialize()
{
    RunContext& c = m_context;
    m_expert.Init(SequencerRing(), SequencerHelpContext);
    // The message box says at once what the sequencer offers.
    m_expert.RollHelp();
    m_window.Menus().SetupEntries().Sequencer->setEnabled(true);
    // The string buttons stay disabled for the whole task.
    for (int i = 0; i < Neck::Strings; ++i)
        m_window.StringButton(i)->setEnabled(false);

    GUIClass gui(m_window, c);
    gui.ShowAllChordButtons(false);
    gui.EnableChordChoice(false);
    gui.EnableRootChoice(false);
    gui.EnableTaskChoice(true);
    gui.VisibleControls({.DeleteAll = true, .Delete = true, .Restart = true, .Store = true}, true);
    EnableEditing(0);
    // -1 disables the guitar picture button, its menu entry and the list, and shows and enables
    // the sequencer toggle.
    ShowSequencerControls(-1);

    Editing().StartTask();
    // While a sequence is loading, the strum list and cells are refilled here, before the window
    // is laid out.
    if (c.Run.SequenceLoading) {
        FillStrumList();
        PaintCells();
    }
    FillWindow();
    // PlayGuitar then picks the shared or the full view from the toggle's state.
    PlayGuitar();
    c.Board().SeeAllNotes(0);
}

void Sequencer::Help()
{
    ShowCommandHelp(Command::StartTask);
}

void Sequencer::SetEditCaptions()
{
    RunContext& c = m_context;
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    // Each control's text and tip are kept so RestoreCaptions can put them back. The list keeps
    // only its tip, with a null text.
    const auto keep = [](QAbstractButton* button) {
        return SavedControl{button->text(), button->toolTip()};
    };
    m_store = keep(buttons.Store);
    m_restart = keep(buttons.Restart);
    m_delete = keep(buttons.Delete);
    m_deleteAll = keep(buttons.DeleteAll);
    m_strum = keep(m_window.StrumButton());
    m_list = {QString(), m_window.FoundChordsList()->toolTip()};
    m_deleteAllEntry = m_window.Menus().EditEntries().DeleteAll->text();

    // DeleteAll, Store and Restart become Insert, Paste and Copy. ShowEditButtons enables them
    // from the matching edit flags.
    buttons.DeleteAll->setText(c.UiText(TextId::InsertButton));
    buttons.DeleteAll->setToolTip(c.UiText(TextId::InsertTip));
    m_window.Menus().EditEntries().DeleteAll->setText(c.UiText(TextId::MenuInsert));
    buttons.Store->setText(c.UiText(TextId::PasteButton));
    buttons.Store->setToolTip(c.UiText(TextId::PasteTip));
    buttons.Restart->setText(c.UiText(TextId::CopyButton));
    buttons.Restart->setToolTip(c.UiText(TextId::CopyTip));
    buttons.Delete->setToolTip(c.UiText(TextId::DeleteSequenceTip));
    m_window.StrumButton()->setToolTip(c.UiText(TextId::StrumSequenceTip));
    m_window.FoundChordsList()->setToolTip(c.UiText(TextId::AllocateStrumTip));
    m_window.StoredChords().SetTips(c.UiText(TextId::DragToSequencerTip), c.Chord().LastChord);
}

void Sequencer::RestoreCaptions()
{
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    const auto restore = [](QAbstractButton* button, const SavedControl& saved) {
        // A null saved text leaves the control's text as it is.
        if (!saved.Text.isNull())
            button->setText(saved.Text);
        button->setToolTip(saved.Tip);
    };
    // A null m_store text is taken to mean nothing was saved. Clearing m_store at the end makes
    // any second call return here.
    if (m_store.Text.isNull())
        return; // the captions were never changed
    restore(buttons.Store, m_store);
    restore(buttons.Restart, m_restart);
    restore(buttons.Delete, m_delete);
    restore(buttons.DeleteAll, m_deleteAll);
    restore(m_window.StrumButton(), m_strum);
    m_window.FoundChordsList()->setToolTip(m_list.Tip);
    m_window.Menus().EditEntries().DeleteAll->setText(m_deleteAllEntry);
    m_store = {};
}

void Sequencer::ShowSequencerControls(int v)
{
    // -1 disables the guitar picture controls and the list, 0 hides and disables the sequencer
    // toggle, and any other value enables all of them.
    m_window.SetupButtons().GuitarPicture->setEnabled(v != -1);
    m_window.Menus().SetupEntries().GuitarPicture->setEnabled(v != -1);
    QPushButton* toggle = m_window.SetupButtons().Sequencer;
    toggle->setVisible(v != 0);
    toggle->setEnabled(v != 0);
    m_window.FoundChordsList()->setEnabled(v != -1);
}

void Sequencer::EnableEditing(int v)
{
    Editing().EnableEditing(v);
    ShowEditButtons();
    // Only a non-zero value enables the list; 0 leaves it as it was.
    if (v != 0)
        m_window.FoundChordsList()->setEnabled(true);
}

void Sequencer::ShowEditButtons()
{
    const SequenceEditing::EditButtons& state = Editing().Buttons();
    const MainWindow::TaskButtonSet& buttons = m_window.TaskButtons();
    const MainMenus::EditEntrySet& entries = m_window.Menus().EditEntries();
    buttons.DeleteAll->setEnabled(state.Insert);
    buttons.Delete->setEnabled(state.Delete);
    buttons.Restart->setEnabled(state.Copy);
    buttons.Store->setEnabled(state.Paste);
    entries.DeleteAll->setEnabled(state.Insert);
    entries.Delete->setEnabled(state.Delete);
    entries.Copy->setEnabled(state.Copy);
    // The Paste menu entry has its own flag, apart from the Paste button's. The Restart and Store
    // entries stay disabled throughout the task.
    entries.Paste->setEnabled(state.PasteMenu);
    entries.Restart->setEnabled(false);
    entries.Store->setEnabled(false);
}

void Sequencer::PaintCells()
{
    const SequenceClass& sequence = m_context.Sequence();
    // The cached pictures are dropped so every cell redraws from the current sequence.
    m_layout.LayOutRowsFor(std::max(1, int(sequence.Last)), sequence.Last);
    m_grid->ForgetPictures();
    m_grid->RowsChanged();
}

void Sequencer::Repainted(SequenceEditing::CellRange)
{
    m_grid->Highlight(1, 0);
    m_grid->RowsChanged();
}

void Sequencer::FillStrumList()
{
    // FillList rebuilds the picks' lists, then ShowSequenceStrums copies the sequence strums into
    // the list widget.
    m_context.Picks().FillList();
    ShowSequenceStrums();
}

void Sequencer::ShowSequenceStrums()
{
    QListWidget* list = m_window.FoundChordsList();
    list->clear();
    for (const SequenceStrumItem& item : m_context.Picks().SequenceStrums().Items()) {
        auto* line = new QListWidgetItem(item.Title, list);
        // Each line carries its item's Data under Qt::UserRole, which StrumListClicked later
        // passes to ChooseStrum.
        line->setData(Qt::UserRole, item.Data);
    }
}

void Sequencer::ShowCommandHelp(Command code)
{
    RunContext& c = m_context;
    switch (code) {
    case Command::StartTask:
        m_expert.SetPtr(0);
        m_expert.MainMessage(c.UiText(TextId::DragStoredChordHint), 0);
        break;
    case Command::ChooseFoundChord:
        m_expert.SetPtr(4);
        m_expert.MainMessage(c.UiText(TextId::StrumAppliedHint), 0);
        break;
    case Command::Copy:
        m_expert.SetPtr(4);
        m_expert.MainMessage(c.UiText(TextId::PasteAtCellHint), 0);
        break;
    case Command::Delete:
        m_expert.SetPtr(0);
        m_expert.MainMessage(c.UiText(TextId::InsertSpacesHint), -1);
        break;
    case Command::Paste:
        m_expert.SetPtr(2);
        m_expert.RollHelp();
        break;
    case Command::Insert:
        m_expert.SetPtr(3);
        m_expert.MainMessage(c.UiText(TextId::DragStoredChordHint), -1);
        break;
    default: m_expert.RollHelp(); break;
    }
    // Whatever the switch did, the code is cleared and the sequencer's help page is set.
    c.Run.CommandCode = Command::None;
    m_window.SetMainHelpContext(SequencerHelpContext);
}

// --- Editing ---

void Sequencer::Edit(Command code)
{
    // Only the four edit commands reach SequenceEditing; any other code returns here.
    if (code != Command::Copy && code != Command::Delete && code != Command::Paste &&
        code != Command::Insert)
        return;
    const SequenceEditing::CellRange changed = Editing().Exec(code);
    // Copy changes no cells, so only the other three repaint.
    if (code != Command::Copy)
        Repainted(changed);
    ShowEditButtons();
}

void Sequencer::Copy()
{
    Editing().Copy();
    ShowEditButtons();
}

void Sequencer::Paste()
{
    Repainted(Editing().Paste());
    ShowEditButtons();
}

void Sequencer::DeleteChords()
{
    Repainted(Editing().DeleteChords());
    ShowEditButtons();
}

void Sequencer::TakeSelection()
{
    SequenceEditing& editing = Editing();
    const std::optional<int> strum = editing.TakeSelection(m_grid->Selection());
    ShowEditButtons();
    const SequenceClass& sequence = m_context.Sequence();
    // A paste target at or before Last highlights the sequence from Start to Finish; a target past
    // the end highlights only that one cell.
    if (editing.PasteTarget <= sequence.Last)
        m_grid->Highlight(sequence.Start(), sequence.Finish());
    else
        m_grid->Highlight(editing.PasteTarget, editing.PasteTarget);
    ShowStrumOfSelection(strum);
}

void Sequencer::ShowStrumOfSelection(std::optional<int> strumChoice)
{
    // The list shows the strum of a single selected cell. Showing it counts as
    // the list's click after a selection, which gives no strum, so the user's
    // next click is the one that does.
    QListWidget* list = m_window.FoundChordsList();
    // With a strum, the row comes from SetListIndexFromPointer. Without one, the row is -1 and the
    // selection is cleared.
    list->setCurrentRow(strumChoice ? m_context.Picks().SetListIndexFromPointer(*strumChoice) : -1);
    if (!strumChoice)
        list->clearSelection();
    Editing().StrumListClick();
    list->setEnabled(true);
}

void Sequencer::StrumListClicked()
{
    // SequenceEditing decides whether this click applies a strum. A click with no current item
    // also does nothing.
    if (!Editing().StrumListClick())
        return;
    QListWidgetItem* item = m_window.FoundChordsList()->currentItem();
    if (!item)
        return;
    // Loading the strum gives it to the selected cells.
    m_strums.ChooseStrum(item->data(Qt::UserRole).toInt());
    m_grid->RowsChanged();
}

void Sequencer::MouseMoved(int x, int y)
{
    // When MouseMove yields a position, the grid selects that cell; with no position, nothing
    // changes.
    if (const auto position = Editing().MouseMove(x, y, m_grid->FirstVisibleRow()))
        m_grid->SelectCell(*position, true);
}

void Sequencer::Released(Qt::MouseButton button, QPoint globalPosition)
{
    // A left-button release takes the selection; any other button opens the Edit menu at the
    // pointer.
    if (button == Qt::LeftButton)
        TakeSelection();
    else
        m_window.Menus().EditMenu()->popup(globalPosition);
    if (!m_context.Run.StrumSetupActive)
        ShowCommandHelp(Command::None);
}

void Sequencer::KeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // Edit keys become command codes and go through Exec, the same path the buttons take, so help
    // and button states update the same way.
    switch (Editing().KeyDown(key, modifiers)) {
    case SequenceEditing::KeyAction::None: return;
    case SequenceEditing::KeyAction::TakeSelection: TakeSelection(); return;
    case SequenceEditing::KeyAction::Delete: m_context.Run.CommandCode = Command::Delete; break;
    case SequenceEditing::KeyAction::Paste: m_context.Run.CommandCode = Command::Paste; break;
    case SequenceEditing::KeyAction::Insert: m_context.Run.CommandCode = Command::Insert; break;
    case SequenceEditing::KeyAction::Copy: m_context.Run.CommandCode = Command::Copy; break;
    }
    Exec();
}

void Sequencer::DraggedOver(int x, int y)
{
    // Dragging over selects with false, where a mouse move selects with true.
    if (const auto position = Editing().DragOver(x, y, m_grid->FirstVisibleRow()))
        m_grid->SelectCell(*position, false);
}

void Sequencer::Dropped(int bankIndex)
{
    const SequenceEditing::GridSelection selection = m_grid->Selection();
    const int rows = m_layout.RowCount;
    // The chord is dropped at the last selected cell; a result below 1 means nothing was placed.
    const int p = Editing().DropChord({selection.LastRow, selection.LastColumn}, bankIndex);
    if (p < 1)
        return;
    // The grid is told about new rows only when the drop changed the row count.
    if (m_layout.RowCount != rows)
        m_grid->RowsChanged();
    const int first = m_grid->FirstVisibleRow();
    // The view scrolls only when the dropped cell's row is not already showing.
    const int showing = m_layout.FirstVisibleRowShowing(p, first);
    if (showing != first)
        m_grid->SetFirstVisibleRow(showing);
    Repainted({p, p});
    if (!m_context.Run.StrumSetupActive)
        ShowCommandHelp(Command::None);
}

// --- Playing ---

void Sequencer::PositionStrumPicture(int cell)
{
    RunContext& c = m_context;
    // PlaceMarker gives the marker's position in twips and the first visible row needed to show
    // the cell, counted from the sequence's Start.
    const SequenceGrid::MarkerPlace place =
        m_layout.PlaceMarker(cell, c.Sequence().Start(), m_grid->FirstVisibleRow(), MarkerWidth);
    // The neck shows the cell's chord only while the toggle is checked, when the guitar is visible
    // under the grid.
    if (m_window.SetupButtons().Sequencer->isChecked())
        c.Board().QuickDisplay(c.Sequence().ChordPointer(cell));
    if (place.FirstVisibleRow != m_grid->FirstVisibleRow())
        m_grid->SetFirstVisibleRow(place.FirstVisibleRow);
    m_marker->move(SequencerGrid::ToPixels(place.Left), SequencerGrid::ToPixels(place.Top));
}

void Sequencer::ShowStrumPicture(bool visible)
{
    m_marker->setVisible(visible);
    // The marker is raised when shown so it stays above the grid's cells.
    if (visible)
        m_marker->raise();
}

} // namespace fingrove
