/*
 * Gives the three chord tasks their shared steps on the main window: choosing a task tab, putting
 * the storing tips on the controls, starting a building task, and passing stores and checks on to
 * the stored chord bank. Each method acts at once on the window, context or bank handed to the
 * constructor. PrepareBuilding ends with TaskBase::Initialize, so the base setup runs after the
 * working chord has played and Store has been relabelled.
 */
#include "tasks/ChordTask.h"

#include "app/MainWindow.h"
#include "guitar/ui/Guitar.h"
#include "run/RunContext.h"
#include "tasks/StoredChordBank.h"
#include "tasks/StoredChordStrip.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>

namespace fingrove {

namespace {

// Index of the Stored chords tab on the task tab bar, chosen by ShowStoredChords.
constexpr int StoredChordsTab = 3;

} // namespace

ChordTask::ChordTask(Task mode, RunContext& context, MainWindow& window, ExpertClass& expert,
                     StoredChordBank& bank)
    : TaskBase(mode, context, window, expert), m_bank(bank)
{
}

void ChordTask::SelectTab(int tab)
{
    m_window.TaskTabs()->setCurrentIndex(tab);
}

void ChordTask::ShowStoredChords()
{
    SelectTab(StoredChordsTab);
}

void ChordTask::SetStoringTips()
{
    RunContext& c = m_context;
    m_window.StoredChords().SetTips(c.UiText(TextId::ShowStoredChordTip), c.Chord().LastChord);
    m_window.TaskButtons().Store->setToolTip(c.UiText(TextId::StoreChordTip));
    m_window.StrumButton()->setToolTip(c.UiText(TextId::StrumChordTip));
    m_window.TaskButtons().Restart->setToolTip(c.UiText(TextId::PreviousStageTip));
}

void ChordTask::PrepareBuilding()
{
    // The chord-book tour starts from the Standard chords task only.
    m_window.Menus().HelpEntries().StandardChordsDemo->setEnabled(false);
    m_context.PlayWorkingChord();
    // The window's layout keeps Store at the left of the Strum button.
    m_window.TaskButtons().Store->setText(m_context.UiText(TextId::StoreButton));
    TaskBase::Initialize();
}

void ChordTask::SaveSequenceChord(int known)
{
    m_bank.SaveSequenceChord(known);
}

bool ChordTask::CheckSavedChord()
{
    // The bank reports through `sounds`; it starts at 0, so the result is false unless the bank
    // sets it to -1.
    int16_t sounds = 0;
    m_bank.CheckSavedChord(sounds);
    return sounds == -1;
}

void ChordTask::EnableGuitar(bool on)
{
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(on);
}

} // namespace fingrove
