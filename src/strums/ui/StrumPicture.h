#pragma once

#include <QCursor>
#include <QPointF>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace fingrove {

class StrumEditorModel;

// The strum editor's picture: six string bands, a dot for each pick at its time
// on its string and a bar for each riff end, over two 4/4 bars of time. It draws
// the model it is given and turns the mouse and the arrow keys into requests;
// the editor decides what they change.
//
// Delay units become pixels here and nowhere else: the picture's width less a
// margin at either end (room for half a dot) spans the editor's 1536 units.
class StrumPicture : public QWidget {
    Q_OBJECT
public:
    explicit StrumPicture(const StrumEditorModel& model, QWidget* parent = nullptr);

    // Where the main window's string marks are, in global coordinates (string
    // 1..6); a null rectangle for any string spreads the bands evenly, as do
    // marks that fall outside the picture.
    void SetMarkRects(std::function<QRect(int string)> marks) { m_marks = std::move(marks); }

    // Edit mode shows guide lines and lighter bars and takes the mouse.
    void SetEditing(bool editing);
    bool Editing() const { return m_editing; }
    void SetTitle(const QString& title);
    const QString& Title() const { return m_title; }
    // 2 x division guide lines across the picture.
    void SetGuideDivision(int division);
    int GuideDivision() const { return m_guideDivision; }
    // The selected entry (cyan); -1 for none.
    void SetSelected(int index);
    // The picks the player lights (cyan) while they sound.
    void SetLit(std::vector<int> lit);
    const std::vector<int>& Lit() const { return m_lit; }
    // The tip shown over a bar.
    void SetBarTip(const QString& tip) { m_barTip = tip; }
    // While an adding tool is pressed, a click anywhere is handed out as
    // Clicked and the pointer shows the tool.
    void Arm(const QCursor& cursor);
    void Disarm();
    bool Armed() const { return m_armed; }
    // The entries changed: what was under the mouse may be something else now.
    void EntriesChanged();
    // The entry being dragged (-1 when none).
    int Dragging() const { return m_drag.Index; }

    // Geometry, in this widget's pixels.
    double X(int position) const;
    int PositionAt(double x) const;
    double BandY(int string) const;
    int StringAt(double y) const;
    double DotRadius(int volume) const;
    QPointF DotCentre(int index) const;
    // The dot under `point`, else the bar under it; -1 for neither.
    int ItemAt(QPointF point) const;

signals:
    // A press on entry `index` (it is being picked up).
    void Pressed(int index);
    // Entry `index` was dragged and let go at `position` (and, for a pick, on `string`).
    void Dropped(int index, int position, int string);
    // A bar being dragged is at `position`.
    void BarDragged(int index, int position);
    // The mouse rests over entry `index` (-1: over nothing).
    void Hovered(int index);
    // A click while armed.
    void Clicked(int position, int string);
    // Left (-1) or Right (+1) was pressed in edit mode.
    void NudgeKey(int units);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Band {
        double Centre = 0;
        double Thickness = 2;
    };
    struct Drag {
        int Index = -1;
        QPointF Start;
        QPointF At;
        bool Moved = false;
    };

    std::array<Band, 6> Bands() const;
    double BandsTop() const;
    double BandsBottom() const;
    bool OnBar(int index, QPointF point) const;
    void PaintGuides(QPainter& painter) const;
    void PaintAxis(QPainter& painter) const;
    void PaintBar(QPainter& painter, int index, int number) const;
    void PaintDot(QPainter& painter, int index) const;
    bool IsLit(int index) const;
    void SetHovered(int index);
    void UpdatePointer();

    const StrumEditorModel& m_model;
    std::function<QRect(int)> m_marks;
    bool m_editing = false;
    QString m_title;
    int m_guideDivision = 16;
    int m_selected = -1;
    int m_hovered = -1;
    std::vector<int> m_lit;
    QString m_barTip;
    bool m_armed = false;
    QCursor m_armedCursor;
    Drag m_drag;
};

} // namespace fingrove
