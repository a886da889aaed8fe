/*
 * Keeps the window's strum tree and attack slider in step with the strum catalogue. FillList
 * builds the tree and tags each item with its catalogue position. Choosing an item or moving the
 * slider goes through LoadAndShow, which loads the strum and puts the attack kept with it back on
 * the slider. Signal blockers and the m_loading flag stop these changes made in code from running
 * StrumClicked or AttackChanged again. StrumLoaded is emitted after each load, and
 * AttackMovedOffList when the slider moves while no list strum is current.
 */
#include "app/StrumListEvents.h"

#include "app/MainWindow.h"
#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>

namespace fingrove {

namespace {

// Each item stores its catalogue index under this role, so where an item sits in the tree never
// changes which strum it loads.
constexpr int PositionRole = Qt::UserRole;

} // namespace

StrumListEvents::StrumListEvents(RunContext& context, MainWindow& window)
    : QObject(&window), CatalogueStrumHost(context), m_context(context), m_window(window),
      m_list(window.StrumList()), m_attack(window.AttackSlider())
{
    // These values are set before the valueChanged connection below, so setting 128 here loads
    // nothing.
    m_attack->setRange(LowestAttack, HighestAttack);
    m_attack->setPageStep(16);
    m_attack->setValue(128);
    m_attack->setEnabled(true);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { StrumClicked(item); });
    connect(m_attack, &QSlider::valueChanged, this, &StrumListEvents::AttackChanged);
}

void StrumListEvents::FillList()
{
    // Blocking keeps clear() and the new items from firing currentItemChanged and loading a strum
    // while the tree is half built.
    const QSignalBlocker block(m_list);
    m_list->clear();
    QTreeWidgetItem* head = nullptr;
    const auto& items = m_context.Strums().Items();
    for (int position = 0; position < static_cast<int>(items.size()); ++position) {
        const StrumListItem& strum = items[static_cast<size_t>(position)];
        // An entry of indent 2 nests under the latest top-level item. Any other indent, or an
        // indent-2 entry with no top-level item yet, becomes top-level and the new head. Indents
        // 0,2,2,0,2 give two top-level items, with two children and one child.
        QTreeWidgetItem* item =
            strum.Indent == 2 && head ? new QTreeWidgetItem(head) : new QTreeWidgetItem(m_list);
        if (strum.Indent != 2 || !head)
            head = item;
        item->setText(0, strum.Title);
        // The list is narrow; the whole title shows on hovering.
        item->setToolTip(0, strum.Title);
        item->setData(0, PositionRole, position);
    }
}

QTreeWidgetItem* StrumListEvents::ItemAt(int position) const
{
    // The iterator walks nested items too, depth first. A position that no item carries, such as
    // -1, gives nullptr.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        if ((*it)->data(0, PositionRole).toInt() == position)
            return *it;
    }
    return nullptr;
}

void StrumListEvents::ChooseStrum(int position)
{
    QTreeWidgetItem* item = ItemAt(position);
    // A position missing from the tree falls back to the first top-level item. An empty tree
    // leaves everything as it is.
    if (!item)
        item = m_list->topLevelItem(0);
    if (!item)
        return;
    {
        // Blocked so the selection change does not also call StrumClicked. The single explicit
        // call below does the loading.
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(item);
    }
    StrumClicked(item);
}

void StrumListEvents::ChooseStrumWithAttack(int position, int attack)
{
    m_context.Strums().SetAttack(position, attack);
    ChooseStrum(position);
}

void StrumListEvents::ClearChoice()
{
    const QSignalBlocker block(m_list);
    m_list->setCurrentItem(nullptr);
    m_list->clearSelection();
}

void StrumListEvents::ShowRestoredList(int position)
{
    FillList();
    // With a negative position the tree is shown with nothing chosen, and the slider and signals
    // are left alone.
    if (position < 0)
        return;
    {
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(ItemAt(position));
    }
    // The sequence has already loaded this strum, so m_loading makes AttackChanged ignore the
    // slider move.
    m_loading = true;
    m_attack->setValue(m_context.Strums().Attack(position));
    m_loading = false;
    emit StrumLoaded();
}

void StrumListEvents::StrumClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The stored catalogue index is used, not the item's row, which differs for nested items.
    const int position = item->data(0, PositionRole).toInt();
    LoadAndShow(position, m_context.Strums().Attack(position));
}

void StrumListEvents::LoadAndShow(int position, int attack)
{
    StrumListClass& strums = m_context.Strums();
    // A negative result means nothing was loaded, so the slider, selection and signals stay
    // untouched.
    const int loaded = Load(position, attack);
    if (loaded < 0)
        return;
    // Without the flag, setValue would reach AttackChanged and load the strum a second time.
    m_loading = true;
    m_attack->setValue(strums.Attack(loaded));
    m_loading = false;
    // A strum that could not be read gave way to the first: the list shows it.
    if (loaded != position) {
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(ItemAt(loaded));
    }
    emit StrumLoaded();
}

void StrumListEvents::AttackChanged(int value)
{
    if (m_loading)
        return;
    // The position comes from the run state, not the tree's selection, which ClearChoice may have
    // emptied.
    const int position = m_context.Run.StrumListIndex;
    if (position < 0 || position >= m_context.Strums().Count()) {
        emit AttackMovedOffList(value);
        return;
    }
    LoadAndShow(position, value);
}

// --- What the pick table asks of the list ---

int StrumListEvents::TempoSlider() const
{
    return m_window.TempoSlider()->value();
}

void StrumListEvents::SetTempoSlider(int position)
{
    // QSlider clamps the value, and the tempo below is taken from the value read back, so an
    // out-of-range position gives the nearest end's tempo.
    m_window.TempoSlider()->setValue(position);
    // The engine follows even when the slider stood there already.
    m_context.MCI().SetTempo(TempoScale::FactorAt(m_window.TempoSlider()->value()));
}

} // namespace fingrove
