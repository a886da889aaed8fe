/*
 * Shows the MIDI setup dialog, where a Jazz / Guitar choice switches the left frame between the
 * device list with its volume slider and the accompaniment panel, beside a tree of instruments.
 * The constructor turns sound on, stops any strum and disables the main window. Holding an
 * instrument in the tree sounds a test, which is ended by a mouse release caught by the event
 * filter. Device, volume and instrument choices go through the filer: OK stores them and Cancel
 * undoes them. Close runs once, from OK, from reject or from the destructor, and gives the main
 * window back.
 */
#include "app/MidiSetupWindow.h"

#include "app/AccompanimentPanel.h"
#include "app/DialogFitting.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/ui/ArrowSpin.h"
#include "program/ScreenScale.h"
#include "program/ui/ScreenFactors.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/InstrumentListClass.h"
#include "sound/MCIClass.h"
#include "text/TutorialListener.h"
#include "text/UiTextId.h"
#include "util/Rounding.h"
#include "util/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>

#include <cmath>

namespace fingrove {

namespace {

// The constructor tells the filer whether the sequence's filename equals this one.
const QString Untitled = QStringLiteral("Untitled.fgs");
// Each tree item keeps its program under ProgramRole and its 1-based place in the catalogue under
// PositionRole; the filer's index fields take the place.
constexpr int ProgramRole = Qt::UserRole;
constexpr int PositionRole = Qt::UserRole + 1;
// The test chord: C, E and G around middle C (note numbers of the program).
constexpr int TestChord[] = {16, 32, 35};
// Where the controls stand on the design screen, in twips, each relative to the
// frame or panel that holds it. The device list and the accompaniment's panel
// share one place in the left frame; the page shows one of them.
constexpr QRect JazzOptionPlace{120, 120, 1200, 300};
constexpr QRect GuitarOptionPlace{1380, 120, 1200, 300};
constexpr QRect JazzSequencePlace{5400, 120, 2880, 300};
constexpr QRect DeviceFramePlace{120, 510, 5100, 4950};
constexpr QRect FramePanelPlace{120, 270, 4860, 4560};
constexpr QRect InstrumentFramePlace{5340, 510, 2940, 4950};
constexpr QRect InstrumentTreePlace{120, 270, 2700, 4560};
constexpr QRect OkPlace{5520, 5520, 1320, 375};
constexpr QRect CancelPlace{6960, 5520, 1320, 375};
// In the device panel.
constexpr QRect DeviceListPlace{0, 0, 4860, 3900};
constexpr QRect VolumeLabelPlace{0, 4080, 900, 330};
constexpr QRect VolumePlace{960, 4080, 3900, 330};
// Returns a horizontal slider over low..high, with no parent until it is placed.
QSlider* Slider(int low, int high)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(low, high);
    return slider;
}

} // namespace

// The steps run in order: all controls are built before WatchPointer, the lists are filled before
// the page is shown, and the filer's AdjustActive is set last, so the building steps do not pass
// device or volume changes to it.
MidiSetupWindow::MidiSetupWindow(RunContext& context, MainWindow& window)
    : QDialog(&window), m_context(context), m_window(window), m_tutorial(window),
      m_filer(context.MCI(), context.Settings, context.Sequence().Filename == Untitled)
{
    RunContext& c = context;
    MCIClass& mci = c.MCI();
    setObjectName(QStringLiteral("MIDI"));
    setWindowTitle(QStringLiteral("Midi Control"));
    setModal(true);

    // OK without a new choice stores the instruments in use at their places.
    m_filer.NewInstrumentIndex = InstrumentListClass::IndexOf(mci.Sound.InstrumentType);
    m_filer.NewJazzInstrIndex = InstrumentListClass::IndexOf(mci.Sound.JazzInstrType);
    BuildPageOptions();

    // The device list, or on the accompaniment page the accompaniment's panel.
    m_deviceFrame = new QGroupBox(c.UiText(TextId::SelectMidiDevice));
    Place(m_deviceFrame, this, DeviceFramePlace);
    m_devicePanel = new QWidget;
    m_devicePanel->setToolTip(c.UiText(TextId::SoundOutputTip));
    Place(m_devicePanel, m_deviceFrame, FramePanelPlace);
    BuildDevicePanel(m_devicePanel);
    m_jazzPanel = new AccompanimentPanel(mci, c.Texts, m_layout, m_hints);
    m_hints.insert(m_jazzPanel, TextId::JazzInstrumentHint);
    Place(m_jazzPanel, m_deviceFrame, FramePanelPlace);

    m_instrumentFrame = new QGroupBox(c.UiText(TextId::SelectInstrument));
    Place(m_instrumentFrame, this, InstrumentFramePlace);
    m_instruments = new QTreeWidget;
    m_instruments->setObjectName(QStringLiteral("Outline1"));
    m_instruments->setHeaderHidden(true);
    m_instruments->setToolTip(c.UiText(TextId::MoreInstrumentsTip));
    Place(m_instruments, m_instrumentFrame, InstrumentTreePlace);

    auto* ok = new QPushButton(c.UiText(TextId::Ok));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setToolTip(c.UiText(TextId::CloseWindowTip));
    ok->setDefault(true);
    Place(ok, this, OkPlace);
    auto* cancel = new QPushButton(c.UiText(TextId::Cancel));
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setToolTip(c.UiText(TextId::CancelSelectionsTip));
    Place(cancel, this, CancelPlace);

    // Sound on, nothing playing, the main window resting.
    mci.HideMidiError = false;
    // The button is clicked rather than just checked, so its own handler turns the sound on.
    if (QPushButton* sound = window.SoundButton(); !sound->isChecked())
        sound->click();
    // The open-dialog state is -1 while this window is open and goes back to 0 in Close.
    c.Run.DialogOpen = -1;
    if (mci.MIDIToggle)
        mci.StartStopStrum();
    // The main window's controls are disabled here and enabled again in Close.
    GUIClass(window, c).EnableAll(false);

    ScaleToScreen();
    // Only widgets that exist at the call get the filter, so this has to follow the building of
    // every control.
    WatchPointer();

    FillInstruments();
    FillDevices();
    connect(m_jazzOption, &QRadioButton::toggled, this, [this](bool on) { ShowJazzPage(on); });
    // The page last chosen, remembered by Close, is shown again; ShowJazzPage blocks the option
    // signals while it sets them.
    ShowJazzPage(c.Run.MIDIJazzSelected);
    // A press starts the test sound; its release is caught in eventFilter on the tree's viewport.
    connect(m_instruments, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item) { InstrumentPressed(item); });
    connect(ok, &QPushButton::clicked, this, &MidiSetupWindow::Ok);
    connect(cancel, &QPushButton::clicked, this, &MidiSetupWindow::reject);
    m_filer.AdjustActive = true;
}

MidiSetupWindow::~MidiSetupWindow()
{
    // Close is guarded, so after OK or reject the destructor does nothing more.
    Close();
}

// The control is reparented and its design rectangle recorded, and ScaleToScreen later sizes every
// recorded control from it.
QWidget* MidiSetupWindow::Place(QWidget* control, QWidget* parent, QRect design)
{
    control->setParent(parent);
    m_layout.Add(control, design);
    return control;
}

void MidiSetupWindow::ScaleToScreen()
{
    FitToScreenAtTop(*this, m_layout, QSize(DesignWidth, DesignHeight), m_context.Run, m_window);
}

void MidiSetupWindow::WatchPointer()
{
    // Every control reports the mouse coming in; the hint is then chosen by
    // where the mouse is, so a control inside a panel wins over the panel.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // Movement without entering anything new: back from a control onto the
    // panel's free area, and from one half of the device list to the other.
    m_jazzPanel->setMouseTracking(true);
    m_devices->setMouseTracking(true);
    m_devices->viewport()->setMouseTracking(true);
}

int MidiSetupWindow::HintAt(QPoint globalPos)
{
    // childAt gives the deepest widget, and walking up its parents to the dialog lets the first
    // match, the innermost control, decide.
    QWidget* under = childAt(mapFromGlobal(globalPos));
    for (QWidget* w = under; w && w != this; w = w->parentWidget()) {
        if (w == m_devices) {
            // The list's upper half is about the sound card, its lower half about
            // settings outside the program; the tip says the same in short.
            const bool upper = m_devices->mapFromGlobal(globalPos).y() < m_devices->height() / 2;
            // The tooltip is reset on every check, so it always describes the half under the
            // mouse.
            m_devices->setToolTip(
                m_context.UiText(upper ? TextId::MidiDevicesTip : TextId::MidiChannelNote));
            return upper ? TextId::SoundCardNeededHint : TextId::NoSoundHint;
        }
        if (w == m_instruments)
            return m_jazzOption->isChecked() ? TextId::HoldForAccompanimentHint
                                             : TextId::ExternalKeyboardHint;
        if (const auto hint = m_hints.constFind(w); hint != m_hints.constEnd())
            return *hint;
    }
    // With no match the result is 0, and ShowHintAt then leaves the message box as it is.
    return 0;
}

void MidiSetupWindow::ShowHintAt(QPoint globalPos, bool entered)
{
    const int hint = HintAt(globalPos);
    // Movement does not repeat the hint already shown, but entering a control shows it again.
    if (hint == 0 || (hint == m_shownHint && !entered))
        return;
    m_shownHint = hint;
    m_tutorial.ShowTutorialText(m_context.UiText(hint));
}

void MidiSetupWindow::BuildDevicePanel(QWidget* panel)
{
    RunContext& c = m_context;
    m_devices = new QListWidget;
    m_devices->setObjectName(QStringLiteral("List1"));
    m_devices->setToolTip(c.UiText(TextId::MidiDevicesTip));
    Place(m_devices, panel, DeviceListPlace);
    m_volumeLabel = new QLabel(c.UiText(TextId::Volume));
    Place(m_volumeLabel, panel, VolumeLabelPlace);
    // The slider runs 0..255, and VolumeMoved stores value * 256, so 100 gives 25600.
    m_volume = Slider(0, 255);
    m_volume->setObjectName(QStringLiteral("HScroll1"));
    m_volume->setToolTip(c.UiText(TextId::VolumeTip));
    Place(m_volume, panel, VolumePlace);
    connect(m_devices, &QListWidget::currentRowChanged, this, &MidiSetupWindow::DeviceChosen);
    connect(m_volume, &QSlider::valueChanged, this, &MidiSetupWindow::VolumeMoved);
}

void MidiSetupWindow::BuildPageOptions()
{
    m_jazzOption = new QRadioButton(m_context.UiText(TextId::Jazz));
    m_jazzOption->setObjectName(QStringLiteral("JazzOption"));
    m_jazzOption->setToolTip(m_context.UiText(TextId::JazzOptionTip));
    Place(m_jazzOption, this, JazzOptionPlace);
    m_guitarOption = new QRadioButton(m_context.UiText(TextId::Guitar));
    m_guitarOption->setObjectName(QStringLiteral("GuitarOption"));
    m_guitarOption->setToolTip(m_context.UiText(TextId::GuitarOptionTip));
    Place(m_guitarOption, this, GuitarOptionPlace);
    m_jazzSequence = new QCheckBox(m_context.UiText(TextId::PlayJazzInSequence));
    m_jazzSequence->setToolTip(m_context.UiText(TextId::JazzInSequenceTip));
    m_jazzSequence->setChecked(m_context.MCI().Jazz.JazzSequence);
    Place(m_jazzSequence, this, JazzSequencePlace);
}

void MidiSetupWindow::FillInstruments()
{
    QTreeWidgetItem* lastGuitar = nullptr;
    const auto entries = InstrumentListClass::FillInstrumentCombo(m_context.Folder);
    // Level-1 entries go at the top and become the parent of the entries that follow them; other
    // entries before the first level-1 entry also go at the top.
    for (int i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        auto* item = entry.Level == 1 || !lastGuitar ? new QTreeWidgetItem(m_instruments)
                                                     : new QTreeWidgetItem(lastGuitar);
        if (entry.Level == 1)
            lastGuitar = item;
        // An entry without a name shows its program number.
        item->setText(0, entry.Name.isEmpty() ? QString::number(entry.Program) : entry.Name);
        item->setData(0, ProgramRole, entry.Program);
        item->setData(0, PositionRole, i + 1);
    }
}

void MidiSetupWindow::SelectInstrument(int program)
{
    // The first item with the program wins and its parent is expanded; when no item matches, the
    // selection stays as it was.
    for (QTreeWidgetItemIterator it(m_instruments); *it; ++it) {
        if ((*it)->data(0, ProgramRole).toInt() == program) {
            if ((*it)->parent())
                (*it)->parent()->setExpanded(true);
            m_instruments->setCurrentItem(*it);
            m_instruments->scrollToItem(*it);
            return;
        }
    }
}

void MidiSetupWindow::FillDevices()
{
    const auto devices = m_filer.AssignDevices();
    for (const auto& device : devices) {
        auto* item = new QListWidgetItem(device.Name, m_devices);
        item->setData(Qt::UserRole, static_cast<int>(device.Id));
    }
    // Blocking keeps the current-row setting from running DeviceChosen; a negative index leaves no
    // row chosen.
    const QSignalBlocker block(m_devices);
    if (m_filer.DeviceIndex >= 0)
        m_devices->setCurrentRow(m_filer.DeviceIndex);
    // Blocked so that setting the value does not run VolumeMoved.
    const QSignalBlocker blockVolume(m_volume);
    m_volume->setValue(static_cast<int>(
        std::lround(static_cast<double>(m_context.MCI().Sound.MidiVolumeL) / 256.0 - 1)));
    // The slider and its label are usable only when the output can set its volume.
    const bool volume = m_context.MCI().Output().CanSetVolume();
    m_volume->setEnabled(volume);
    m_volumeLabel->setEnabled(volume);
}

void MidiSetupWindow::ShowJazzPage(bool jazz)
{
    MCIClass& mci = m_context.MCI();
    {
        // Both buttons are blocked so that checking one does not run ShowJazzPage again through
        // the jazz option's toggled signal.
        const QSignalBlocker blockJazz(m_jazzOption);
        const QSignalBlocker blockGuitar(m_guitarOption);
        (jazz ? m_jazzOption : m_guitarOption)->setChecked(true);
    }
    // InstrumentPressed and InstrumentReleased read this flag to choose which test to sound or
    // stop.
    mci.Jazz.JazzOnly = jazz;
    m_jazzPanel->setVisible(jazz);
    m_devicePanel->setVisible(!jazz);
    m_deviceFrame->setTitle(m_context.UiText(jazz ? TextId::JazzSetup : TextId::SelectMidiDevice));
    // The tree shows the instrument of the page now chosen.
    SelectInstrument(jazz ? mci.Sound.JazzInstrType : mci.Sound.InstrumentType);
}

void MidiSetupWindow::InstrumentPressed(QTreeWidgetItem* item)
{
    if (!item)
        return;
    MCIClass& mci = m_context.MCI();
    const int program = item->data(0, ProgramRole).toInt();
    const int position = item->data(0, PositionRole).toInt();
    // Marks a test as sounding so that only a release after a press stops it.
    m_testSounding = true;
    if (mci.Jazz.JazzOnly) {
        mci.Sound.JazzInstrType = static_cast<uint8_t>(program);
        m_filer.NewJazzInstrIndex = position;
        // The accompaniment alone, over the current chord, while the button is held.
        mci.Jazz.PlayJazz = -1;
        mci.DemoFlag = 0;
        mci.Trigger(0);
    } else {
        mci.Sound.InstrumentType = static_cast<uint8_t>(program);
        m_filer.NewInstrumentIndex = position;
        // The sound is set up again with the new program before the test chord plays.
        mci.InitialiseSound();
        for (int note : TestChord)
            mci.PlayNote(note, -1);
    }
}

void MidiSetupWindow::InstrumentReleased()
{
    // A release without a press, and any Close after the first, does nothing here.
    if (!m_testSounding)
        return;
    m_testSounding = false;
    MCIClass& mci = m_context.MCI();
    mci.MIDIToggle = false;
    for (int note : TestChord)
        mci.PlayNote(note, 0, mci.Jazz.JazzOnly ? -1 : 0);
    // The output device is closed once the test notes are sent.
    mci.CloseOutputDevice();
}

bool MidiSetupWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        ShowHintAt(static_cast<QEnterEvent*>(event)->globalPosition().toPoint(), true);
        break;
    case QEvent::MouseMove:
        ShowHintAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), false);
        break;
    case QEvent::MouseButtonRelease:
        // Only a release over the tree's viewport ends the test sound.
        if (watched == m_instruments->viewport())
            InstrumentReleased();
        break;
    default: break;
    }
    // Every event still goes on through the base filter to the watched widget.
    return QDialog::eventFilter(watched, event);
}

void MidiSetupWindow::DeviceChosen(int row)
{
    // A row of -1, meaning no current item, is ignored.
    if (row < 0)
        return;
    MCIClass& mci = m_context.MCI();
    if (m_filer.AdjustActive)
        m_filer.SetDeviceID(m_devices->item(row)->data(Qt::UserRole).toInt());
    // With AdjustActive off, setting the slider below does not reach VolumeMoved and so writes
    // nothing back; it is turned on again afterwards.
    m_filer.AdjustActive = false;
    // For example, a stored volume of 25600 shows the slider at 100.
    m_volume->setValue(
        static_cast<int>(std::lround(static_cast<double>(mci.Sound.MidiVolumeL) / 256.0)));
    m_filer.AdjustActive = true;
    const bool volume = mci.Output().CanSetVolume();
    m_volume->setEnabled(volume);
    m_volumeLabel->setEnabled(volume);
}

void MidiSetupWindow::VolumeMoved(int value)
{
    MCIClass& mci = m_context.MCI();
    if (!m_filer.AdjustActive || !mci.Output().CanSetVolume())
        return;
    // For example, a slider value of 100 stores 25600.
    mci.Sound.MidiVolumeL = value * 256L;
    mci.SetVolume();
}

void MidiSetupWindow::Ok()
{
    // The choices are stored before Close releases the test sound and resets the shared flags.
    m_filer.SetValues();
    m_context.MCI().Jazz.JazzSequence = m_jazzSequence->isChecked();
    Close();
    accept();
}

void MidiSetupWindow::reject()
{
    // Cancel, the Escape key and the window's close button alike.
    m_jazzPanel->Restore();
    m_filer.Cancel();
    Close();
    QDialog::reject();
}

void MidiSetupWindow::Close()
{
    // Close runs once, whichever of OK, reject and the destructor calls it first.
    if (m_closed)
        return;
    m_closed = true;
    RunContext& c = m_context;
    MCIClass& mci = c.MCI();
    InstrumentReleased();
    // Remembered so that the next opening shows this page again.
    c.Run.MIDIJazzSelected = m_jazzOption->isChecked();
    GUIClass(m_window, c).EnableAll(true);
    c.Run.DialogOpen = 0;
    mci.Jazz.JazzOnly = false;
    mci.Jazz.PlayJazz = 0;
    mci.MIDIToggle = false;
}

} // namespace fingrove
