#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace fingrove {

class DemoArrow;

// The demonstration's hold on the mouse pointer. It keeps the pointer inside
// a 5 x 5 pixel square and moves it there; the user's own mouse and keys rest
// meanwhile, except Escape, which ends the hold at once.
//
// Where the platform lets a program place the pointer (X11, Windows), the real
// pointer moves and is put back into its square whenever the user's mouse
// carries it out. Where it does not (Wayland, the offscreen platform), an arrow
// drawn over `window` stands in for it and the user's pointer stays free.
class DemoPointer : public QObject {
    Q_OBJECT
public:
    explicit DemoPointer(QWidget& window);
    ~DemoPointer() override;
    DemoPointer(const DemoPointer&) = delete;
    DemoPointer& operator=(const DemoPointer&) = delete;

    // Whether the real pointer can be placed on this platform.
    static bool PlatformMovesPointer();
    bool Drawn() const { return m_drawn; }

    // Confines the pointer to the 5 x 5 square whose top-left corner is
    // `point` (screen pixels) and moves it there.
    void ConfineTo(QPoint point);
    // The pointer's place on the screen.
    QPoint Position() const;
    // The square the pointer is held in; empty once it is free.
    QRect Square() const { return m_square; }
    bool Holding() const { return !m_square.isEmpty(); }
    // Lets the pointer go: the whole screen is the user's again.
    void Free();

    // While the pointer is held, events the demonstration itself delivers
    // (its clicks) pass; the user's clicks and keys do not.
    void Deliver(QObject* receiver, QEvent* event);

    // Called when the user presses Escape while the pointer is held.
    std::function<void()> EscapePressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepInSquare();

    QWidget& m_window;
    const bool m_drawn;
    QRect m_square;
    QPoint m_drawnAt;
    QPointer<DemoArrow> m_arrow;
    QTimer m_keeper;
    bool m_delivering = false;
};

} // namespace fingrove
