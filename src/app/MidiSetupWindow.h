#pragma once

#include "sound/MIDIFiler.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace fingrove {

class MainWindow;
class RunContext;

// The MIDI setup window: the output device and its volume, the guitar's
// instrument, and the random accompaniment - its instrument, the balance
// between it and the guitar, chord or scale notes, the four rhythms with their
// weights, the slots of a bar and the octave. Holding the mouse on an
// instrument sounds it. OK keeps the choices in the settings; Cancel puts back
// what the window found.
class MidiSetupWindow : public QDialog {
    Q_OBJECT
public:
    MidiSetupWindow(RunContext& context, MainWindow& window);
    ~MidiSetupWindow() override;

    // The accompaniment page (true) or the guitar page.
    void ShowJazzPage(bool jazz);
    void Ok();
    // Cancel: the accompaniment and the sound settings as the window found them.
    void reject() override;

    // Widest the balance slider goes; its middle has both voices at full volume.
    static constexpr int BalanceMaximum = 254;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDevicePanel(QWidget* frame);
    void BuildJazzPanel(QWidget* panel);
    void FillInstruments();
    void FillDevices();
    void SelectInstrument(int program);
    void InstrumentPressed(QTreeWidgetItem* item);
    void InstrumentReleased();
    void DeviceChosen(int row);
    void VolumeMoved(int value);
    void BalanceMoved(int value);
    void SlotArrow(bool up);
    void OctaveArrow(bool up);
    void GridClicked(int row, int column);
    void DrawGrid();
    void ShowOctave();
    void Close();

    RunContext& m_context;
    MainWindow& m_window;
    MIDIFiler m_filer;

    QRadioButton* m_jazzOption;
    QRadioButton* m_guitarOption;
    QCheckBox* m_jazzSequence;
    QGroupBox* m_deviceFrame;
    QWidget* m_devicePanel;
    QListWidget* m_devices;
    QLabel* m_volumeLabel;
    QSlider* m_volume;
    QWidget* m_jazzPanel;
    QSlider* m_balance;
    QSlider* m_scaleChance;
    std::array<QSlider*, 4> m_probability{};
    QTableWidget* m_grid;
    QLabel* m_slotsLabel;
    QLabel* m_octaveLabel;
    QGroupBox* m_instrumentFrame;
    QTreeWidget* m_instruments;

    // The accompaniment as the window found it, for Cancel.
    int16_t m_numberNotes;
    int16_t m_octave;
    float m_scaleChanceFound;
    std::array<int32_t, 4> m_masks;
    std::array<int32_t, 4> m_weights;
    bool m_testSounding = false;
    bool m_closed = false;
};

} // namespace fingrove
