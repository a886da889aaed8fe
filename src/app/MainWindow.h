#pragma once

#include "text/TutorialListener.h"

#include <QMainWindow>
#include <QRect>
#include <QVector>

class QAction;
class QButtonGroup;
class QMenu;
class QPlainTextEdit;
class QTabBar;

namespace fingrove {

class RunContext;
struct LayoutRecord;

// The main window: root buttons at the top, the task tabs with the tutorial box
// and command buttons, the guitar in the middle, the strum panel on the right and
// the stored chords at the foot. Controls carry their design names as object
// names ("GroupPush3D1_3", "SSTab1"), so the program and its tests find them.
class MainWindow : public QMainWindow, public TutorialListener {
    Q_OBJECT
public:
    explicit MainWindow(RunContext& context, QWidget* parent = nullptr);

    // Design space of the window's client area, in twips.
    static constexpr int DesignWidth = 12000;
    static constexpr int DesignHeight = 9000;

    // Root and Transpose menu captions from the current note spellings; the
    // Chord menu from the chord-type catalogue.
    void CaptionNoteMenus();
    void CaptionChordMenu();

    // The controls' current rectangles, in twips, for the layout record.
    LayoutRecord CurrentLayout() const;

    // TutorialListener
    void ShowTutorialText(const QString& text) override;
    void SetMainHelpContext(int context) override { m_helpContext = context; }
    void SetGuitarHelpContext(int context) override { m_guitarHelpContext = context; }
    bool SequencerRunning() const override { return false; }

    int HelpContext() const { return m_helpContext; }
    QString TutorialText() const;

signals:
    void ExitRequested();
    void AboutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        QRect design; // twips, relative to the parent control
    };
    QWidget* Place(QWidget* widget, const QString& name, QWidget* parent, QRect design);
    void BuildMenus();
    void BuildTopBand(QWidget* surface);
    void BuildTaskBand(QWidget* surface);
    void BuildStrumPanel(QWidget* surface);
    void BuildFoot(QWidget* surface);
    void ApplyLayout();
    QAction* AddAction(QMenu* menu, const QString& name, bool enabled = false);
    QMenu* AddMenu(QMenu* parentMenu, const QString& name);

    RunContext& m_context;
    QVector<Placement> m_placements;
    QWidget* m_surface = nullptr;
    QPlainTextEdit* m_tutorial = nullptr;
    QButtonGroup* m_rootButtons = nullptr;
    int m_helpContext = 0;
    int m_guitarHelpContext = 0;
};

} // namespace fingrove
