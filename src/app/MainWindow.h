#pragma once

#include "app/MainMenus.h"
#include "app/TopBand.h"
#include "app/WindowLayout.h"
#include "guitar/ui/GuitarHost.h"
#include "sound/SoundView.h"
#include "text/TutorialListener.h"
#include "theory/ChordWindowListener.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QFrame;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabBar;
class QTreeWidget;

namespace fingrove {

class Guitar;
class RunContext;
class StoredChordStrip;

// The main window: root buttons at the top, the task tabs with the tutorial box
// and command buttons, the guitar in the middle, the strum panel on the right and
// the stored chords at the foot. Controls carry their design names as object
// names ("GroupPush3D1_3", "SSTab1"); control arrays are "Name_index"; the text
// table places captions by these names. The rest of the program reaches the
// controls through the typed accessors below rather than by name, where a
// misspelt name would only show as a null pointer at run time: they hand out
// the pointers kept as the controls are built, never null. An index outside
// its control array is a programming error.
class MainWindow : public QMainWindow,
                   public TutorialListener,
                   public ChordWindowListener,
                   public SoundView,
                   public GuitarHost {
    Q_OBJECT
public:
    // The task commands: a button on the task band each ("Saver", "Backer",
    // "Deleter", "DeleteAll").
    struct TaskButtonSet {
        QPushButton* Store = nullptr;
        QPushButton* Restart = nullptr;
        QPushButton* Delete = nullptr;
        QPushButton* DeleteAll = nullptr;
    };
    // The small buttons that open the set-up windows ("Command3D2",
    // "BackGrndButton", "Command3d4", "Command3D5") and the sequencer display
    // ("SeqDisp"); they light up under the pointer.
    struct SetupButtonSet {
        QPushButton* MidiSetup = nullptr;
        QPushButton* GuitarPicture = nullptr;
        QPushButton* Tuner = nullptr;
        QPushButton* StrumSetup = nullptr;
        QPushButton* Sequencer = nullptr;
        std::array<QPushButton*, 5> All() const
        {
            return {MidiSetup, GuitarPicture, Tuner, StrumSetup, Sequencer};
        }
    };

    explicit MainWindow(RunContext& context, QWidget* parent = nullptr);

    // Root and Transpose menu captions and root-button pictures from the current
    // note spellings.
    void CaptionNoteMenus();

    Guitar* GuitarWindow() const { return m_guitar; }

    WindowLayout& Layout() { return m_layout; }
    const WindowLayout& Layout() const { return m_layout; }
    // Fits the controls to the screen factors (first showing) or to the recorded
    // layout (after a resize).
    void ResizeControlsOn(double x, double y, double fontScale);

    // The root buttons and their menus, the chord-tone dots and the root picture
    // take clicks, or rest with no root pressed.
    void EnableRootChoice(bool on);
    // The chord-name panel (showing the chord type's long name) and the Chord
    // menu take clicks, or rest blank.
    void EnableChordChoice(bool on);

    // GuitarHost
    // The strum panel's string-mark box sits on the neck's side of the buttons.
    void DockStrumPanel(bool left) override;
    void MirrorStringControls() override { m_layout.Mirror(); }
    void ShowBusy(bool busy) override;
    int SurfaceHeight() const override;
    QWidget* TunerPanel() const override { return m_tunerPanel; }
    QComboBox* TuningList() const override { return m_tuningList; }
    QLabel* CapoLabel() const override { return m_capoLabel; }
    QGroupBox* ChordPicturesPanel() const override { return m_chordPictures; }
    QPushButton* StringButton(int index) const override { return At(m_stringButtons, index); }
    void DisableRootAndChordChoice() override;
    void ShowCaption(const QString& text) override { setWindowTitle(text); }

    // TutorialListener
    void ShowTutorialText(const QString& text) override;
    void SetMainHelpContext(int context) override { m_helpContext = context; }
    void SetGuitarHelpContext(int context) override { m_guitarHelpContext = context; }
    bool SequencerRunning() const override { return false; }

    // ChordWindowListener
    void SetRootButtonPictures(int index, int picture, int pressedPicture) override;
    void CaptionNoteEntries(int index, const QString& name) override;
    void UncheckRootEntry(int index) override;
    void CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption) override;
    void ShowFoundChords(const QStringList& lines) override;
    void ClearChordName() override;
    void HideRootPicture() override;
    void WriteNotes(int flag) override;
    void EnableFileChoice(bool enable) override;
    void ShowBankNumber(int page) override;
    void ShowStoredChordPicture(int index, bool visible) override;
    void DisplaySavedChord(int slot) override;

    // SoundView
    void SetSoundMenuCaption(const QString& caption) override;
    void ShowSoundState(bool on) override;
    void ShowSoundingStrings(int strings) override;
    double TempoSliderValue() const override;
    void ShowStrumming(bool playing) override;
    void ReleasePauseButton() override;

    int HelpContext() const { return m_helpContext; }
    int GuitarHelpContext() const { return m_guitarHelpContext; }
    QString TutorialText() const override;

    // The top band: the root buttons (0..11) on it, the chord-name panel.
    QWidget* RootBand() const { return m_top->Band(); }
    RootButton* Root(int index) const { return m_top->Root(index); }
    QLabel* ChordNamePanel() const { return m_top->ChordName(); }

    // The task band: the tabs, the panel under them with the standard chord
    // pictures (0..4) or the found-chords list, and the command buttons.
    QWidget* TaskBand() const { return m_taskBand; }
    QTabBar* TaskTabs() const { return m_taskTabs; }
    QWidget* CommandPanel() const { return m_commandPanel; }
    QLabel* StandardPicture(int index) const { return At(m_standardPictures, index); }
    QListWidget* FoundChordsList() const { return m_foundChords; }
    QPushButton* StrumButton() const { return m_strumButton; }
    QPushButton* SoundButton() const { return m_soundButton; }
    QPushButton* PauseButton() const { return m_pauseButton; }
    const TaskButtonSet& TaskButtons() const { return m_taskButtons; }
    const SetupButtonSet& SetupButtons() const { return m_setupButtons; }
    QGroupBox* TempoBox() const { return m_tempoBox; }
    QSlider* TempoSlider() const { return m_tempoSlider; }

    // The tuner panel (besides its tuning list and capo label above).
    QSpinBox* CapoArrows() const { return m_capoArrows; }
    QLabel* NoteLengthLabel() const { return m_noteLength; }
    QSpinBox* NoteLengthArrows() const { return m_noteLengthArrows; }
    QPushButton* TunerFinishButton() const { return m_tunerFinish; }

    // The strum panel: the strum list, the strum tasks, the attack slider, the
    // box of string marks (strings 1..6) and the string buttons.
    QWidget* StrumPanel() const { return m_strumPanel; }
    // The strum set-up's own controls, shown beside the strum panel while it is
    // open: the custom strum files, the strums gathered for a new file, and OK
    // and Cancel.
    struct StrumSetupControls {
        QFrame* Frame = nullptr;
        QListWidget* Files = nullptr;      // "File1"
        QListWidget* CustomList = nullptr; // "Outline2"
        QPushButton* Add = nullptr;        // "CustomAdder"
        QPushButton* Delete = nullptr;     // "CustomDeleter"
        QPushButton* AddAll = nullptr;     // "CustomAll"
        QPushButton* Ok = nullptr;         // "SSCommand2"
        QPushButton* Cancel = nullptr;     // "SSCommand1"
    };
    const StrumSetupControls& StrumSetup() const { return m_strumSetup; }
    QTreeWidget* StrumList() const { return m_strumList; }
    QComboBox* StrumTaskList() const { return m_strumTasks; }
    QSlider* AttackSlider() const { return m_attackSlider; }
    QWidget* StringMarkBox() const { return m_stringMarkBox; }
    QWidget* StringMark(int string) const { return At(m_stringMarks, string - 1); }

    // The foot: the stored chords' pictures and the bank-page arrows.
    QWidget* StoredChordsPanel() const { return m_foot; }
    StoredChordStrip& StoredChords() const { return *m_storedChords; }
    QSpinBox* BankArrows() const { return m_bankArrows; }

    // The menu bar and its entries.
    const MainMenus& Menus() const { return *m_menus; }

    // Presses root button `index` from code, as the Root menu and the tasks do.
    void PressRoot(int index) { emit RootPressed(index); }

signals:
    void RootPressed(int index);
    void ExitRequested();
    void AboutRequested();
    // The 500 ms after the last resize have passed.
    void LayoutPassDue();
    // The window went to the task bar, or came back from it.
    void Minimized();
    void Restored();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Element `index` of a control array; the index is the caller's promise.
    template <typename Controls>
    static typename Controls::value_type At(const Controls& controls, int index)
    {
        Q_ASSERT(index >= 0 && size_t(index) < controls.size());
        return controls[size_t(index)];
    }

    QWidget* Place(QWidget* widget, const QString& name, QWidget* parent, QRect design,
                   WindowLayout::Kind kind = WindowLayout::Kind::Control, int index = 0);
    void WindowResized();
    void BuildMenus();
    void BuildTaskBand(QWidget* surface);
    void BuildTunerPanel(QWidget* surface);
    void BuildStrumPanel(QWidget* surface);
    void BuildStrumSetup(QWidget* surface);
    void BuildFoot(QWidget* surface);

    RunContext& m_context;
    WindowLayout m_layout;
    QWidget* m_surface = nullptr;
    Guitar* m_guitar = nullptr;
    QWidget* m_guitarHost = nullptr;
    QPlainTextEdit* m_tutorial = nullptr;

    // Top band
    TopBand* m_top = nullptr;

    // Task band
    QWidget* m_taskBand = nullptr;
    QTabBar* m_taskTabs = nullptr;
    QWidget* m_commandPanel = nullptr;
    QGroupBox* m_chordPictures = nullptr;
    std::array<QLabel*, 5> m_standardPictures{};
    QListWidget* m_foundChords = nullptr;
    QPushButton* m_strumButton = nullptr;
    QPushButton* m_soundButton = nullptr;
    QPushButton* m_pauseButton = nullptr;
    TaskButtonSet m_taskButtons;
    SetupButtonSet m_setupButtons;
    QGroupBox* m_tempoBox = nullptr;
    QSlider* m_tempoSlider = nullptr;

    // Tuner panel
    QWidget* m_tunerPanel = nullptr;
    QComboBox* m_tuningList = nullptr;
    QLabel* m_capoLabel = nullptr;
    QSpinBox* m_capoArrows = nullptr;
    QLabel* m_noteLength = nullptr;
    QSpinBox* m_noteLengthArrows = nullptr;
    QPushButton* m_tunerFinish = nullptr;

    // Strum panel
    QWidget* m_strumPanel = nullptr;
    QTreeWidget* m_strumList = nullptr;
    QComboBox* m_strumTasks = nullptr;
    QSlider* m_attackSlider = nullptr;
    StrumSetupControls m_strumSetup;
    QWidget* m_stringMarkBox = nullptr;
    QLabel* m_stringMarkChord = nullptr;
    std::array<QWidget*, 6> m_stringMarks{}; // strings 1..6
    std::array<QPushButton*, 6> m_stringButtons{};

    // Foot
    QWidget* m_foot = nullptr;
    StoredChordStrip* m_storedChords = nullptr;
    QGroupBox* m_bankBox = nullptr;
    QSpinBox* m_bankArrows = nullptr;

    std::unique_ptr<MainMenus> m_menus;

    QTimer m_resizeTimer;
    bool m_wasMinimized = false;
    int m_helpContext = 0;
    int m_guitarHelpContext = 0;
};

} // namespace fingrove
