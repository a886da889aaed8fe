#pragma once

#include "app/WindowLayout.h"
#include "sound/SoundView.h"
#include "text/TutorialListener.h"
#include "theory/ChordWindowListener.h"

#include <QMainWindow>
#include <QTimer>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabBar;

namespace fingrove {

class Guitar;
class RootButton;
class RunContext;

// The main window: root buttons at the top, the task tabs with the tutorial box
// and command buttons, the guitar in the middle, the strum panel on the right and
// the stored chords at the foot. Controls carry their design names as object
// names ("GroupPush3D1_3", "SSTab1"); control arrays are "Name_index".
class MainWindow : public QMainWindow,
                   public TutorialListener,
                   public ChordWindowListener,
                   public SoundView {
    Q_OBJECT
public:
    explicit MainWindow(RunContext& context, QWidget* parent = nullptr);

    // The tempo slider's place for 120 beats a minute (its value / 320 is the
    // engine's tempo).
    static constexpr int StandardTempoSlider = 123;

    // Root and Transpose menu captions and root-button pictures from the current
    // note spellings.
    void CaptionNoteMenus();

    // The strum panel docks on the left for a left-handed guitar and on the
    // right otherwise; its string-mark box sits on the neck's side of the buttons.
    void DockStrumPanel(bool left);
    Guitar* GuitarWindow() const { return m_guitar; }

    WindowLayout& Layout() { return m_layout; }
    const WindowLayout& Layout() const { return m_layout; }
    // Fits the controls to the screen factors (first showing) or to the recorded
    // layout (after a resize).
    void ResizeControlsOn(double x, double y, double fontScale);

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
    void ShowSoundingStrings(int strings) override;
    double TempoSliderValue() const override;
    void ShowStrumming(bool playing) override;
    void ReleasePauseButton() override;

    int HelpContext() const { return m_helpContext; }
    int GuitarHelpContext() const { return m_guitarHelpContext; }
    QString TutorialText() const;

    // Finds a control by its design name.
    template <typename T = QWidget>
    T* Control(const QString& name) const
    {
        return findChild<T*>(name);
    }
    template <typename T = QWidget>
    T* Control(const QString& name, int index) const
    {
        return findChild<T*>(name + u'_' + QString::number(index));
    }
    QAction* Action(const QString& name) const { return findChild<QAction*>(name); }
    QAction* Action(const QString& name, int index) const
    {
        return findChild<QAction*>(name + u'_' + QString::number(index));
    }
    RootButton* Root(int index) const;
    QButtonGroup* RootGroup() const { return m_rootButtons; }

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
    QWidget* Place(QWidget* widget, const QString& name, QWidget* parent, QRect design,
                   WindowLayout::Kind kind = WindowLayout::Kind::Control, int index = 0);
    void WindowResized();
    void ShowRootPicture(int root);
    void BuildMenus();
    void BuildTopBand(QWidget* surface);
    void BuildTaskBand(QWidget* surface);
    void BuildTunerPanel(QWidget* surface);
    void BuildStrumPanel(QWidget* surface);
    void BuildFoot(QWidget* surface);
    QAction* AddAction(QMenu* menu, const QString& name, bool enabled = false);
    QMenu* AddMenu(QMenu* parentMenu, const QString& name);

    RunContext& m_context;
    WindowLayout m_layout;
    QWidget* m_surface = nullptr;
    Guitar* m_guitar = nullptr;
    QPlainTextEdit* m_tutorial = nullptr;
    QButtonGroup* m_rootButtons = nullptr;
    QTimer m_resizeTimer;
    bool m_wasMinimized = false;
    int m_helpContext = 0;
    int m_guitarHelpContext = 0;
};

} // namespace fingrove
