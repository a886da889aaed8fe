#include "tasks/StoredChordClass.h"

#include "app/ControlEnabling.h"
#include "app/MainWindow.h"
#include "app/SequenceFileEvents.h"
#include "guitar/ui/Guitar.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "tasks/StoredChordBank.h"
#include "tasks/StoredChordStrip.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QPushButton>

namespace fingrove {

StoredChordClass::StoredChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                                   StoredChordBank& bank, SequenceFileEvents& files)
    : TaskBase(Task::StoredChords, context, window, expert), m_bank(bank), m_files(files)
{
}

StoredChordClass::~StoredChordClass()
{
    // The task showed a stored slot; the next task works on the working chord.
    m_context.Chord().SetSelection(0);
}

// --- The task ---

void StoredChordClass::Exec()
{
    // A reset may switch to another task, which releases this one.
    const auto keepAlive = weak_from_this().lock();
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::StartTask:
        m_bank.Strip().SetTips(c.UiText(TextId::ShowStoredChordTip), c.Chord().LastChord);
        // Here the Store button saves the chords on disk.
        m_window.TaskButtons().Store->setText(c.UiText(TextId::MenuSave).remove(u'&'));
        m_window.TaskButtons().Store->setToolTip(c.UiText(TextId::SaveChordsTip));
        m_window.TaskButtons().DeleteAll->setToolTip(c.UiText(TextId::DeleteAllStoredTip));
        m_window.TaskButtons().Delete->setToolTip(c.UiText(TextId::DeleteStoredChordTip));
        m_window.StrumButton()->setToolTip(c.UiText(TextId::StrumStoredChordTip));
        Initialize();
        break;
    case Command::Delete:
        m_bank.DeleteSelected();
        if (c.Chord().Count() == 0)
            m_bank.Reset();
        break;
    case Command::Store:
        // The chords and their sequence go to a file.
        m_files.Save();
        break;
    case Command::ShowStoredChord:
        m_bank.EnableDeleting(false);
        m_bank.ShowStoredChord();
        break;
    case Command::DeleteAll: m_bank.DeleteAll(); break;
    default: break;
    }
    if (!c.Run.StrumSetupActive)
        TutorialMessage();
    c.Run.CommandCode = Command::None;
}

void StoredChordClass::TutorialMessage()
{
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::Delete: m_expert.MainMessage(c.UiText(TextId::ChordDeletedHint), -1); break;
    case Command::Store: m_expert.MainMessage(c.UiText(TextId::RetrieveSequenceHint), -1); break;
    case Command::ShowStoredChord: {
        const ChordObject& chord = c.Chord();
        const QString text = c.Filer.Notes(chord.Root()).trimmed() + u' ' + chord.Name().trimmed() +
                             QStringLiteral(".  ") + c.UiText(TextId::TakeGuitarAndStrumHint);
        m_expert.MainMessage(text, -1);
        break;
    }
    default: break;
    }
}

void StoredChordClass::Initialize()
{
    RunContext& c = m_context;
    if (c.Run.StrumSetupActive)
        return;
    Enable(m_window.Menus().HelpEntries().StandardChordsDemo, false);
    m_expert.Init(Ring(Task::StoredChords), HelpContext(Task::StoredChords));
    m_expert.RollHelp();
    // In this task the neck only shows the chord.
    c.Sequence().ResetPlayRange();
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
    m_window.TaskButtons().DeleteAll->setText(c.UiText(TextId::DeleteAllButton));
    m_window.Menus().EditEntries().DeleteAll->setText(c.UiText(TextId::MenuDeleteAll));
    TaskBase::Initialize();
    ChooseFirstStoredChord();
}

void StoredChordClass::ChooseFirstStoredChord()
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    // The chord picked last, while it is still stored (a picture clicked in
    // another task picks it too).
    const int picked = chord.Selection();
    if (picked < 1 || picked > chord.LastChord || chord.Record(picked).IsEmpty()) {
        // The first stored chord of the page shown, else of the pages before it.
        int found = 0;
        for (int page = chord.BankNumber(); page >= 1 && found == 0; --page) {
            if (page != chord.BankNumber())
                chord.SetBankNumber(page);
            const int first = (page - 1) * ChordObject::VisibleChords + 1;
            for (int slot = first; slot < first + ChordObject::VisibleChords; ++slot) {
                if (slot <= chord.LastChord && !chord.Record(slot).IsEmpty()) {
                    found = slot;
                    break;
                }
            }
        }
        if (found == 0)
            return;
        chord.SetPointer(found);
    }
    c.Run.CommandCode = Command::ShowStoredChord;
    m_bank.ShowStoredChord();
}

} // namespace fingrove
