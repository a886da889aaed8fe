#pragma once

#include <QAbstractButton>

namespace fingrove {

// Draws a note name as the program's root-button picture: natural notes on an
// ivory key, the five black keys on ebony, sharps and flats as real signs.
void PaintNotePicture(QPainter& painter, const QRectF& area, const QString& noteName, bool pressed,
                      bool highlighted);

// One of the twelve root buttons: a toggle showing its note-name picture.
class RootButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit RootButton(QWidget* parent = nullptr);

    void SetHighlighted(bool on);
    bool Highlighted() const { return m_highlighted; }

signals:
    void Hovered();
    void RightPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_highlighted = false;
};

} // namespace fingrove
