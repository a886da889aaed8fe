#pragma once

#include "app/TaskBase.h"
#include "sequence/SequenceEditing.h"
#include "sequence/SequenceGrid.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QFrame;
class QWidget;

namespace fingrove {

class SequencerGrid;
class StrumListEvents;

// The Sequencer task (5): a grid over the guitar on which the user lays out a
// chord sequence by dragging stored chords from the foot of the main window,
// selects ranges of cells, inserts, deletes, copies and pastes them and gives
// them strums from the strum list, which then lists the strums the sequence
// uses. While the sequence plays, a small red marker sits on the cell that
// sounds. The main window's task buttons read Paste, Copy, Delete and Insert
// while the task runs.
//
// The window is made when the task starts and goes when it ends; the grid's
// arithmetic and the edits themselves are SequenceGrid's and SequenceEditing's.
class Sequencer : public TaskBase {
public:
    Sequencer(RunContext& context, MainWindow& window, ExpertClass& expert,
              StrumListEvents& strums);
    ~Sequencer() override;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    void Exec() override;
    void Initialize() override;
    void Help() override;
    // The Edit menu's Copy and Paste: no unsaved change, no tutorial message.
    void Copy() override;
    void Paste() override;
    // Follows the main window's sequencer-display toggle: the grid alone, or
    // one pair of rows above the guitar.
    void PlayGuitar() override;
    void PositionStrumPicture(int cell) override;
    void ShowStrumPicture(bool visible) override;
    // Empties the selected cells (a file loading while the task runs).
    void DeleteChords();

    // The window's parts, as the user sees them.
    QWidget& View() const { return *m_view; }
    SequencerGrid& Grid() const { return *m_grid; }
    QFrame& Marker() const { return *m_marker; }
    const SequenceGrid& Layout() const { return m_layout; }
    SequenceEditing& Editing();

private:
    void LayOutGrid();
    void FillWindow();
    void PlaceGrid(int gridHeightTwips);
    void SetEditCaptions();
    void RestoreCaptions();
    void ShowSequencerControls(int v);
    void EnableEditing(int v);
    void ShowEditButtons();
    void PaintCells();
    void ShowCommandHelp(Command code);
    void FillStrumList();
    void ShowSequenceStrums();
    void ShowStrumOfSelection(std::optional<int> strumChoice);
    void EndTask();

    // What the user does on the grid.
    void TakeSelection();
    void MouseMoved(int x, int y);
    void Released(Qt::MouseButton button, QPoint globalPosition);
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void DraggedOver(int x, int y);
    void Dropped(int bankIndex);
    void StrumListClicked();
    void Edit(Command code);
    // The rows laid out or the cells changed: the grid follows.
    void Repainted(SequenceEditing::CellRange range);

    StrumListEvents& m_strums;
    SequenceGrid m_layout;
    std::unique_ptr<SequenceEditing> m_editing;
    const SequenceClass* m_editedSequence = nullptr;
    QPointer<QWidget> m_view;
    SequencerGrid* m_grid = nullptr;
    QFrame* m_marker = nullptr;
    // What the task's captions replaced, put back when it ends.
    struct SavedControl {
        QString Text;
        QString Tip;
    };
    SavedControl m_store, m_restart, m_delete, m_deleteAll, m_strum, m_list;
    QString m_deleteAllEntry;
    bool m_ended = false;
};

} // namespace fingrove
