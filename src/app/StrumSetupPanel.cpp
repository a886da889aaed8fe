/*
 * Runs the strum set-up over the main window. Open records the strum, attack and tempo that Cancel
 * returns to, rests the other controls and shows the set-up frame beside the strum panel. The
 * choice list then switches between plain selection, practice and editing in a StrumEditor, and
 * custom filing in a CustomFilingPanel. ChoiceMade ends any filing or active editor before
 * starting another choice. Ok and Cancel first close whatever sub-mode is active and close the
 * whole set-up only when none is. StrumListEvents signals are passed on to the editor and the
 * filing panel.
 */
#include "app/StrumSetupPanel.h"

#include "app/ControlEnabling.h"
#include "app/CustomFilingPanel.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "app/StrumListEvents.h"
#include "program/Dialogs.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/StrumLoading.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"
#include "strums/ui/StrumEditor.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTreeWidget>

namespace fingrove {

StrumSetupPanel::StrumSetupPanel(RunContext& context, MainWindow& window, StrumListEvents& strums,
                                 ExpertClass& expert)
    : QObject(&window), m_context(context), m_window(window), m_strums(strums), m_expert(expert)
{
    const MainWindow::StrumSetupControls& c = window.StrumSetup();
    // The set-up button and the menu entry share Open, which ignores any call while the set-up is
    // already open.
    connect(window.SetupButtons().StrumSetup, &QPushButton::clicked, this, &StrumSetupPanel::Open);
    connect(window.Menus().SetupEntries().StrumSetup, &QAction::triggered, this,
            &StrumSetupPanel::Open);
    connect(c.Ok, &QPushButton::clicked, this, &StrumSetupPanel::Ok);
    connect(c.Cancel, &QPushButton::clicked, this, &StrumSetupPanel::Cancel);
    // QComboBox::activated fires only on the user's choices, so the setCurrentIndex calls in this
    // class never reach ChoiceMade.
    connect(window.StrumTaskList(), &QComboBox::activated, this, &StrumSetupPanel::ChoiceMade);
    connect(&strums, &StrumListEvents::StrumLoaded, this, &StrumSetupPanel::StrumLoaded);
    connect(&strums, &StrumListEvents::AttackMovedOffList, this,
            &StrumSetupPanel::AttackMovedOffList);
}

StrumSetupPanel::~StrumSetupPanel() = default;

void StrumSetupPanel::Open()
{
    if (m_open)
        return;
    RunContext& c = m_context;
    m_open = true;
    // Reset here so SetButtonTips below shows the selection tips, not the filing ones.
    m_filing.reset();
    // These three values are what Cancel restores.
    m_openedStrum = c.Run.StrumListIndex;
    m_openedAttack = m_window.AttackSlider()->value();
    m_openedTempo = m_window.TempoSlider()->value();
    Enable(m_window.Menus().HelpEntries().StandardChordsDemo, false);
    c.Run.StrumSetupActive = -1;
    c.MCI().Mode.StrumSetup = true;
    StopPlaying();
    RestControls(true);
    // The sequence pointer goes back to the start and its play range is reset while the set-up is
    // open.
    c.Sequence().SetPointer(0);
    c.Sequence().ResetPlayRange();
    QComboBox* choices = m_window.StrumTaskList();
    choices->setEnabled(true);
    choices->setCurrentIndex(static_cast<int>(Choice::SelectStrum));
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    RestCustomControls();
    s.Files->clear();
    s.CustomList->clear();
    PlaceBesideStrumPanel();
    SetButtonTips();
    ShowTutorial({TextId::PractiseOptionsHint, TextId::SelectStrumHint, TextId::MoreStrumsHint});
    // Reloads the current strum so the pick table and slider show it as the set-up opens.
    m_strums.ChooseStrum(c.Run.StrumListIndex);
}

void StrumSetupPanel::RestCustomControls()
{
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    // These controls are only disabled here. Open and EndCustomFiling clear the two lists
    // themselves.
    for (QWidget* w : {static_cast<QWidget*>(s.Files), static_cast<QWidget*>(s.CustomList),
                       static_cast<QWidget*>(s.Add), static_cast<QWidget*>(s.Delete),
                       static_cast<QWidget*>(s.AddAll)})
        w->setEnabled(false);
}

void StrumSetupPanel::PlaceBesideStrumPanel()
{
    // Over the guitar, on the side away from the window's edge the strum panel
    // is docked to.
    QFrame* frame = m_window.StrumSetup().Frame;
    const QRect panel = m_window.StrumPanel()->geometry();
    // The frame is 8/5 of the panel's width: a panel 500 wide gives a frame 800 wide, at the same
    // top and height.
    const int width = panel.width() * 8 / 5;
    // The panel counts as docked left when its centre lies left of the central widget's middle.
    // The frame then starts just right of it; otherwise its right edge is at panel.left() - 1.
    const bool dockedLeft = panel.center().x() < m_window.centralWidget()->width() / 2;
    const int x = dockedLeft ? panel.right() + 1 : panel.left() - width;
    frame->setGeometry(x, panel.top(), width, panel.height());
    frame->show();
    frame->raise();
}

void StrumSetupPanel::RestControls(bool rest)
{
    GUIClass gui(m_window, m_context);
    // With rest true the set-up, task choice, open/print and file choice are disabled; with rest
    // false they are enabled again.
    const bool on = !rest;
    gui.EnableSetup(on);
    gui.EnableTaskChoice(on);
    gui.EnableOpenPrint(on);
    gui.EnableFileChoice(on);
    const Task mode = m_context.Run.TaskMode;
    // Only the stored-chords and sequencer tasks get EnableControls with an empty list while
    // resting. Finish afterwards calls the current task's Initialize.
    if (rest && (mode == Task::StoredChords || mode == Task::Sequencer))
        gui.EnableControls({});
}

void StrumSetupPanel::StopPlaying()
{
    // StartStopStrum is called only while MIDIToggle is set, so a player that is not running is
    // left alone.
    if (m_context.MCI().MIDIToggle)
        m_context.MCI().StartStopStrum();
}

void StrumSetupPanel::ShowTutorial(const QList<int>& ids)
{
    m_expert.Init(ids, m_window.HelpContext());
    m_expert.RollHelp();
}

void StrumSetupPanel::SetButtonTips()
{
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    if (m_filing) {
        s.Cancel->setToolTip(m_context.UiText(TextId::CancelCustomFilingTip));
        // The OK tip differs between an empty filing panel and one holding strums.
        s.Ok->setToolTip(m_context.UiText(m_filing->IsEmpty() ? TextId::FinishCustomFilingTip
                                                              : TextId::SaveStrumsInNewFileTip));
    } else {
        s.Ok->setToolTip(m_context.UiText(TextId::FinishStrumSelectionsTip));
        const bool editor = m_editor && m_editor->Active();
        s.Cancel->setToolTip(
            m_context.UiText(editor ? TextId::CancelStrumFormTip : TextId::CancelSelectionsTip));
    }
}

void StrumSetupPanel::ChoiceMade(int index)
{
    if (!m_open)
        return;
    const auto choice = static_cast<Choice>(index);
    // Any choice other than custom files cancels a filing in progress. Choosing custom files again
    // keeps the panel as it is.
    if (m_filing && choice != Choice::CustomFiles) {
        m_filing->Cancel();
        EndCustomFiling();
    }
    // Practice or editing is cancelled before the new choice. Cancelling an edit also reloads the
    // strum as it was.
    if (m_editor && m_editor->Active())
        EndEditor(true);
    // EndCustomFiling and EndEditor reset the list to SelectStrum, so the user's choice is put
    // back here.
    m_window.StrumTaskList()->setCurrentIndex(index);
    switch (choice) {
    case Choice::SelectStrum:
        ShowTutorial(
            {TextId::PractiseOptionsHint, TextId::SelectStrumHint, TextId::MoreStrumsHint});
        break;
    case Choice::Practise: StartPractice(1.0); break;
    case Choice::PractiseHalfTempo: StartPractice(0.5); break;
    case Choice::Customise: StartEditing(); break;
    case Choice::CustomFiles:
        if (!m_filing)
            StartCustomFiling();
        break;
    }
}

void StrumSetupPanel::Ok()
{
    if (!m_open)
        return;
    // Editing is narrower than Active: Active also holds during practice, which OK just ends
    // below.
    if (m_editor && m_editor->Editing()) {
        // Saving ends editing; the set-up stays open.
        const int saved = m_editor->OKCustom();
        // A negative result from OKCustom means nothing was saved, and editing goes on.
        if (saved < 0)
            return;
        EndEditor(false);
        // The catalogue is read again so the saved custom strum appears, and expandAll shows
        // nested entries before the saved position is chosen.
        RebuildStrumList();
        m_window.StrumList()->expandAll();
        m_strums.ChooseStrum(saved);
        return;
    }
    if (m_editor && m_editor->Active())
        EndEditor(true);
    if (m_filing) {
        // When the panel's Ok returns false, filing and the set-up both stay open.
        if (m_filing->Ok())
            EndCustomFiling();
        return;
    }
    // With the sequencer running, the strum chosen joins the sequence's strums
    // when the set-up closes and loads it once more.
    if (m_context.Sequence().Active)
        m_context.Picks().SaveStrum = true;
    Finish();
}

void StrumSetupPanel::Cancel()
{
    if (!m_open)
        return;
    if (m_editor && m_editor->Active()) {
        EndEditor(true);
        return;
    }
    if (m_filing) {
        m_filing->Cancel();
        EndCustomFiling();
        return;
    }
    // Back to the strum, its attack and the tempo the set-up opened with.
    m_context.Strums().SetAttack(m_openedStrum, m_openedAttack);
    m_strums.ChooseStrum(m_openedStrum);
    m_window.TempoSlider()->setValue(m_openedTempo);
    Finish();
}

void StrumSetupPanel::Finish()
{
    // Finish can be called from outside while closed, so it guards on m_open itself.
    if (!m_open)
        return;
    RunContext& c = m_context;
    if (m_editor && m_editor->Active())
        EndEditor(true);
    m_filing.reset();
    m_window.SoundButton()->setEnabled(true);
    m_window.StrumSetup().Frame->hide();
    StopPlaying();
    QComboBox* choices = m_window.StrumTaskList();
    // The list is reset to SelectStrum before it is disabled, so the next Open finds it there.
    choices->setCurrentIndex(static_cast<int>(Choice::SelectStrum));
    choices->setEnabled(false);
    if (c.Sequence().Active) {
        // The strum is loaded again (joining the sequence after OK) and the
        // list rebuilt with the sequence's strums, showing it where it now is.
        m_strums.ChooseStrum(c.Run.StrumListIndex);
        const PickSequenceClass& picks = c.Picks();
        // The strum's place is read from the pick sequence's current slot after the reload and
        // before the rebuild, then chosen in the rebuilt list.
        const int placed = picks.Slots()[static_cast<size_t>(picks.CurrentSlot())].StrumType;
        RebuildStrumList();
        m_strums.ChooseStrum(placed);
    }
    c.Run.StrumSetupActive = 0;
    c.MCI().Mode.StrumSetup = false;
    m_open = false;
    RestControls(false);
    // The task's Initialize applies its own controls again after the rest is lifted.
    if (c.Run.CurrentTask)
        c.Run.CurrentTask->Initialize();
}

// --- Practice and editing ---

void StrumSetupPanel::PlaceEditor()
{
    if (!m_editor) {
        // The editor is created on first use and then kept. The central widget is its Qt parent.
        m_editor = new StrumEditor(m_context, *this, m_window.centralWidget());
        m_editor->hide();
    }
    // Over the guitar, beside the set-up's own controls, as tall as the strum
    // panel so that its string bands line up with the string marks.
    const QRect panel = m_window.StrumPanel()->geometry();
    const QRect setup = m_window.StrumSetup().Frame->geometry();
    const int surface = m_window.centralWidget()->width();
    const bool dockedLeft = panel.center().x() < surface / 2;
    // The editor fills the space on the side of the frame away from the panel. With a surface 1000
    // wide and the frame at 300..599 while docked left, it covers 600..999 and is 400 wide.
    const int left = dockedLeft ? setup.right() + 1 : 0;
    const int right = dockedLeft ? surface - 1 : setup.left() - 1;
    m_editor->setGeometry(left, panel.top(), right - left + 1, panel.height());
    m_editor->DockNewStrumPanel(dockedLeft);
    m_editor->show();
    m_editor->raise();
}

void StrumSetupPanel::StartPractice(double tempoFactor)
{
    RunContext& c = m_context;
    // Practice starts from the strum currently chosen in the list.
    m_strums.ChooseStrum(c.Run.StrumListIndex);
    c.MCI().SetPracticeTempo(tempoFactor);
    PlaceEditor();
    m_editor->Practice();
    m_window.StrumSetup().Cancel->setText(c.UiText(TextId::CancelPracticeButton));
    SetButtonTips();
    ShowTutorial(
        {TextId::AlterAttackHint, TextId::TakeGuitarAndPractiseHint, TextId::SlowDownTempoHint});
    // The keys still play the strings.
    m_window.StrumButton()->setFocus();
}

void StrumSetupPanel::StartEditing()
{
    RunContext& c = m_context;
    const StrumListClass& strums = c.Strums();
    const int position = c.Run.StrumListIndex;
    // Custom strums follow the standard and song strums. With 20 standard, 5 song and 30 in all,
    // positions 25 to 29 are custom.
    const bool custom =
        position >= strums.StandardStrumCount + strums.SongStrumCount && position < strums.Count();
    // Only custom strums are checked with NewStrum. On false a warning shows, the choice goes back
    // to SelectStrum and no editor opens.
    if (custom && !c.Picks().NewStrum(position)) {
        c.Dialog().MessageBox(c.UiText(TextId::StrumInUseMessage),
                              c.UiText(TextId::StrumInUseTitle), DialogButtons::Ok,
                              DialogIcon::Warning);
        m_window.StrumTaskList()->setCurrentIndex(static_cast<int>(Choice::SelectStrum));
        return;
    }
    c.MCI().SetPracticeTempo(1);
    // The editor starts from the delays as stored: the strum is loaded at 128.
    m_editAttack = m_window.AttackSlider()->value();
    {
        // Blocked so the move does not reload through AttackChanged. ChooseStrumWithAttack then
        // loads at 128 and keeps 128 as that strum's attack.
        const QSignalBlocker block(m_window.AttackSlider());
        m_window.AttackSlider()->setValue(128);
    }
    m_strums.ChooseStrumWithAttack(position, 128);
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    s.Files->setEnabled(false);
    s.CustomList->setEnabled(false);
    s.Ok->setText(c.UiText(TextId::SaveCustomButton));
    s.Cancel->setText(c.UiText(TextId::CancelCustomButton));
    PlaceEditor();
    m_editor->Edit(position);
    // Back to the attack it plays with; the working copy is read with it.
    m_window.AttackSlider()->setValue(m_editAttack);
    SetButtonTips();
    ShowTutorial({TextId::SetAttackBeforeSavingHint, TextId::DragPicksHint, TextId::StrumToHearHint,
                  TextId::DelaysFollowAttackHint, TextId::IntervalsKeepHint,
                  TextId::BarLengthHint});
}

void StrumSetupPanel::EndEditor(bool cancelled)
{
    RunContext& c = m_context;
    // Read before Cancel runs, so they describe the session being ended.
    const bool editing = m_editor->Editing();
    const int began = m_editor->EditPosition();
    if (cancelled)
        m_editor->Cancel();
    m_editor->hide();
    c.MCI().SetPracticeTempo(1);
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    s.Ok->setText(c.UiText(TextId::Ok));
    s.Cancel->setText(c.UiText(TextId::Cancel));
    // Ending practice, or a saved edit, leaves the strum as it is loaded.
    if (editing && cancelled) {
        // The strum as it was before editing.
        c.Strums().SetAttack(began, m_editAttack);
        m_strums.ChooseStrum(began);
    }
    m_window.StrumTaskList()->setCurrentIndex(static_cast<int>(Choice::SelectStrum));
    SetButtonTips();
}

void StrumSetupPanel::ShowPlayMark(int32_t tag)
{
    if (m_editor && m_editor->Active())
        m_editor->ShowPlayMark(tag);
}

void StrumSetupPanel::StrumLoaded()
{
    // During practice each new load refreshes the editor's picks. While editing the editor keeps
    // its working copy.
    if (m_editor && m_editor->Active() && !m_editor->Editing())
        m_editor->GetPickData();
}

void StrumSetupPanel::AttackMovedOffList(int attack)
{
    if (m_editor && m_editor->Editing()) {
        // While editing, slider moves reload the working copy at the new attack, which StrumAttack
        // reads from the slider.
        ReloadStrum(m_editor->WorkingCopy());
        return;
    }
    if (m_filing)
        m_filing->AttackMoved(attack);
}

QRect StrumSetupPanel::StringMarkRect(int string) const
{
    const QWidget* mark = m_window.StringMark(string);
    // A string with no mark gives an empty rectangle.
    if (!mark)
        return {};
    // Global coordinates, so the editor can line up its bands with the marks whatever its parent.
    return QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size());
}

int StrumSetupPanel::StrumAttack() const
{
    return m_window.AttackSlider()->value();
}

void StrumSetupPanel::ReloadStrum(const StrumLocation& where)
{
    RunContext& c = m_context;
    // The working copy loads into the catalogue's editor slot at the slider's current attack.
    LoadStrumAt(c, c.Run, where, StrumListClass::EditorPosition, StrumAttack());
}

void StrumSetupPanel::ShowTutorialText(const QString& text)
{
    m_window.ShowTutorialText(text);
}

// --- Custom filing ---

void StrumSetupPanel::StartCustomFiling()
{
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    s.Files->setEnabled(true);
    s.CustomList->setEnabled(true);
    // The panel gets callbacks for tutorial hints and button tips, so it can update both while it
    // runs.
    m_filing = std::make_unique<CustomFilingPanel>(
        m_context, m_window, m_strums, [this](const QList<int>& ids) { ShowTutorial(ids); },
        [this] { SetButtonTips(); });
    // The tips are those of filing once the panel is in place.
    SetButtonTips();
}

void StrumSetupPanel::EndCustomFiling()
{
    // Reset first, so SetButtonTips below sees no filing.
    m_filing.reset();
    const MainWindow::StrumSetupControls& s = m_window.StrumSetup();
    s.Files->clear();
    s.CustomList->clear();
    RestCustomControls();
    s.Ok->setText(m_context.UiText(TextId::Ok));
    m_window.StrumTaskList()->setCurrentIndex(static_cast<int>(Choice::SelectStrum));
    SetButtonTips();
    ShowTutorial({TextId::PractiseOptionsHint, TextId::SelectStrumHint, TextId::MoreStrumsHint});
}

void StrumSetupPanel::RebuildStrumList()
{
    // The catalogue is read again before the tree is refilled, so list positions can shift.
    m_context.Strums().Init();
    m_strums.FillList();
}

} // namespace fingrove
