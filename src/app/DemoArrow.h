#pragma once

#include <QWidget>

namespace fingrove {

// The arrow a demonstration draws where it cannot move the real pointer: a
// small window-free overlay on the main window that lets every click through.
class DemoArrow : public QWidget {
    Q_OBJECT
public:
    explicit DemoArrow(QWidget* window);

    // Puts the arrow's tip at `tip` (pixels of the window it is drawn on).
    void PointAt(QPoint tip);
    QPoint Tip() const { return pos(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fingrove
