/*
 * Draws the editor model as horizontal string bands, pick dots sized by volume and numbered
 * vertical bars, over a beat axis and, when editing, guide lines. It turns mouse and key input
 * into signals for the editor. Layout is worked out on each call: Bands asks the mark callback for
 * each string and falls back to an even spread, and every position, radius and hit test follows
 * from that and from the widget's width. The picture only reads the model; the editor changes it
 * and then calls EntriesChanged, SetSelected or SetLit. A press starts a Drag, moving three pixels
 * marks it moved so the dot or bar follows the pointer, and the release emits Dropped.
 */
#include "strums/ui/StrumPicture.h"

#include "strums/StrumEditorModel.h"
#include "theory/Neck.h"
#include "util/Rounding.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

// Room at either end of the time axis for half of the largest dot.
constexpr double SideMargin = 10;
// Without the main window's marks the bands leave room above them for the
// title, the beat numbers and the bar numbers.
constexpr double FallbackTop = 66;
constexpr double FallbackBottomMargin = 14;
constexpr double SmallestBandGap = 4;
// A quarter note: the time axis is numbered in beats.
constexpr int BeatUnits = 192;
// Pixels either side of a bar's line within which a press grabs it.
constexpr double BarGrip = 4;
// Manhattan distance in pixels before a press counts as a drag.
constexpr double DragThreshold = 3;

const QColor Background(0, 0, 0);
const QColor BandColour(255, 255, 0);
const QColor PickColour(255, 0, 0);
const QColor LitColour(0, 255, 255);
const QColor GuideColour(64, 64, 64);
const QColor PracticeBarColour(128, 128, 128);
const QColor EditBarColour(192, 192, 192);
const QColor HoverColour(255, 255, 255);
const QColor AxisColour(150, 150, 150);
const QColor TitleColour(255, 255, 255);

} // namespace

StrumPicture::StrumPicture(const StrumEditorModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("StrumPicture"));
    // Opaque because paintEvent fills the whole rectangle before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
}

void StrumPicture::SetEditing(bool editing)
{
    m_editing = editing;
    // Switching mode drops any drag in progress.
    m_drag = Drag{};
    SetHovered(-1);
    UpdatePointer();
    update();
}

void StrumPicture::SetTitle(const QString& title)
{
    m_title = title;
    update();
}

void StrumPicture::SetGuideDivision(int division)
{
    // Kept at least 1, so PaintGuides always has lines to space and never divides by zero.
    m_guideDivision = std::max(division, 1);
    update();
}

void StrumPicture::SetSelected(int index)
{
    m_selected = index;
    update();
}

void StrumPicture::SetLit(std::vector<int> lit)
{
    m_lit = std::move(lit);
    update();
}

void StrumPicture::EntriesChanged()
{
    // Indices may be stale after a model change, so the hover is cleared directly, without
    // emitting Hovered.
    m_hovered = -1;
    setToolTip(QString());
    UpdatePointer();
    update();
}

void StrumPicture::Arm(const QCursor& cursor)
{
    m_armed = true;
    m_armedCursor = cursor;
    UpdatePointer();
}

void StrumPicture::Disarm()
{
    m_armed = false;
    UpdatePointer();
}

double StrumPicture::X(int position) const
{
    // Maps model units across the width minus both margins. At width 420, position WindowUnits/2
    // lands at 10 + 200 = 210.
    const double unit = (width() - 2 * SideMargin) / StrumEditorModel::WindowUnits;
    return SideMargin + position * unit;
}

int StrumPicture::PositionAt(double x) const
{
    const double unit = (width() - 2 * SideMargin) / StrumEditorModel::WindowUnits;
    // The inverse of X, rounded to the nearest unit. It can fall outside 0..WindowUnits past the
    // margins, and gives 0 when the widget has no room between them.
    return unit > 0 ? Round((x - SideMargin) / unit) : 0;
}

std::array<StrumPicture::Band, 6> StrumPicture::Bands() const
{
    std::array<Band, Neck::Strings> bands{};
    // Marks are used only when a callback is set and every string's mark passes the checks below.
    bool laidOut = static_cast<bool>(m_marks);
    for (int s = 1; laidOut && s <= Neck::Strings; ++s) {
        const QRect mark = m_marks(s);
        if (mark.isNull()) {
            laidOut = false;
            break;
        }
        // Marks come in global coordinates and are mapped into the widget. Each band is at least 2
        // pixels thick.
        const double centre = mapFromGlobal(QPointF(mark.center())).y();
        bands[size_t(s - 1)] = Band{centre, std::max(2.0, double(mark.height()))};
        // A centre outside the widget rejects the marks and stops the loop.
        laidOut = centre >= 0 && centre <= height();
    }
    // Any neighbouring pair closer than 4 pixels rejects the whole layout.
    for (int s = 2; laidOut && s <= Neck::Strings; ++s) {
        laidOut =
            std::abs(bands[size_t(s - 1)].Centre - bands[size_t(s - 2)].Centre) >= SmallestBandGap;
    }
    if (laidOut)
        return bands;
    // String 1, the low E, lies at the foot as the main window's marks have it.
    const double bottom = height() - FallbackBottomMargin;
    // At height 300: bottom 286 and gap (286 - 66) / 5 = 44, so the bands sit at 286, 242, 198,
    // 154, 110 and 66.
    const double gap = std::max(SmallestBandGap, (bottom - FallbackTop) / (Neck::Strings - 1));
    for (int s = 1; s <= Neck::Strings; ++s)
        bands[size_t(s - 1)] = Band{bottom - (s - 1) * gap, 2};
    return bands;
}

double StrumPicture::BandY(int string) const
{
    // Out-of-range string numbers clamp to the nearest of 1..6.
    return Bands()[size_t(std::clamp(string, 1, Neck::Strings) - 1)].Centre;
}

double StrumPicture::BandsTop() const
{
    const auto bands = Bands();
    // The smallest centre is the band highest on screen, whichever string that is.
    return std::min_element(bands.begin(), bands.end(),
                            [](const Band& a, const Band& b) { return a.Centre < b.Centre; })
        ->Centre;
}

double StrumPicture::BandsBottom() const
{
    const auto bands = Bands();
    return std::max_element(bands.begin(), bands.end(),
                            [](const Band& a, const Band& b) { return a.Centre < b.Centre; })
        ->Centre;
}

int StrumPicture::StringAt(double y) const
{
    const auto bands = Bands();
    int nearest = 1;
    // The nearest band by centre; on a tie, the lower string number is kept.
    for (int s = 2; s <= Neck::Strings; ++s) {
        if (std::abs(y - bands[size_t(s - 1)].Centre) <
            std::abs(y - bands[size_t(nearest - 1)].Centre))
            nearest = s;
    }
    return nearest;
}

double StrumPicture::DotRadius(int volume) const
{
    const auto bands = Bands();
    // Starts at the widget's height, so the smallest gap between neighbouring bands is at most
    // that.
    double gap = height();
    for (int s = 2; s <= Neck::Strings; ++s)
        gap = std::min(gap, std::abs(bands[size_t(s - 1)].Centre - bands[size_t(s - 2)].Centre));
    // The loudest dot nearly fills the gap between two bands; a silent one is
    // still there to be grabbed.
    const double largest = std::clamp(gap * 0.45, 3.0, 9.0);
    const double smallest = std::max(2.0, largest * 0.4);
    // Linear in volume. A 44-pixel gap gives a largest radius of clamp(19.8, 3, 9) = 9 and a
    // smallest of 3.6, so half the loudest volume gives 6.3.
    return smallest + (largest - smallest) * std::clamp(volume, 0, StrumEditorModel::LoudestPick) /
                          StrumEditorModel::LoudestPick;
}

QPointF StrumPicture::DotCentre(int index) const
{
    const EditorEntry& e = m_model.Entry(index);
    // A dot that has moved follows the pointer rather than its model position.
    if (m_drag.Index == index && m_drag.Moved)
        return m_drag.At;
    return {X(e.Position), BandY(e.String)};
}

bool StrumPicture::OnBar(int index, QPointF point) const
{
    const double x =
        m_drag.Index == index && m_drag.Moved ? m_drag.At.x() : X(m_model.Entry(index).Position);
    const double reach = DotRadius(StrumEditorModel::LoudestPick);
    // The grab zone is 4 pixels either side of the bar, running from the top band to the bottom
    // band, each extended by the loudest dot's radius.
    return std::abs(point.x() - x) <= BarGrip && point.y() >= BandsTop() - reach &&
           point.y() <= BandsBottom() + reach;
}

int StrumPicture::ItemAt(QPointF point) const
{
    // Dots are drawn after bars and later dots over earlier ones: the one on top wins.
    for (int i = m_model.Size() - 1; i >= 0; --i) {
        const EditorEntry& e = m_model.Entry(i);
        if (e.IsDeleted() || !e.IsPick())
            continue;
        const QPointF d = point - DotCentre(i);
        // The grab radius is at least 5 pixels, so even a silent dot can be grabbed.
        const double reach = std::max(DotRadius(e.Volume), 4.0) + 1;
        if (d.x() * d.x() + d.y() * d.y() <= reach * reach)
            return i;
    }
    // Bars are tested only after every dot misses, so a dot lying on a bar wins.
    for (int i = m_model.Size() - 1; i >= 0; --i) {
        const EditorEntry& e = m_model.Entry(i);
        if (!e.IsDeleted() && e.IsInterval() && OnBar(i, point))
            return i;
    }
    return -1;
}

bool StrumPicture::IsLit(int index) const
{
    return std::find(m_lit.begin(), m_lit.end(), index) != m_lit.end();
}

void StrumPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    if (m_editing)
        PaintGuides(painter);
    PaintAxis(painter);

    for (const Band& band : Bands()) {
        painter.fillRect(QRectF(0, band.Centre - band.Thickness / 2, width(), band.Thickness),
                         BandColour);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    int number = 0;
    for (int i = 0; i < m_model.Size(); ++i) {
        const EditorEntry& e = m_model.Entry(i);
        if (!e.IsDeleted() && e.IsInterval())
            PaintBar(painter, i, ++number);
    }
    for (int i = 0; i < m_model.Size(); ++i) {
        const EditorEntry& e = m_model.Entry(i);
        // The dragged dot is skipped here and drawn last.
        if (!e.IsDeleted() && e.IsPick() && i != m_drag.Index)
            PaintDot(painter, i);
    }
    // The dot being dragged stays on top of the others.
    if (m_drag.Index >= 0 && m_model.Entry(m_drag.Index).IsPick())
        PaintDot(painter, m_drag.Index);

    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(TitleColour);
    painter.drawText(QRectF(6, 2, width() - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

void StrumPicture::PaintGuides(QPainter& painter) const
{
    // Two lines per division, from one end of the window to the other: a division of 16 draws 33
    // lines at k*WindowUnits/32, with integer division.
    const int lines = 2 * m_guideDivision;
    const double reach = DotRadius(StrumEditorModel::LoudestPick) + 2;
    painter.setPen(QPen(GuideColour, 1));
    for (int k = 0; k <= lines; ++k) {
        // Rounding plus 0.5 puts each 1-pixel line on a pixel centre, so it stays sharp.
        const double x = std::round(X(k * StrumEditorModel::WindowUnits / lines)) + 0.5;
        painter.drawLine(QPointF(x, BandsTop() - reach), QPointF(x, BandsBottom() + reach));
    }
}

void StrumPicture::PaintAxis(QPainter& painter) const
{
    const double reach = DotRadius(StrumEditorModel::LoudestPick);
    // The axis sits 16 pixels above the reach of the top dot, but no higher than y = 34, below the
    // title.
    const double line = std::max(34.0, BandsTop() - reach - 16);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(QPointF(X(0), line + 0.5),
                     QPointF(X(StrumEditorModel::WindowUnits), line + 0.5));
    // Whole beats in the window. Each beat gets a tick, and every tick but the last gets its
    // one-based number to its right.
    const int beats = StrumEditorModel::WindowUnits / BeatUnits;
    for (int beat = 0; beat <= beats; ++beat) {
        const double x = std::round(X(beat * BeatUnits)) + 0.5;
        painter.drawLine(QPointF(x, line - 3), QPointF(x, line + 3));
        if (beat < beats) {
            painter.drawText(QRectF(x + 2, line - 14, 20, 12), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::number(beat + 1));
        }
    }
}

void StrumPicture::PaintBar(QPainter& painter, int index, int number) const
{
    const EditorEntry& e = m_model.Entry(index);
    const bool dragged = m_drag.Index == index && m_drag.Moved;
    const double x = dragged ? m_drag.At.x() : X(e.Position);
    QColor colour = m_editing ? EditBarColour : PracticeBarColour;
    // Selected bars show cyan and hovered bars white; other bars take the grey of the current
    // mode.
    if (index == m_selected)
        colour = LitColour;
    else if (index == m_hovered)
        colour = HoverColour;
    // Spans from string 1's band to string 6's, whichever lies on top.
    const double top = std::min(BandY(1), BandY(Neck::Strings));
    const double bottom = std::max(BandY(1), BandY(Neck::Strings));
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top - 2), QPointF(x, bottom + 2));

    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    const double reach = DotRadius(StrumEditorModel::LoudestPick);
    // The number is centred above the top band, clear of the largest dot.
    painter.drawText(QRectF(x - 15, top - reach - 14, 30, 12), Qt::AlignCenter,
                     QString::number(number));
}

void StrumPicture::PaintDot(QPainter& painter, int index) const
{
    const EditorEntry& e = m_model.Entry(index);
    const double radius = DotRadius(e.Volume);
    const QPointF centre = DotCentre(index);
    const bool cyan = index == m_selected || IsLit(index);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cyan ? LitColour : PickColour);
    painter.drawEllipse(centre, radius, radius);
    // The hover ring is drawn only when editing.
    if (index == m_hovered && m_editing) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(HoverColour, 1.5));
        painter.drawEllipse(centre, radius + 2, radius + 2);
    }
}

void StrumPicture::mousePressEvent(QMouseEvent* event)
{
    if (!m_editing || event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    // With an add tool armed, a click reports its position and nearest string instead of grabbing
    // anything.
    if (m_armed) {
        emit Clicked(PositionAt(at.x()), StringAt(at.y()));
        return;
    }
    const int index = ItemAt(at);
    if (index < 0)
        return;
    // Records the grabbed entry and the press point; the drag is not marked moved until the
    // threshold is passed.
    m_drag = Drag{index, at, at, false};
    UpdatePointer();
    // Pressing alone selects the entry, even if it never moves.
    emit Pressed(index);
    update();
}

void StrumPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_editing)
        return;
    const QPointF at = event->position();
    if (m_drag.Index >= 0 && (event->buttons() & Qt::LeftButton)) {
        m_drag.At = at;
        if (!m_drag.Moved && (at - m_drag.Start).manhattanLength() >= DragThreshold)
            m_drag.Moved = true;
        // Only bars report their position live; dots just follow the pointer.
        if (m_drag.Moved && m_model.Entry(m_drag.Index).IsInterval())
            emit BarDragged(m_drag.Index, PositionAt(at.x()));
        update();
        return;
    }
    SetHovered(ItemAt(at));
}

void StrumPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag.Index < 0 || event->button() != Qt::LeftButton)
        return;
    // Copied and cleared before emitting, so the editor's handlers and the repaint see no drag in
    // progress.
    const Drag drag = m_drag;
    m_drag = Drag{};
    const QPointF at = event->position();
    // The release point is checked too, so a quick drag with no move events still counts as a
    // move.
    const bool moved = drag.Moved || (at - drag.Start).manhattanLength() >= DragThreshold;
    if (moved) {
        // Bars drop with string 0; only picks take the string under the pointer.
        const int string = m_model.Entry(drag.Index).IsPick() ? StringAt(at.y()) : 0;
        emit Dropped(drag.Index, PositionAt(at.x()), string);
    }
    SetHovered(ItemAt(at));
    UpdatePointer();
    update();
}

void StrumPicture::keyPressEvent(QKeyEvent* event)
{
    if (m_editing && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // Emitted whether or not anything is selected; the editor's Nudge ignores it then. Other
        // keys go on to QWidget.
        emit NudgeKey(event->key() == Qt::Key_Right ? 1 : -1);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StrumPicture::leaveEvent(QEvent* event)
{
    // While dragging, the hover is kept.
    if (m_drag.Index < 0)
        SetHovered(-1);
    QWidget::leaveEvent(event);
}

void StrumPicture::SetHovered(int index)
{
    // Hovering the same entry again emits nothing.
    if (index == m_hovered)
        return;
    m_hovered = index;
    const EditorEntry& e = m_model.Entry(index);
    // Only bars carry the tooltip.
    setToolTip(index >= 0 && e.IsInterval() ? m_barTip : QString());
    UpdatePointer();
    update();
    emit Hovered(index);
}

void StrumPicture::UpdatePointer()
{
    // Order of priority: a drag in progress, then an armed tool, then a hovered item while
    // editing, then the plain arrow.
    if (m_drag.Index >= 0)
        setCursor(Qt::ClosedHandCursor);
    else if (m_armed)
        setCursor(m_armedCursor);
    else if (m_editing && m_hovered >= 0)
        setCursor(m_model.Entry(m_hovered).IsPick() ? Qt::OpenHandCursor : Qt::SizeHorCursor);
    else
        setCursor(Qt::ArrowCursor);
}

} // namespace fingrove
