#pragma once

#include "run/CatalogueStrumHost.h"

#include <QObject>

class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace fingrove {

class MainWindow;
class RunContext;

// The strum list of the main window and its attack slider: the list shows the
// strum catalogue as a tree; choosing a strum loads it into the pick table with
// the attack kept with it, and moving the slider changes that attack and loads
// the strum again. A strum chosen while playing sounds from the next pass.
// The pick table reaches the list and the tempo slider through it.
class StrumListEvents : public QObject, public CatalogueStrumHost {
    Q_OBJECT
public:
    StrumListEvents(RunContext& context, MainWindow& window);

    // Shows the catalogue's strums (read again from their files).
    void FillList();
    // Chooses the strum at list position `position` and loads it.
    void ChooseStrum(int position);
    // Chooses the strum at `position` and loads it with `attack`, which it keeps.
    void ChooseStrumWithAttack(int position, int attack);
    // No strum shows as chosen (one gathered elsewhere plays).
    void ClearChoice();
    // The list was rebuilt and its strums loaded by a loaded sequence: shows
    // it afresh with the strum at `position` (loaded last) chosen.
    void ShowRestoredList(int position);

    // The pick table's host, on the list and the slider of the window.
    void SelectStrum(int position) override { ChooseStrum(position); }
    int TempoSlider() const override;
    void SetTempoSlider(int position) override;
    void SequenceStrumsChanged() override { emit SequenceStrumsListed(); }

signals:
    // A strum of the list was loaded into the pick table.
    void StrumLoaded();
    // The attack slider moved while the strum playing is none of the list's
    // (the strum editor's working copy, a strum gathered for a new file).
    void AttackMovedOffList(int attack);
    // The strums of the chord sequence changed (one joined, or all afresh).
    void SequenceStrumsListed();

private:
    void StrumClicked(QTreeWidgetItem* item);
    void AttackChanged(int value);
    // Loads the strum at `position` with `attack`, keeping the attack with it.
    void LoadAndShow(int position, int attack);
    QTreeWidgetItem* ItemAt(int position) const;

    RunContext& m_context;
    MainWindow& m_window;
    QTreeWidget* m_list;
    QSlider* m_attack;
    bool m_loading = false;
};

} // namespace fingrove
