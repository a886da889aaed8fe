#pragma once

#include "theory/ChordSelectorListener.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace fingrove {

class NoteStrip;
class RunContext;
class TutorialListener;

// The chord selector: a small tool window listing the chord types, or the chords
// of a chosen scale, with a strip of the twelve notes. Choosing a line makes it
// the current chord and plays it once.
class ChordSelector : public QWidget, public ChordSelectorListener {
    Q_OBJECT
public:
    // `tutorial` takes the help context while the window is active.
    ChordSelector(RunContext& context, TutorialListener& tutorial, QWidget* parent = nullptr);
    ~ChordSelector() override;

    // Places the window at the left of root button 10 and the top of the task band.
    void PlaceBeside(const QPoint& globalTopLeft);

    // -1 while the window is active with a scale chosen.
    int Scaler = 0;
    // -1 lets the window really close; otherwise closing only hides it.
    int UnloadChoice = 0;

    // Opens the tree at the entry whose item data (ItemData -1) or position
    // equals `match`, collapsing every other group.
    void ExpandList(int itemData, int match);

    // The tree of chords ("Outline1"), its lines in order, and the line now
    // selected (-1 none).
    QTreeWidget* Tree() const { return m_tree; }
    int TreeLineCount() const { return int(m_lines.size()); }
    int SelectedLine() const;
    void SelectLine(int line);
    // The list of chord types, leaving any scale's list (as choosing no scale does).
    void ShowChordTypes();
    // Chooses chord type `type` on the list of chord types, as a click on its line does.
    void ChooseChordType(int type);

    // ChordSelectorListener
    void FillScaleList(const QList<ScaleEntry>& entries) override;
    void FillFirstNoteList(const QStringList& names) override;
    void SetFirstNoteName(int index, const QString& name) override;
    void ShowFirstNoteList(bool visible) override;
    void ShowTree(const QList<SelectorLine>& lines) override;
    void SelectFirstTreeLine() override;
    void ShowNoteCircles(const std::array<NoteCircle, 12>& circles) override;

    // The one-shot the player arms to start playing.
    QTimer Timer1;

signals:
    void Hidden();
    // A line of a scale's list made another note the chord's root.
    void RootChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TreeClick();
    void ScaleClick();
    void RootClick();
    void Activate();
    void PlayNoteAt(int box);

    // The remembered list positions are being put back as the window is made.
    bool m_restoring = false;
    RunContext& m_context;
    TutorialListener& m_tutorial;
    QComboBox* m_scales;
    QComboBox* m_roots;
    NoteStrip* m_strip;
    QTreeWidget* m_tree;
    QList<QTreeWidgetItem*> m_lines;
    QList<SelectorLine> m_lineData;
    int m_lastType = -1;
    int m_lastRoot = -1;
    bool m_inTreeClick = false;
    bool m_scaleKeyDown = false;
    bool m_rootKeyDown = false;
    bool m_treeKeyDown = false;
};

} // namespace fingrove
