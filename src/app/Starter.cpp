#include "app/Starter.h"

#include "app/AboutForm.h"
#include "app/Dispatcher.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "app/RunWindows.h"
#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "program/ScreenScale.h"
#include "program/StartupLayout.h"
#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/MIDIFiler.h"
#include "strums/StrumListClass.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "text/ui/Language.h"
#include "theory/ChordObject.h"
#include "theory/ChordScaleClass.h"
#include "theory/SystemLists.h"
#include "util/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <chrono>

namespace fingrove {

namespace {

void LetEventsRun()
{
    QCoreApplication::processEvents();
}

void Maximize(QWidget& window)
{
    // Without a window manager a maximize request changes nothing, so the
    // window is also given the whole work area itself.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
}

long WidthTwips(const QWidget& window)
{
    return long(PixelsToTwips(window.width()));
}

} // namespace

Starter::Starter(RunContext& context, RunWindows& windows, AboutForm* splash)
    : m_context(context), m_windows(windows), m_window(windows.Window), m_expert(windows.Expert),
      m_dispatcher(windows.Dispatch), m_splash(splash)
{
    m_context.Run.NoteOffset = 32;
}

Starter::~Starter()
{
    GUIClass gui(m_window, m_context);
    gui.EnableSetup(true);
    gui.EnableTaskChoice(true);
    m_window.setEnabled(true);
}

ScreenFacts Starter::CurrentScreen()
{
    ScreenFacts facts;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.WidthTwips = long(PixelsToTwips(screen->size().width()));
        facts.HeightTwips = long(PixelsToTwips(screen->size().height()));
    }
    const QLocale locale = QLocale::system();
    // Language in the low bits, territory above: one number naming the locale.
    facts.LanguageId = long(locale.language()) | (long(locale.territory()) << 10);
    return facts;
}

long Starter::CalibrateDelay()
{
    // The sound engine waits with timers, so a short measurement is enough: a
    // few milliseconds of counting against the steady clock.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto until = start + std::chrono::milliseconds(3);
    volatile long counter = 0;
    long iterations = 0;
    while (Clock::now() < until) {
        for (int i = 0; i < 1000; ++i)
            counter = counter + 1;
        iterations += 1000;
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return long(static_cast<double>(iterations) / elapsedMs);
}

bool Starter::Application(const QString& commandLine)
{
    m_context.Storage.CheckFolders(m_context.Settings.Path(), m_context.Folder.UserDir());
    const LayoutStart start = PlaceMainWindow();

    Language::MDIForm(&m_window, m_context.Texts);
    m_window.setCursor(Qt::WaitCursor);
    Language::StrumAdjusterForm(&m_window, m_context.Texts);

    if (!LoadCatalogues())
        return false;
    ShowMainWindow();
    const bool maximized = RecordLayout(start);
    if (!ShowGuitar())
        return false;
    LoadSoundAndStrums();
    StartFirstTask();
    FinishStartUp(commandLine, maximized);
    return true;
}

LayoutStart Starter::PlaceMainWindow()
{
    RunContext& c = m_context;
    SettingsStore& settings = c.Settings;

    const ScreenFacts screen = CurrentScreen();

    // Restore the layout recorded for this screen, or record it anew.
    const LayoutStart start = ChooseStartLayout(settings, screen, c.Run.VersionTag);
    if (start.RecordLayout) {
        Maximize(m_window);
    } else if (start.State == WindowState::Normal) {
        m_window.setWindowState(Qt::WindowNoState);
        m_window.setGeometry(0, 0, int(TwipsToPixels(double(start.WidthTwips))),
                             int(TwipsToPixels(double(start.HeightTwips))));
    } else if (start.State == WindowState::Minimized) {
        m_window.setWindowState(Qt::WindowMinimized);
    } else {
        Maximize(m_window);
    }
    if (start.RecordLayout)
        StoreLayoutIdentity(settings, WidthTwips(m_window), screen.LanguageId, c.Run.VersionTag);
    c.Run.FullFormWidth =
        settings.GetNumber(QStringLiteral("Window"), QStringLiteral("FullFormWidth"), 2);
    c.Run.FormWidth = settings.GetNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 2);
    const ScreenScale scale(double(screen.WidthTwips), double(screen.HeightTwips), c.Run.FormWidth,
                            c.Run.FullFormWidth);
    c.Run.FontScale = scale.FontScale();
    c.Run.DiagramTop = scale.DiagramTop();
    if (scale.Rescales())
        m_window.ResizeControlsOn(scale.X(), scale.Y(), scale.FontScale());
    // The guitar window is rescaled here too once it exists.
    return start;
}

bool Starter::LoadCatalogues()
{
    RunContext& c = m_context;
    // Catalogues: the strum tasks (chosen once the strum set-up panel exists),
    // the chord types, then the scales.
    QComboBox* strumTasks = m_window.StrumTaskList();
    const int texts[] = {TextId::SelectStrum, TextId::PractiseStrum, TextId::PractiseStrumHalfTempo,
                         TextId::CustomiseStrum, TextId::CreateStrumFiles};
    for (int i = 0; i < 5; ++i)
        strumTasks->addItem(c.UiText(texts[i]), i);
    strumTasks->setCurrentIndex(0);
    const FileError chordError = SystemLists(c.Folder).FillChordData(c.Filer);
    if (chordError.Number != 0) {
        if (m_splash)
            m_splash->hide();
        ErrorClass::ErrorMessage(c.Dialog(), chordError.Number, chordError.Description);
        return false;
    }
    SystemLists(c.Folder).AddScales(c.Filer, c.Texts, c.Chord());
    m_window.CaptionNoteMenus();
    // With no scale chosen, the Chord menu lists the catalogue's chord types.
    ChordScaleClass(c.Filer, c.Chord(), nullptr, &m_window).FillChordTypeCombo();
    return true;
}

void Starter::ShowMainWindow()
{
    RunContext& c = m_context;
    m_window.setEnabled(false);
    m_expert.Init(QList<int>{TextId::SettingUp}, 0);
    m_expert.RollHelp();
    LetEventsRun();
    m_window.show();
    LetEventsRun();

    c.Run.DelayCalibration = CalibrateDelay();
    c.MCI().Calibration = c.Run.DelayCalibration;

    c.Run.CommandCode = Command::None;
    m_expert.Init(QList<int>{TextId::WaitForGuitar}, 0);
    m_expert.RollHelp();
    LetEventsRun();
}

bool Starter::RecordLayout(const LayoutStart& start)
{
    RunContext& c = m_context;
    SettingsStore& settings = c.Settings;
    const bool maximized = m_window.isMaximized();
    if (maximized) {
        c.Run.FullFormWidth = c.Run.FormWidth = WidthTwips(m_window);
        SettingsBatch batch(settings);
        settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FullFormWidth"),
                            c.Run.FullFormWidth);
        settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), c.Run.FormWidth);
    }
    if (start.RecordLayout)
        StoreLayoutRecord(settings, m_window.Layout().Record());
    return maximized;
}

bool Starter::ShowGuitar()
{
    // The guitar, in the view the user chose last.
    if (!m_windows.Graphics.DisplayGuitar()) {
        if (m_splash)
            m_splash->hide();
        m_context.Dialog().MessageBox(
            QStringLiteral("No guitar picture can be read, so Fingrove cannot show its neck and "
                           "stops. Installing Fingrove again brings its guitars back."),
            QString(), DialogButtons::Ok, DialogIcon::Critical);
        return false;
    }
    if (m_windows.Graphics.Mirror() == -1)
        m_window.Layout().Mirror();
    if (m_splash)
        m_splash->hide();
    m_windows.Graphics.PositionGuitar();
    return true;
}

void Starter::LoadSoundAndStrums()
{
    RunContext& c = m_context;
    // The stored MIDI settings: device, instruments and volumes.
    c.MCI().SetView(&m_window);
    MIDIFiler(c.MCI(), c.Settings, true).Init();
    // The strum catalogue: the user's custom strum file (made from the template
    // the first time), the strum list, and its first strum chosen.
    c.Strums().StartUpCustomFile(c.Settings);
    c.Strums().Init();
    m_windows.Strums.FillList();
    c.Sequence().SetPointer(0);
    m_windows.Strums.ChooseStrum(0);
}

void Starter::StartFirstTask()
{
    RunContext& c = m_context;
    // The tempo slider's first position is 120 beats a minute.
    m_window.TempoSlider()->setValue(TempoScale::StandardPosition);
    c.MCI().SetTempo(TempoScale::FactorAt(TempoScale::StandardPosition));
    m_window.unsetCursor();
    // Standard tuning first.
    m_window.TuningList()->setCurrentIndex(0);
    m_windows.Tuning.ChangeTuning();
    c.Run.CommandCode = Command::StartTask;
    c.Run.TaskMode = Task::StandardChords;
    c.Chord().Subscript = 0;
    m_dispatcher.Dispatch();
    c.Run.PreviousTask = Task::DesignerChords;
    LetEventsRun();
}

void Starter::FinishStartUp(const QString& commandLine, bool maximized)
{
    RunContext& c = m_context;
    // What cannot be kept is told first, before anything is done that is lost.
    c.Storage.StartUpDone();
    if (!commandLine.isEmpty()) {
        c.Run.StartUpDone = -1;
        c.Dialog().MessageBox(commandLine, QString(), DialogButtons::Ok, DialogIcon::None);
        m_windows.Files.Open(commandLine);
    } else if (maximized) {
        ShowOrientationMessage();
    }
    m_windows.Graphics.DisplayView();

    m_window.setEnabled(true);
    // Strumming needs the strum player; until it is there the button stays off.
    m_window.StrumButton()->setEnabled(c.MCI().HasPlayer());
    // Sound can be switched on and off from the start (the tuner holds it while it runs).
    m_window.SoundButton()->setEnabled(true);
    for (int i = 0; i < 6; ++i)
        m_window.StringButton(i)->setEnabled(true);
    c.Run.StartUpDone = -1;
}

void Starter::ShowOrientationMessage()
{
    const RunContext& c = m_context;
    const bool rightHanded =
        c.Settings.GetNumber(QStringLiteral("Guitar size"), QStringLiteral("Left handed"), 1) == 1;
    const bool lapView =
        c.Settings.GetNumber(QStringLiteral("Guitar file"), QStringLiteral("Mirror"), 1) == 1;
    const QString text =
        c.UiText(TextId::YouAreLookingAt) +
        (rightHanded ? c.UiText(TextId::RightHanded) : c.UiText(TextId::LeftHanded)) +
        (lapView ? c.UiText(TextId::GuitarOnYourLap) : c.UiText(TextId::GuitarInAMirror)) +
        c.UiText(TextId::ChangeGuitarPictureHint) + QStringLiteral("\n\n") +
        c.UiText(TextId::DemosInHelpMenu);
    c.Dialog().MessageBox(text, QString(), DialogButtons::Ok, DialogIcon::None);
}

} // namespace fingrove
