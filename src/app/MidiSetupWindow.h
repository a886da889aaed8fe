#pragma once

#include "app/AccompanimentPanel.h"
#include "app/WindowLayout.h"
#include "sound/MIDIFiler.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace fingrove {

class MainWindow;
class RunContext;
class TutorialListener;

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
    static constexpr int BalanceMaximum = AccompanimentPanel::BalanceMaximum;
    // The window's size in twips on the 12000 x 9000 twip design screen.
    static constexpr int DesignWidth = 8400;
    static constexpr int DesignHeight = 6000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Place(QWidget* control, QWidget* parent, QRect design);
    void BuildDevicePanel(QWidget* panel);
    // The accompaniment and guitar page choices and "Play Jazz in Sequence".
    void BuildPageOptions();
    void ScaleToScreen();
    void WatchPointer();
    int HintAt(QPoint globalPos);
    void ShowHintAt(QPoint globalPos, bool entered);
    void FillInstruments();
    void FillDevices();
    void SelectInstrument(int program);
    void InstrumentPressed(QTreeWidgetItem* item);
    void InstrumentReleased();
    void DeviceChosen(int row);
    void VolumeMoved(int value);
    void Close();

    RunContext& m_context;
    MainWindow& m_window;
    // The main window's message box, where this window's hints appear.
    TutorialListener& m_tutorial;
    MIDIFiler m_filer;
    WindowLayout m_layout;
    // The text each control explains itself with while the mouse is over it.
    QHash<const QWidget*, int> m_hints;
    int m_shownHint = 0;

    QRadioButton* m_jazzOption;
    QRadioButton* m_guitarOption;
    QCheckBox* m_jazzSequence;
    QGroupBox* m_deviceFrame;
    QWidget* m_devicePanel;
    QListWidget* m_devices;
    QLabel* m_volumeLabel;
    QSlider* m_volume;
    AccompanimentPanel* m_jazzPanel;
    QGroupBox* m_instrumentFrame;
    QTreeWidget* m_instruments;

    bool m_testSounding = false;
    bool m_closed = false;
};

} // namespace fingrove
