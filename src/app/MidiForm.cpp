/*
 * A modal dialog that exports the current sequence as a MIDI file. Export stops strumming, asks
 * for a file name in the user's folder and runs the dialog. The constructor disables the main
 * window's controls, builds three tab pages and the playback controls, fills them from the
 * exporter's initial settings and builds the events once. Settings flow from the pages into
 * m_settings through ApplySettings, and then m_export.Build makes the events that the player
 * takes; m_exportChanged records when a rebuild is needed before Play. Ok saves. Ok, reject and
 * the destructor all end in CloseExport, which runs only once and restores the main window.
 */
#include "app/MidiForm.h"

#include "app/AboutForm.h"
#include "app/DesignPlacing.h"
#include "app/DialogFitting.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "app/MidiInstrumentPage.h"
#include "app/MidiPlaybackControls.h"
#include "app/MidiTargetPage.h"
#include "app/MidiTimingPage.h"
#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/StrumPlayer.h"
#include "text/TutorialListener.h"
#include "text/UiTextId.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace fingrove {

namespace {

// The main window's help context while the dialog is open; the previous one is restored in
// CloseExport.
constexpr int ExportHelpContext = 10;

// The mouse stands over nothing that explains itself.
constexpr int NoHint = -1;

// Where the controls stand on the design screen, in twips.
constexpr QRect TabsPlace{120, 120, 7560, 4800};
constexpr QRect OkPlace{5100, 5100, 1200, 420};
constexpr QRect CancelPlace{6420, 5100, 1260, 420};

} // namespace

void MidiForm::Export(RunContext& context, MainWindow& window, StrumPlayer& player)
{
    MCIClass& mci = context.MCI();
    // When MIDIToggle is set, StartStopStrum is called before the file dialog opens.
    if (mci.MIDIToggle)
        mci.StartStopStrum();
    // Offered in the user's folder, named after the sequence.
    FileDialogRequest request;
    request.Title = QStringLiteral("Export as Midi File");
    request.Open = false;
    // The filter is written as "description|pattern".
    request.Filter = QStringLiteral("MIDI(*.mid)|*.mid");
    request.StartFolder = context.Folder.UserDir();
    // The folder is created so the dialog can start in it.
    QDir().mkpath(request.StartFolder);
    QString name = QFileInfo(context.Sequence().Filename).fileName();
    // Drops the last four characters; for example, "Blues.txt" becomes "Blues.mid".
    name.chop(4);
    request.SuggestedName = name + QStringLiteral(".mid");
    const std::optional<QString> chosen = context.Dialog().FileDialog(request);
    // Cancelling, or choosing an empty name, ends the export without opening the dialog.
    if (!chosen || chosen->isEmpty())
        return;
    // The dialog lives on the stack; exec blocks until it closes, and its destructor then runs
    // CloseExport.
    MidiForm form(context, window, player, *chosen);
    form.exec();
}

MidiForm::MidiForm(RunContext& context, MainWindow& window, StrumPlayer& player, QString filename)
    : QDialog(&window), m_context(context), m_window(window), m_tutorial(window),
      m_export(context, context.MCI(), player, AboutForm::CopyrightLine()), m_player(context.MCI()),
      m_filename(std::move(filename))
{
    RunContext& c = context;
    setObjectName(QStringLiteral("MidiForm"));
    setWindowTitle(QStringLiteral("Export Midi"));
    setModal(true);
    // A wait cursor is shown while pages are built and events are made, and it is restored at the
    // constructor's end.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const SequenceClass& sequence = c.Sequence();
    m_settings = m_export.InitialSettings();
    // DialogOpen and MidiFileWindowOpen are -1 while the dialog is open, and CloseExport returns
    // both to 0.
    c.Run.DialogOpen = -1;
    GUIClass(window, c).EnableAll(false);
    BuildPages();
    BuildButtons();
    c.Run.MidiFileWindowOpen = -1;

    ScaleToScreen();
    // Runs only after every page and button exists, because only the children present at that
    // moment get the filter.
    WatchPointer();
    m_target->Fill(m_settings);
    m_instrument->Fill(c.Folder, m_settings);

    // The selection is offered only when it is not the whole sequence.
    m_target->OfferSelection(sequence.Last > 0 &&
                             (sequence.Start() != 1 || sequence.Finish() != sequence.Last));
    m_export.RangeOverWholeSequence();

    m_tabs->setCurrentWidget(m_target);
    // The order is: timing starts, the settings are gathered, the events are built, and then the
    // target and the start position are shown from the built length.
    m_timing->Start();
    ApplySettings();
    ApplyChanges();
    m_timing->ShowTarget();
    ShowPosition(m_player.Start());
    // The first build counts as current, so the first Play does not rebuild.
    m_exportChanged = false;
    m_helpContext = window.HelpContext();
    window.SetMainHelpContext(ExportHelpContext);

    // Signals are connected last, so the filling and the first build above never reach Changed.
    Connect();
    QApplication::restoreOverrideCursor();
}

MidiForm::~MidiForm()
{
    CloseExport();
}

void MidiForm::BuildPages()
{
    const UiTextTable& texts = m_context.Texts;
    m_tabs = PlaceAt(m_layout, Named(new QTabWidget, "SSTab1"), this, TabsPlace);
    // The timing page starts from the engine's current beats per minute.
    m_timing = new MidiTimingPage(texts, m_layout, m_player.BeatsPerMinute());
    m_instrument = new MidiInstrumentPage(texts, m_layout);
    m_target = new MidiTargetPage(texts, m_layout);
    m_tabs->addTab(m_timing, texts.UiText(TextId::AdvancedTiming));
    m_tabs->addTab(m_instrument, texts.UiText(TextId::InstrumentAndChannel));
    m_tabs->addTab(m_target, texts.UiText(TextId::TargetOutput));
}

void MidiForm::BuildButtons()
{
    const UiTextTable& texts = m_context.Texts;
    m_playback = new MidiPlaybackControls(*this, m_layout, texts, m_player);
    m_ok = Named(new QPushButton(texts.UiText(TextId::Ok)), "OK");
    m_ok->setToolTip(texts.UiText(TextId::SaveMidiFileTip));
    // Enter activates OK.
    m_ok->setDefault(true);
    PlaceAt(m_layout, m_ok, this, OkPlace);
    m_cancel = Named(new QPushButton(texts.UiText(TextId::Cancel)), "Cancel");
    m_cancel->setToolTip(texts.UiText(TextId::CancelMidiFileTip));
    PlaceAt(m_layout, m_cancel, this, CancelPlace);
}

void MidiForm::ScaleToScreen()
{
    FitToScreenAtTop(*this, m_layout, QSize(DesignWidth, DesignHeight), m_context.Run, m_window);
}

void MidiForm::WatchPointer()
{
    // Every control reports the mouse coming in; the pages and their frames
    // also report it moving over their free area.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void MidiForm::Connect()
{
    m_timing->Connect();
    m_instrument->Connect();
    m_target->Connect();
    connect(m_timing, &MidiTimingPage::Changed, this, &MidiForm::Changed);
    connect(m_instrument, &MidiInstrumentPage::Changed, this, &MidiForm::Changed);
    connect(m_instrument, &MidiInstrumentPage::ChannelChosen, this, [this](int channel) {
        // The engine plays on the chosen channel while the window is open.
        m_player.SetChannel(channel);
        Changed();
    });
    connect(m_target, &MidiTargetPage::Changed, this, &MidiForm::Changed);
    connect(m_target, &MidiTargetPage::RangeChanged, this, &MidiForm::RangeChanged);
    connect(m_target, &MidiTargetPage::PositionMoved, this, &MidiForm::PositionMoved);
    // The playback controls call BeforePlay before playing; returning false, after a failed build,
    // stops Play.
    m_playback->BeforePlay = [this] { return PrepareToPlay(); };
    m_playback->ShowPosition = [this](long ticks) { ShowPosition(ticks); };
    connect(m_ok, &QPushButton::clicked, this, &MidiForm::Ok);
    // Cancel goes through the overridden reject, so CloseExport runs.
    connect(m_cancel, &QPushButton::clicked, this, &MidiForm::reject);
}

// --- The events ---

void MidiForm::Changed()
{
    // This only marks the export as stale; the rebuild waits for Play, a range change or OK.
    m_exportChanged = true;
}

void MidiForm::ApplySettings()
{
    m_timing->ApplyTo(m_settings);
    // The boxes already hold the default timing when it is ticked.
    m_settings.DefaultTiming = false;
    m_target->ApplyTo(m_settings);
    m_instrument->ApplyTo(m_settings);
}

// The writing caption is shown only while Build runs. The player takes the events even when the
// build fails, and then the reason is shown as a warning.
bool MidiForm::ApplyChanges()
{
    ShowWriting(true);
    QString reason;
    const bool built = m_export.Build(m_settings, &reason);
    ShowWriting(false);
    m_player.Take(m_export.Writer().Events(), m_export.TotalTime());
    m_timing->SetLength(m_export.TotalTime());
    if (!built)
        m_context.Dialog().MessageBox(reason, windowTitle(), DialogButtons::Ok,
                                      DialogIcon::Warning);
    return built;
}

bool MidiForm::PrepareToPlay()
{
    // On a failed build m_exportChanged stays true, so the next Play tries again.
    if (!m_exportChanged)
        return true;
    ApplySettings();
    if (!ApplyChanges())
        return false;
    // The player's division and tempo are taken from the freshly built timing.
    m_player.SetTiming(m_export.Timing().Division(), m_export.Timing().Tempo);
    m_exportChanged = false;
    return true;
}

void MidiForm::ShowWriting(bool writing)
{
    // An empty string clears the caption.
    m_target->ShowWriting(writing ? m_context.UiText(TextId::Writing) + m_filename : QString());
}

void MidiForm::RangeChanged()
{
    // The target is the length of the range chosen, so the events are built
    // for it at once; Play and OK build again from every setting.
    Changed();
    // Playback is stopped before rebuilding, and the start goes back to tick 0.
    if (m_playback->Playing())
        m_playback->Stop();
    ApplySettings();
    ApplyChanges();
    m_timing->ShowTarget();
    m_player.SetStart(0);
    ShowPosition(m_player.Start());
}

void MidiForm::ShowPosition(long ticks)
{
    m_target->ShowPosition(ticks, m_export.TotalTime());
}

void MidiForm::PositionMoved(int value)
{
    // Slider moves are ignored while playing; otherwise the value is turned into ticks against the
    // total length.
    if (m_playback->Playing())
        return;
    m_player.SetStart(MidiTargetPage::TicksAt(value, m_export.TotalTime()));
}

// --- Hints ---

int MidiForm::HintAt(QPoint globalPos) const
{
    const QWidget* under = childAt(mapFromGlobal(globalPos));
    // Walks from the widget under the pointer up to the dialog. At each level the timing,
    // instrument and target pages are asked in that order, and the first hint found wins.
    for (const QWidget* w = under; w && w != this; w = w->parentWidget()) {
        for (const std::optional<int> hint :
             {m_timing->HintOver(w, globalPos), m_instrument->HintOver(w), m_target->HintOver(w)}) {
            if (hint)
                return *hint;
        }
    }
    return NoHint;
}

void MidiForm::ShowHintAt(QPoint globalPos, bool entered)
{
    // Coming onto a control always explains it; moving about inside one only
    // when the explanation changes.
    const int hint = HintAt(globalPos);
    // Returns for NoHint, which leaves the current text, and for an unchanged hint during a move.
    if (hint == NoHint || (hint == m_shownHint && !entered))
        return;
    m_shownHint = hint;
    // Hint 0 clears the tutorial text.
    m_tutorial.ShowTutorialText(hint == 0 ? QString() : m_context.UiText(hint));
}

bool MidiForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        ShowHintAt(static_cast<QEnterEvent*>(event)->globalPosition().toPoint(), true);
        break;
    case QEvent::MouseMove:
        ShowHintAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), false);
        break;
    default: break;
    }
    // The filter never consumes the events it watches.
    return QDialog::eventFilter(watched, event);
}

// --- Closing ---

void MidiForm::Ok()
{
    // Stops playback and gathers every setting before saving. The player takes the events whether
    // or not the save succeeds.
    m_playback->Stop();
    ApplySettings();
    ShowWriting(true);
    FileError error;
    const bool saved = m_export.Save(m_filename, m_settings, &error);
    ShowWriting(false);
    m_player.Take(m_export.Writer().Events(), m_export.TotalTime());
    m_timing->SetLength(m_export.TotalTime());
    if (!saved) {
        // Reported once; the window stays open with its settings.
        ErrorClass::ErrorMessage(m_context.Dialog(),
                                 error.Number != 0 ? error.Number : FileError::FileAccess,
                                 error.Description);
        return;
    }
    m_exportChanged = false;
    CloseExport();
    accept();
}

void MidiForm::reject()
{
    // Also reached by Escape and by the window's close button, which call reject.
    CloseExport();
    QDialog::reject();
}

void MidiForm::CloseExport()
{
    // The m_closed guard makes CloseExport safe to call again after Ok or reject.
    if (m_closed)
        return;
    m_closed = true;
    RunContext& c = m_context;
    c.Run.MidiFileWindowOpen = 0;
    // The engine leaves the file's mode before playing stops.
    m_player.Close();
    m_playback->Stop();
    // Re-enables the main window's controls and clears DialogOpen, undoing the constructor.
    GUIClass(m_window, c).EnableAll(true);
    c.Run.DialogOpen = 0;
    m_window.SetMainHelpContext(m_helpContext);
}

} // namespace fingrove
