/*
 * Drives the custom filing pane of the strum set-up. The constructor wires the pane's buttons and
 * lists, fills the list of strum files and shows the empty placeholder. From then on a
 * CustomFiling keeps the gathered strums, and the custom list shows them row for row at the same
 * indexes. Choosing a file rebuilds the strum list from it, and adding stores a strum's title,
 * file, section and attack. Saving writes the gathered strums to the chosen path and to a copy in
 * the Picks folder, then makes the new file current and empties the pane.
 */
#include "app/CustomFilingPanel.h"

#include "app/MainWindow.h"
#include "app/StrumListEvents.h"
#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"
#include "text/UiTextId.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace fingrove {

namespace {

// The placeholder row stores this in its user data, where a gathered row stores its attack.
constexpr int PlaceholderData = -1;
// A strum gathered for a new file plays under a list position of its own,
// counted down from the strum editor's.
constexpr int GatheredStrumBase = StrumListClass::EditorPosition;

// Save writes through this backup in the user's write folder; any old backup is removed before
// each save.
const QString BackupFile = QStringLiteral("\\Picks\\NEWSTRUM.BAK");

} // namespace

// m_filing starts from the current custom file, which Cancel later restores.
CustomFilingPanel::CustomFilingPanel(RunContext& context, MainWindow& window,
                                     StrumListEvents& strums,
                                     std::function<void(const QList<int>& ids)> showTutorial,
                                     std::function<void()> changed)
    : m_context(context), m_window(window), m_strums(strums),
      m_showTutorial(std::move(showTutorial)), m_changed(std::move(changed)),
      m_filing(context.Strums().CustomStrumFile)
{
    const MainWindow::StrumSetupControls& s = window.StrumSetup();
    connect(s.Add, &QPushButton::clicked, this, &CustomFilingPanel::AddCurrentStrum);
    connect(s.AddAll, &QPushButton::clicked, this, &CustomFilingPanel::AddAllCustomStrums);
    connect(s.Delete, &QPushButton::clicked, this, &CustomFilingPanel::DeleteCustomStrum);
    connect(s.CustomList, &QListWidget::itemClicked, this, &CustomFilingPanel::CustomStrumChosen);
    connect(s.Files, &QListWidget::itemClicked, this, &CustomFilingPanel::FileChosen);
    connect(window.StrumList(), &QTreeWidget::itemClicked, this,
            &CustomFilingPanel::StrumChosenInList);
    FillFileList();
    EmptyCustomList();
    m_showTutorial(
        {TextId::SequenceStrumsHint, TextId::AddToCustomFileHint, TextId::SampleCustomFilesHint});
}

bool CustomFilingPanel::Ok()
{
    // With strums gathered, OK means save: the file dialog runs and the pane stays open whether or
    // not the save went through.
    if (!m_filing.IsEmpty()) {
        SaveCustomFile();
        return false;
    }
    // With nothing gathered, the custom file now chosen is stored in the settings.
    m_context.Strums().StoreCustomFile(m_context.Settings);
    return true;
}

void CustomFilingPanel::Cancel()
{
    StrumListClass& strums = m_context.Strums();
    // The strum list is rebuilt only when a different file was chosen in the meantime.
    if (strums.CustomStrumFile != m_filing.StartCustomFile()) {
        strums.CustomStrumFile = m_filing.StartCustomFile();
        RebuildStrumList();
    }
}

void CustomFilingPanel::AttackMoved(int attack)
{
    if (m_filing.IsEmpty())
        return;
    // Rows and gathered items share indexes, so the current row picks the item the slider applies
    // to.
    const int row = m_window.StrumSetup().CustomList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_filing.Items().size()))
        return;
    m_filing.SetAttack(row, attack);
    const CustomListItem& item = m_filing.Items()[static_cast<size_t>(row)];
    // Row 0 loads at GatheredStrumBase itself and row 3 at GatheredStrumBase - 3.
    LoadStrumAt(m_context, m_context.Run, {item.Path, item.Section}, GatheredStrumBase - row,
                attack);
}

void CustomFilingPanel::FillFileList()
{
    QListWidget* files = m_window.StrumSetup().Files;
    // Blocking the list's signals keeps the refill and setCurrentRow from reaching any connected
    // slot.
    const QSignalBlocker block(files);
    files->clear();
    const StrumListClass& strums = m_context.Strums();
    const QStringList names = strums.StrumFiles();
    files->addItems(names);
    // A negative result leaves no row current.
    const int current = strums.CheckStrumAbsence(names);
    if (current >= 0)
        files->setCurrentRow(current);
}

void CustomFilingPanel::EmptyCustomList()
{
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    m_filing.Clear();
    s.CustomList->clear();
    // The placeholder row stands in the empty list; AddCurrentStrum clears it before the first
    // real row.
    auto* placeholder = new QListWidgetItem(m_context.UiText(TextId::NewCustomFile), s.CustomList);
    placeholder->setData(Qt::UserRole, PlaceholderData);
    // Add waits for a strum to be chosen in the strum list, and Delete waits for a gathered row.
    s.Add->setEnabled(false);
    s.Delete->setEnabled(false);
    s.AddAll->setEnabled(true);
    s.Ok->setText(m_context.UiText(TextId::Ok));
    m_changed();
}

void CustomFilingPanel::StrumChosenInList()
{
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    s.Add->setEnabled(true);
    s.Delete->setEnabled(false);
    // Add turns on and Delete off, since the choice now lies in the strum list, not among the
    // gathered strums.
    s.CustomList->clearSelection();
}

void CustomFilingPanel::AddCurrentStrum()
{
    RunContext& c = m_context;
    const StrumListClass& strums = c.Strums();
    // The strum to add is the run's StrumListIndex; an index outside the list adds nothing.
    const int position = c.Run.StrumListIndex;
    if (position < 0 || position >= strums.Count())
        return;
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    // The first strum gathered replaces the placeholder, shows the fuller hints and relabels OK as
    // the save button.
    if (m_filing.IsEmpty()) {
        s.CustomList->clear();
        m_showTutorial({TextId::AddToCustomFileHint, TextId::SaveCustomFileHint,
                        TextId::DeleteFromCustomFileHint, TextId::SampleCustomFilesHint,
                        TextId::SequenceStrumsHint});
        s.Ok->setText(c.UiText(TextId::SaveInCustomFileButton));
    }
    // AttackMoved and CustomStrumChosen later load the strum from this path and section.
    const StrumLocation where = strums.DecideFile(position);
    const CustomListItem item{strums.Items()[static_cast<size_t>(position)].Title, where.Section,
                              where.Path, strums.Attack(position)};
    m_filing.Add(item);
    auto* entry = new QListWidgetItem(item.Text(), s.CustomList);
    entry->setData(Qt::UserRole, item.Attack);
    entry->setToolTip(item.Title);
    s.CustomList->setCurrentItem(entry);
    s.Delete->setEnabled(true);
    s.Add->setEnabled(false);
    m_strums.ClearChoice();
    m_changed();
}

void CustomFilingPanel::AddAllCustomStrums()
{
    const StrumListClass& strums = m_context.Strums();
    // Custom strums follow the standard and song strums. With 10 standard and 2 song strums in a
    // list of 15, positions 12 to 14 are each chosen as a click would choose them, then added.
    const int first = strums.StandardStrumCount + strums.SongStrumCount;
    for (int position = first; position < strums.Count(); ++position) {
        m_strums.ChooseStrum(position);
        AddCurrentStrum();
    }
    m_window.StrumSetup().AddAll->setEnabled(false);
}

void CustomFilingPanel::DeleteCustomStrum()
{
    QListWidget* list = m_window.StrumSetup().CustomList;
    const int row = list->currentRow();
    if (row < 0 || m_filing.IsEmpty())
        return;
    m_filing.Delete(row);
    // The item and the row go at the same index, keeping the two in step; deleting the last one
    // brings back the placeholder.
    delete list->takeItem(row);
    if (m_filing.IsEmpty())
        EmptyCustomList();
    else
        m_changed();
}

void CustomFilingPanel::CustomStrumChosen(QListWidgetItem* item)
{
    if (!item || m_filing.IsEmpty())
        return;
    QListWidget* list = m_window.StrumSetup().CustomList;
    const int row = list->row(item);
    // The IsEmpty check above keeps the placeholder row, which has no item, from being looked up
    // here.
    const CustomListItem& chosen = m_filing.Items()[static_cast<size_t>(row)];
    m_strums.ClearChoice();
    LoadStrumAt(m_context, m_context.Run, {chosen.Path, chosen.Section}, GatheredStrumBase - row,
                chosen.Attack);
    m_window.StrumSetup().Delete->setEnabled(true);
    m_window.StrumSetup().Add->setEnabled(false);
}

void CustomFilingPanel::FileChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    StrumListClass& strums = m_context.Strums();
    // The file is named with a leading backslash, the same form a save sets.
    strums.CustomStrumFile = u'\\' + item->text();
    RebuildStrumList();
    m_window.StrumList()->expandAll();
    const int first = strums.StandardStrumCount + strums.SongStrumCount;
    // The first custom strum is chosen only if the file gave any.
    if (first < strums.Count())
        m_strums.ChooseStrum(first);
    m_window.StrumSetup().AddAll->setEnabled(true);
}

void CustomFilingPanel::RebuildStrumList()
{
    m_context.Strums().Init();
    m_strums.FillList();
}

void CustomFilingPanel::SaveCustomFile()
{
    RunContext& c = m_context;
    FileDialogRequest request;
    request.Title = QStringLiteral("Save Custom File");
    request.Open = false;
    request.Filter = QStringLiteral("Strums(*.stm)|*.stm");
    request.StartFolder = c.Folder.WritePath(StrumListClass::PicksFolder);
    request.SuggestedName = QStringLiteral("Untitled.stm");
    const std::optional<QString> chosen = c.Dialog().FileDialog(request);
    // A cancelled dialog or a blank name saves nothing and keeps the gathered strums.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    const QString name = QFileInfo(*chosen).fileName();
    QStringList targets{*chosen};
    // The strum list reads custom files from the Picks folder.
    const QString inPicks = c.Folder.WritePath(StrumListClass::PicksFolder + u'\\' + name);
    // The Picks copy is skipped when the chosen path already is that file, so it is not written
    // twice.
    if (QFileInfo(inPicks) != QFileInfo(*chosen))
        targets << inPicks;
    const QString backup = c.Folder.WritePath(BackupFile);
    QFile::remove(backup);
    const QString problem = m_filing.Save(backup, targets);
    if (!problem.isEmpty()) {
        // Nothing is lost: the gathered strums stay for another try.
        c.Dialog().MessageBox(problem, request.Title, DialogButtons::Ok, DialogIcon::Warning);
        return;
    }
    // Only after a successful save does the new file become current, the lists refill and the
    // gathered strums go.
    c.Strums().CustomStrumFile = u'\\' + name;
    RebuildStrumList();
    FillFileList();
    EmptyCustomList();
}

} // namespace fingrove
