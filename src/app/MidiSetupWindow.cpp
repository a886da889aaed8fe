#include "app/MidiSetupWindow.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/ui/ArrowSpin.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/InstrumentListClass.h"
#include "sound/MCIClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fingrove {

namespace {

const QString Untitled = QStringLiteral("Untitled.fgs");
constexpr int ProgramRole = Qt::UserRole;
constexpr int PositionRole = Qt::UserRole + 1;
// The test chord: C, E and G around middle C (note numbers of the program).
constexpr int TestChord[] = {16, 32, 35};
constexpr int Masks = 4;
constexpr int HighestWeight = 10;

QSlider* Slider(int low, int high, const QString& tip)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(low, high);
    slider->setToolTip(tip);
    return slider;
}

} // namespace

MidiSetupWindow::MidiSetupWindow(RunContext& context, MainWindow& window)
    : QDialog(&window), m_context(context), m_window(window),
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
    // What Cancel puts back.
    m_numberNotes = mci.Jazz.NumberNotes;
    m_octave = mci.Jazz.JazzOctave;
    m_scaleChanceFound = mci.Jazz.ScaleChance;
    m_masks = mci.Jazz.NoteMask;
    m_weights = mci.Jazz.NoteMaskProb;

    m_jazzOption = new QRadioButton(c.UiText(445));
    m_jazzOption->setToolTip(c.UiText(448));
    m_guitarOption = new QRadioButton(c.UiText(446));
    m_guitarOption->setToolTip(c.UiText(449));
    m_jazzSequence = new QCheckBox(c.UiText(447));
    m_jazzSequence->setToolTip(c.UiText(450));
    m_jazzSequence->setChecked(mci.Jazz.JazzSequence);
    auto* pages = new QHBoxLayout;
    pages->addWidget(m_jazzOption);
    pages->addWidget(m_guitarOption);
    pages->addStretch(1);
    pages->addWidget(m_jazzSequence);

    // The device list, or on the accompaniment page the accompaniment's panel.
    m_deviceFrame = new QGroupBox(c.UiText(203));
    m_devicePanel = new QWidget;
    m_devicePanel->setToolTip(c.UiText(70));
    BuildDevicePanel(m_devicePanel);
    m_jazzPanel = new QWidget;
    m_jazzPanel->setToolTip(c.UiText(457));
    BuildJazzPanel(m_jazzPanel);
    auto* frameLayout = new QVBoxLayout(m_deviceFrame);
    frameLayout->addWidget(m_devicePanel);
    frameLayout->addWidget(m_jazzPanel);

    m_instrumentFrame = new QGroupBox(c.UiText(205));
    m_instruments = new QTreeWidget;
    m_instruments->setObjectName(QStringLiteral("Outline1"));
    m_instruments->setHeaderHidden(true);
    m_instruments->setToolTip(c.UiText(76));
    m_instruments->viewport()->installEventFilter(this);
    auto* instrumentLayout = new QVBoxLayout(m_instrumentFrame);
    instrumentLayout->addWidget(m_instruments);

    auto* panes = new QHBoxLayout;
    panes->addWidget(m_deviceFrame, 3);
    panes->addWidget(m_instrumentFrame, 2);

    auto* ok = new QPushButton(c.UiText(200));
    ok->setToolTip(c.UiText(80));
    ok->setDefault(true);
    auto* cancel = new QPushButton(c.UiText(201));
    cancel->setToolTip(c.UiText(79));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);

    // Sound on, nothing playing, the main window resting.
    mci.HideMidiError = false;
    if (QPushButton* sound = window.SoundButton(); !sound->isChecked())
        sound->click();
    c.Run.DialogOpen = -1;
    if (mci.MIDIToggle)
        mci.StartStopStrum();
    GUIClass(window, c).EnableAll(0);

    FillInstruments();
    FillDevices();
    connect(m_jazzOption, &QRadioButton::toggled, this, [this](bool on) { ShowJazzPage(on); });
    ShowJazzPage(c.Run.MIDIJazzSelected);
    connect(m_instruments, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item) { InstrumentPressed(item); });
    connect(ok, &QPushButton::clicked, this, &MidiSetupWindow::Ok);
    connect(cancel, &QPushButton::clicked, this, &MidiSetupWindow::reject);
    m_filer.AdjustActive = true;

    // At the top of the main window, in its middle.
    resize(std::min(760, window.width()), std::min(520, window.height()));
    move(window.geometry().x() + (window.width() - width()) / 2, window.geometry().y());
}

MidiSetupWindow::~MidiSetupWindow()
{
    Close();
}

void MidiSetupWindow::BuildDevicePanel(QWidget* frame)
{
    RunContext& c = m_context;
    m_devices = new QListWidget;
    m_devices->setObjectName(QStringLiteral("List1"));
    m_devices->setToolTip(c.UiText(72) + u'\n' + c.UiText(74));
    m_volumeLabel = new QLabel(c.UiText(204));
    m_volume = Slider(0, 255, c.UiText(71));
    m_volume->setObjectName(QStringLiteral("HScroll1"));
    auto* volume = new QHBoxLayout;
    volume->addWidget(m_volumeLabel);
    volume->addWidget(m_volume, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_devices, 1);
    layout->addLayout(volume);
    connect(m_devices, &QListWidget::currentRowChanged, this, &MidiSetupWindow::DeviceChosen);
    connect(m_volume, &QSlider::valueChanged, this, &MidiSetupWindow::VolumeMoved);
}

void MidiSetupWindow::BuildJazzPanel(QWidget* panel)
{
    RunContext& c = m_context;
    MCIClass& mci = c.MCI();
    auto* grid = new QGridLayout(panel);

    // The balance: left of the middle the accompaniment softer, right the guitar.
    m_balance = Slider(0, BalanceMaximum, c.UiText(453));
    m_balance->setObjectName(QStringLiteral("Balance"));
    if (mci.Sound.GuitarVol < 1.0f) {
        m_balance->setValue(BalanceMaximum -
                            static_cast<int>(std::lround(mci.Sound.GuitarVol * 127)));
    } else {
        mci.Sound.GuitarVol = 1.0f;
        m_balance->setValue(mci.Sound.JazzVol);
    }
    grid->addWidget(new QLabel(c.UiText(461)), 0, 0);
    grid->addWidget(m_balance, 0, 1, 1, 2);
    grid->addWidget(new QLabel(c.UiText(353)), 0, 3);
    connect(m_balance, &QSlider::valueChanged, this, &MidiSetupWindow::BalanceMoved);

    m_scaleChance = Slider(0, 100, c.UiText(452));
    m_scaleChance->setObjectName(QStringLiteral("ScaleChance"));
    m_scaleChance->setValue(static_cast<int>(std::lround(mci.Jazz.ScaleChance * 100)));
    grid->addWidget(new QLabel(c.UiText(443)), 1, 0);
    grid->addWidget(m_scaleChance, 1, 1, 1, 2);
    grid->addWidget(new QLabel(c.UiText(444)), 1, 3);
    connect(m_scaleChance, &QSlider::valueChanged, this, [this](int value) {
        m_context.MCI().Jazz.ScaleChance = static_cast<float>(value) / 100.0f;
    });

    // The four rhythms: a weight each, and their slots.
    // Each rhythm's weight beside its row of the grid.
    grid->addWidget(new QLabel(c.UiText(442)), 2, 0);
    auto* weights = new QVBoxLayout;
    weights->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < Masks; ++i) {
        QSlider* weight = Slider(0, HighestWeight, c.UiText(451));
        weight->setObjectName(QStringLiteral("Probability_%1").arg(i));
        weight->setValue(mci.Jazz.NoteMaskProb[static_cast<size_t>(i)]);
        connect(weight, &QSlider::valueChanged, this, [this, i](int value) {
            MCIClass& e = m_context.MCI();
            e.Jazz.NoteMaskProb[static_cast<size_t>(i)] = value;
            e.SetMonteCarlo();
        });
        m_probability[static_cast<size_t>(i)] = weight;
        weights->addWidget(weight, 1, Qt::AlignVCenter);
    }
    grid->addLayout(weights, 3, 0);
    m_grid = new QTableWidget(Masks, 8);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setToolTip(c.UiText(202));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->addWidget(m_grid, 3, 1, 1, 3);
    connect(m_grid, &QTableWidget::cellClicked, this, &MidiSetupWindow::GridClicked);

    m_slotsLabel = new QLabel;
    m_slotsLabel->setToolTip(c.UiText(454));
    auto* slotArrows = new QSpinBox;
    slotArrows->setObjectName(QStringLiteral("SlotArrows"));
    AttachArrows(slotArrows, this, [this](bool up) { SlotArrow(up); });
    m_octaveLabel = new QLabel;
    m_octaveLabel->setToolTip(c.UiText(413));
    auto* octave = new QSpinBox;
    octave->setObjectName(QStringLiteral("OctaveArrows"));
    AttachArrows(octave, this, [this](bool up) { OctaveArrow(up); });
    auto* spinners = new QHBoxLayout;
    spinners->addWidget(m_slotsLabel);
    spinners->addWidget(slotArrows);
    spinners->addStretch(1);
    spinners->addWidget(m_octaveLabel);
    spinners->addWidget(octave);
    grid->addLayout(spinners, 4, 0, 1, 4);
    grid->setRowStretch(3, 1);
    DrawGrid();
    ShowOctave();
}

void MidiSetupWindow::FillInstruments()
{
    QTreeWidgetItem* lastGuitar = nullptr;
    const auto entries = InstrumentListClass::FillInstrumentCombo(m_context.Folder);
    for (int i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        auto* item = entry.Level == 1 || !lastGuitar ? new QTreeWidgetItem(m_instruments)
                                                     : new QTreeWidgetItem(lastGuitar);
        if (entry.Level == 1)
            lastGuitar = item;
        item->setText(0, entry.Name.isEmpty() ? QString::number(entry.Program) : entry.Name);
        item->setData(0, ProgramRole, entry.Program);
        item->setData(0, PositionRole, i + 1);
    }
}

void MidiSetupWindow::SelectInstrument(int program)
{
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
    const QSignalBlocker block(m_devices);
    if (m_filer.DeviceIndex >= 0)
        m_devices->setCurrentRow(m_filer.DeviceIndex);
    const QSignalBlocker blockVolume(m_volume);
    m_volume->setValue(static_cast<int>(
        std::lround(static_cast<double>(m_context.MCI().Sound.MidiVolumeL) / 256.0 - 1)));
    const bool volume = m_context.MCI().Output().CanSetVolume();
    m_volume->setEnabled(volume);
    m_volumeLabel->setEnabled(volume);
}

void MidiSetupWindow::ShowJazzPage(bool jazz)
{
    MCIClass& mci = m_context.MCI();
    {
        const QSignalBlocker blockJazz(m_jazzOption);
        const QSignalBlocker blockGuitar(m_guitarOption);
        (jazz ? m_jazzOption : m_guitarOption)->setChecked(true);
    }
    mci.Jazz.JazzOnly = jazz;
    m_jazzPanel->setVisible(jazz);
    m_devicePanel->setVisible(!jazz);
    m_deviceFrame->setTitle(m_context.UiText(jazz ? 455 : 203));
    m_instruments->setToolTip(m_context.UiText(jazz ? 78 : 77));
    SelectInstrument(jazz ? mci.Sound.JazzInstrType : mci.Sound.InstrumentType);
}

void MidiSetupWindow::InstrumentPressed(QTreeWidgetItem* item)
{
    if (!item)
        return;
    MCIClass& mci = m_context.MCI();
    const int program = item->data(0, ProgramRole).toInt();
    const int position = item->data(0, PositionRole).toInt();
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
        mci.InitialiseSound();
        for (int note : TestChord)
            mci.PlayNote(note, -1);
    }
}

void MidiSetupWindow::InstrumentReleased()
{
    if (!m_testSounding)
        return;
    m_testSounding = false;
    MCIClass& mci = m_context.MCI();
    mci.MIDIToggle = false;
    for (int note : TestChord)
        mci.PlayNote(note, 0, mci.Jazz.JazzOnly ? -1 : 0);
    mci.CloseOutputDevice();
}

bool MidiSetupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_instruments->viewport() && event->type() == QEvent::MouseButtonRelease)
        InstrumentReleased();
    return QDialog::eventFilter(watched, event);
}

void MidiSetupWindow::DeviceChosen(int row)
{
    if (row < 0)
        return;
    MCIClass& mci = m_context.MCI();
    if (m_filer.AdjustActive)
        m_filer.SetDeviceID(m_devices->item(row)->data(Qt::UserRole).toInt());
    m_filer.AdjustActive = false;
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
    mci.Sound.MidiVolumeL = value * 256L;
    mci.SetVolume();
}

void MidiSetupWindow::BalanceMoved(int value)
{
    MCIClass& mci = m_context.MCI();
    if (value < 128) {
        mci.Sound.GuitarVol = 1.0f;
        mci.Sound.JazzVol = static_cast<uint8_t>(value);
    } else {
        mci.Sound.GuitarVol = static_cast<float>(BalanceMaximum - value) / 127.0f;
        mci.Sound.JazzVol = 127;
    }
}

void MidiSetupWindow::SlotArrow(bool up)
{
    MCIClass& mci = m_context.MCI();
    if (up && mci.Jazz.NumberNotes == 6) {
        mci.Jazz.NumberNotes = 8;
        mci.Jazz.NoteMask = {17, 25, 85, 49};
    } else if (!up && mci.Jazz.NumberNotes == 8) {
        mci.Jazz.NumberNotes = 6;
        mci.Jazz.NoteMask = {1, 21, 13, 29};
    } else {
        return;
    }
    DrawGrid();
}

void MidiSetupWindow::OctaveArrow(bool up)
{
    MCIClass& mci = m_context.MCI();
    if (up && mci.Jazz.JazzOctave <= 23)
        mci.Jazz.JazzOctave = static_cast<int16_t>(mci.Jazz.JazzOctave + 12);
    else if (!up && mci.Jazz.JazzOctave >= -23)
        mci.Jazz.JazzOctave = static_cast<int16_t>(mci.Jazz.JazzOctave - 12);
    else
        QApplication::beep();
    ShowOctave();
}

void MidiSetupWindow::ShowOctave()
{
    m_octaveLabel->setText(m_context.UiText(414) + u' ' +
                           QString::number(m_context.MCI().Jazz.JazzOctave / 12));
}

void MidiSetupWindow::DrawGrid()
{
    const MCIClass& mci = m_context.MCI();
    const int slotCount = mci.Jazz.NumberNotes;
    m_grid->setColumnCount(slotCount);
    for (int row = 0; row < Masks; ++row) {
        for (int column = 0; column < slotCount; ++column) {
            const bool on = (mci.Jazz.NoteMask[static_cast<size_t>(row)] >> column) & 1;
            auto* cell = new QTableWidgetItem(on ? QStringLiteral("X") : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(row, column, cell);
        }
    }
    m_slotsLabel->setText(m_context.UiText(456) + QString::number(slotCount));
}

void MidiSetupWindow::GridClicked(int row, int column)
{
    QTableWidgetItem* cell = m_grid->item(row, column);
    if (!cell)
        return;
    cell->setText(cell->text().isEmpty() ? QStringLiteral("X") : QString());
    int32_t mask = 0;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        if (m_grid->item(row, c) && !m_grid->item(row, c)->text().isEmpty())
            mask += 1 << c;
    }
    m_context.MCI().Jazz.NoteMask[static_cast<size_t>(row)] = mask;
}

void MidiSetupWindow::Ok()
{
    m_filer.SetValues();
    m_context.MCI().Jazz.JazzSequence = m_jazzSequence->isChecked();
    Close();
    accept();
}

void MidiSetupWindow::reject()
{
    // Cancel, the Escape key and the window's close button alike.
    MCIClass& mci = m_context.MCI();
    mci.Jazz.ScaleChance = m_scaleChanceFound;
    mci.Jazz.NumberNotes = m_numberNotes;
    mci.Jazz.NoteMask = m_masks;
    mci.Jazz.NoteMaskProb = m_weights;
    mci.SetMonteCarlo();
    mci.Jazz.JazzOctave = m_octave;
    m_filer.Cancel();
    Close();
    QDialog::reject();
}

void MidiSetupWindow::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    RunContext& c = m_context;
    MCIClass& mci = c.MCI();
    InstrumentReleased();
    c.Run.MIDIJazzSelected = m_jazzOption->isChecked();
    GUIClass(m_window, c).EnableAll(-1);
    c.Run.DialogOpen = 0;
    mci.Jazz.JazzOnly = false;
    mci.Jazz.PlayJazz = 0;
    mci.MIDIToggle = false;
}

} // namespace fingrove
