/*
 * Paints note buttons as small piano keys and makes a checkable, unfocusable button that uses that
 * picture. Any name longer than one character is drawn as a black key. The face turns gold while
 * pressed, and a blue edge marks a highlight only when the key is not pressed. The button also
 * reports mouse entry and right presses through signals of its own.
 */
#include "app/RootButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace fingrove {

namespace {

// "Bb" -> "B♭", "C#" -> "C♯".
QString Spelled(const QString& name)
{
    // Only two-character names whose second character is b or # change; any other name passes
    // through as written.
    QString text = name;
    if (text.size() == 2 && text[1] == u'b')
        text[1] = QChar(0x266D);
    else if (text.size() == 2 && text[1] == u'#')
        text[1] = QChar(0x266F);
    return text;
}

} // namespace

void PaintNotePicture(QPainter& p, const QRectF& area, const QString& noteName, bool pressed,
                      bool highlighted)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // blackKey depends only on length, so "C#" and "Bb" count while "C" does not.
    const bool blackKey = noteName.size() > 1;
    const QRectF key = area.adjusted(1.5, 1.5, -1.5, -1.5);
    // Corners round at 16% of the key width: a 50-pixel-wide key gets 8-pixel corners.
    const double radius = key.width() * 0.16;
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    if (pressed) {
        face.setColorAt(0, QColor(255, 231, 120));
        face.setColorAt(1, QColor(232, 176, 32));
    } else if (blackKey) {
        face.setColorAt(0, QColor(70, 70, 78));
        face.setColorAt(1, QColor(20, 20, 24));
    } else {
        face.setColorAt(0, QColor(255, 253, 244));
        face.setColorAt(1, QColor(222, 214, 192));
    }
    QPainterPath shape;
    shape.addRoundedRect(key, radius, radius);
    p.fillPath(shape, face);
    QColor edge = pressed ? QColor(138, 96, 0) : blackKey ? QColor(0, 0, 0) : QColor(120, 112, 90);
    double edgeWidth = pressed ? 2.0 : 1.0;
    if (highlighted && !pressed) {
        edge = QColor(90, 160, 255);
        edgeWidth = 2.0;
    }
    p.setPen(QPen(edge, edgeWidth));
    p.drawPath(shape);

    QFont font = p.font();
    font.setBold(true);
    // Text is 46% of the key height and at least 6 pixels: a 40-pixel-high key gives 18.
    font.setPixelSize(std::max(6, int(key.height() * 0.46)));
    p.setFont(font);
    p.setPen(pressed ? QColor(40, 28, 0) : blackKey ? QColor(245, 245, 245) : QColor(30, 30, 30));
    p.drawText(key, Qt::AlignCenter, Spelled(noteName));
    p.restore();
}

RootButton::RootButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void RootButton::SetHighlighted(bool on)
{
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

void RootButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.45);
    // isDown() covers a press in progress, so the key turns gold before the toggle lands.
    PaintNotePicture(p, rect(), text(), isChecked() || isDown(), m_highlighted);
}

void RootButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit Hovered();
}

void RootButton::mousePressEvent(QMouseEvent* event)
{
    // A right press is not passed to the base class, so it never presses or toggles the button.
    if (event->button() == Qt::RightButton) {
        emit RightPressed();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

} // namespace fingrove
