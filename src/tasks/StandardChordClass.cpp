#include "tasks/StandardChordClass.h"

#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "program/RunContext.h"
#include "guitar/ChordDiagram.h"
#include "guitar/ui/ChordGraphics.h"
#include "guitar/ui/Guitar.h"
#include "text/ExpertClass.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace fingrove {

StandardChordClass::StandardChordClass(RunContext& context, MainWindow& window,
                                       ExpertClass& expert)
    : ChordTask(1, context, window, expert)
{
}

bool StandardChordClass::CheckTuning()
{
    RunContext& c = m_context;
    const auto* tunings = m_window.Control<QComboBox>(QStringLiteral("Combo1"));
    if (!tunings || tunings->currentIndex() == 0)
        return true;
    if (c.Chord().Count() > 0) {
        c.Dialog->MessageBox(c.UiText(59) + u'\n' + c.UiText(60), c.UiText(58), DialogButtons::Ok,
                             DialogIcon::Warning);
        SelectTab(c.PreviousTask - 1);
        return false;
    }
    if (c.Dialog->MessageBox(c.UiText(56) + u'\n' + c.UiText(57), c.UiText(58),
                             DialogButtons::YesNo, DialogIcon::Warning) != DialogAnswer::Yes) {
        SelectTab(c.PreviousTask - 1);
        return false;
    }
    return true;
}

void StandardChordClass::Exec()
{
    RunContext& c = m_context;
    switch (c.CommandCode) {
    case 1:
        m_window.Control(QStringLiteral("Saver"))->setToolTip(c.UiText(97));
        m_window.Control(QStringLiteral("StrummerButton"))->setToolTip(c.UiText(102));
        if (!CheckTuning())
            return;
        Initialize();
        break;
    case 4: {
        const FileError error =
            c.Filer.GetChordFile(c.Folder, c.Chord(), c.Board().CapoFretPosition);
        if (error.Number != 0)
            ErrorClass::ErrorMessage(*c.Dialog, error.Number, error.Description);
        SelectAllChordButtons(-1);
        break;
    }
    case 19: SelectAllChordButtons(0); break;
    case 20: SaveSequenceChord(-1); break;
    case 21: ShowStoredChords(); return;
    default: return;
    }
    // A running demonstration is released here once demonstrations exist.
    if (!c.StrumSetupActive)
        Help();
}

void StandardChordClass::Initialize()
{
    RunContext& c = m_context;
    if (c.StrumSetupActive)
        return;
    if (QAction* demo = m_window.Action(QStringLiteral("DemoHelp")))
        demo->setEnabled(c.Chord().Count() == 0 && m_window.isMaximized());
    m_expert.Init(QString::fromLatin1(Ring(1)), HelpContext(1));
    // The working chord, not a stored one, is played; it loses its name.
    c.PlayWorkingChord();
    c.Chord().SetName(QString());
    TaskBase::Initialize();
    m_window.Control(QStringLiteral("Saver"))->setEnabled(true);
    // Standard tuning, then the root button of the chosen root fills the pictures.
    auto* tunings = m_window.Control<QComboBox>(QStringLiteral("Combo1"));
    if (tunings && tunings->currentIndex() != 0) {
        tunings->setCurrentIndex(0);
        emit tunings->activated(0);
    }
    const int root = std::clamp<int>(c.Chord().SelectedRoot, 1, 12) - 1;
    m_window.PressRoot(root);
    // In this task the neck only shows the chord.
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
}

void StandardChordClass::Help()
{
    RunContext& c = m_context;
    if (c.CommandCode == 0 || c.CommandCode == 4) {
        const ChordObject& chord = c.Chord();
        const QString message = c.UiText(24) + u' ' + c.Filer.Notes(chord.Root()) + u' ' +
                                c.Filer.LongName(chord.Subscript) + c.UiText(25);
        m_expert.MainMessage(message, c.CommandCode == 4 ? -1 : 0);
    } else {
        m_expert.RollHelp();
    }
    c.CommandCode = 0;
    m_window.SetMainHelpContext(10);
}

void StandardChordClass::DrawPicture(int picture, bool selected)
{
    auto* label = m_window.Control<QLabel>(QStringLiteral("Standards"), picture);
    if (!label)
        return;
    label->setProperty("selected", selected);
    label->setStyleSheet(selected ? QStringLiteral("border: 2px solid #2c5fa8; background: white;")
                                  : QStringLiteral("border: 1px solid #c8c0a8; background: white;"));
    label->setPixmap(ChordGraphics(m_context, m_context.Board().CapoFretPosition)
                         .DrawChordNoLabel(label->size(), label->devicePixelRatioF()));
}

void StandardChordClass::SelectAllChordButtons(int all)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    Fretboard& board = c.Board();
    const int capo = board.CapoFretPosition;
    QWidget* saver = m_window.Control(QStringLiteral("Saver"));
    saver->setEnabled(false);
    bool found = false;
    if (all == -1) {
        int first = -1;
        for (int j = 0; j < ChordFiler::ChordPictures; ++j) {
            auto* label = m_window.Control<QLabel>(QStringLiteral("Standards"), j);
            if (!label)
                continue;
            label->clear();
            c.Filer.GetChord(j + 1, chord, capo);
            int min = 0;
            int minPlus = 0;
            int max = 0;
            ChordDiagram::FindMinFret(chord, capo, min, minPlus, max);
            // Without a book nothing is offered; a shape that does not fit on this
            // neck with this capo is not offered either.
            if (!c.Filer.HasBookRecord() || min < capo || max > board.NumberFrets()) {
                label->hide();
                label->setFocusPolicy(Qt::NoFocus);
                continue;
            }
            label->show();
            label->setFocusPolicy(Qt::StrongFocus);
            if (first < 0) {
                first = j;
                c.SelectedStandard = static_cast<int16_t>(j);
                m_shownStandard = j;
            }
            DrawPicture(j, first == j);
        }
        if (first >= 0) {
            c.Filer.GetChord(first + 1, chord, capo);
            found = true;
        }
    } else {
        found = true;
        if (m_shownStandard != c.SelectedStandard) {
            DrawPicture(m_shownStandard, false);
            c.Filer.GetChord(c.SelectedStandard + 1, chord, capo);
            DrawPicture(c.SelectedStandard, true);
            m_shownStandard = c.SelectedStandard;
        }
    }
    if (!found) {
        board.InitialiseStringsSilent(StringState::NoNote);
    } else {
        chord.SetNotes();
        board.SeeChordNotes(0);
        m_window.WriteNotes(-1);
    }
    board.AutoHoldString();
    saver->setEnabled(true);
}

} // namespace fingrove
