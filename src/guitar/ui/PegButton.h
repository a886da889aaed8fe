#pragma once

#include <QWidget>

namespace fingrove {

// A small spin button on a tuning peg: an up arrow over a down arrow. Acts when
// the mouse goes down on either half.
class PegButton : public QWidget {
    Q_OBJECT
public:
    explicit PegButton(QWidget* parent = nullptr);

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Half { None, Upper, Lower };
    Half HalfAt(const QPointF& point) const;

    Half m_hover = Half::None;
    Half m_pressed = Half::None;
};

} // namespace fingrove
