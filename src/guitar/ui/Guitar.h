#pragma once

#include "guitar/FretboardView.h"
#include "theory/FretboardListener.h"
#include "theory/Neck.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace fingrove {

class Fretboard;
class GuitarGeometry;
class PegButton;
class RunContext;
struct GuitarDescription;
struct GuitarView;

// The guitar window: the picture of the guitar with the note markers, the capo
// bar, the string labels at the nut and the peg buttons on it. It paints what
// the fretboard model holds and hands the model the mouse.
//
// Window units are twips as the model and geometry use them, turned into
// device-independent pixels where a widget is placed; Qt scales pixels for the screen.
class Guitar : public QWidget, public FretboardListener, public FretboardView {
    Q_OBJECT
public:
    static constexpr int HintDelayMs = 2000;

    Guitar(RunContext& context, Fretboard& board, QWidget* parent = nullptr);
    ~Guitar() override;

    Fretboard& Board() { return m_board; }

    // Lays the window out for a guitar picture seen in `view`: sizes it, paints
    // the picture, places markers, labels, pegs and the capo bar, and shows it.
    // Every marker is hidden until the task offers its markers again.
    void DisplayGuitar(const GuitarDescription& description, const QImage& bitmap,
                       const GuitarView& view);
    // The layout in force (null before the first DisplayGuitar).
    const GuitarGeometry* Geometry() const { return m_geometry.get(); }
    // What the main window needs to place the window (twips).
    int MiddlePosition() const;
    int VerticalAdjust() const;
    int NutPosition() const;
    QSizeF SizeTwips() const;

    // The main window's string buttons (string 1 first) and Sound toggle, which
    // follow the strings of the working chord.
    void SetMainWindowControls(const std::array<QAbstractButton*, Neck::Strings>& stringButtons,
                               QAbstractButton* soundToggle);

    // The peg buttons: enabled together, each with its own tip.
    void EnablePegs(bool enabled);
    void SetPegTip(int string, const QString& tip);

    // The six string-name labels at the nut; the sequencer hides them while
    // it runs.
    void SetLabelsVisible(bool visible);

    // The guitar as a printed page or a copy shows it, onto `painter` in the
    // window's pixels from (0, 0): the picture at its full resolution, the
    // capo as a crossed box, the note marks and the string names on white.
    void PaintForPrint(QPainter& painter) const;

    // A caption printed at the window's top left corner until cleared.
    void DisplayView(const QString& text);
    void ClearMessage();
    int16_t GuitarMessageActive() const { return m_messageActive; }

    // While a demonstration runs, the mouse's y (twips) is handed to it.
    std::function<void(int y)> DemoProceed;

    // FretboardListener
    void SeeChordNotes(int visible) override;

    // FretboardView
    void MarkersChanged() override;
    void ShowLabelText(int string, const QString& text) override;
    bool SoundToggleDown() const override;
    void EnableStringButton(int string, bool enabled) override;
    void ColourStringButton(int string, uint32_t rgb) override;

signals:
    // A peg's arrow was clicked: PegNumber, PegUp and CommandCode 205 are set
    // for the tuning logic.
    void PegClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RebuildBackground();
    void PaintCapo(QPainter& painter) const;
    void PaintMarkers(QPainter& painter) const;
    // The part of the guitar picture the window shows, turned as it is seen.
    QImage VisiblePicture() const;
    void PaintMessage(QPainter& painter) const;
    void PegArrow(int index, bool up);
    void HideHint();

    RunContext& m_context;
    Fretboard& m_board;
    std::unique_ptr<GuitarGeometry> m_geometry;
    QImage m_bitmap;
    QPixmap m_background;
    std::array<QLabel*, Neck::Strings> m_labels{};
    bool m_labelsVisible = true;
    std::array<PegButton*, Neck::Strings> m_pegs{};
    QLabel* m_hint = nullptr;
    QTimer* m_hintTimer = nullptr; // "Timer2"
    std::array<QAbstractButton*, Neck::Strings> m_stringButtons{};
    QAbstractButton* m_soundToggle = nullptr;
    QString m_message;
    int16_t m_messageActive = 0;
};

} // namespace fingrove
