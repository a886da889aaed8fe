#include "app/DemoPointer.h"

#include "app/DemoArrow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace fingrove {

namespace {

// The pointer's square is 5 x 5 pixels.
constexpr int SquareSide = 5;
// How often the real pointer is looked at while held: the user's mouse may
// carry it out between two of our windows' events.
constexpr int KeeperInterval = 15;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

} // namespace

DemoPointer::DemoPointer(QWidget& window) : m_window(window), m_drawn(!PlatformMovesPointer())
{
    m_keeper.setInterval(KeeperInterval);
    connect(&m_keeper, &QTimer::timeout, this, &DemoPointer::KeepInSquare);
}

DemoPointer::~DemoPointer()
{
    // The arrow stays with the window, hidden, for the next demonstration.
    Free();
}

bool DemoPointer::PlatformMovesPointer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

void DemoPointer::ConfineTo(QPoint point)
{
    const bool wasHolding = Holding();
    m_square = QRect(point, QSize(SquareSide, SquareSide));
    if (!wasHolding)
        QCoreApplication::instance()->installEventFilter(this);
    if (m_drawn) {
        m_drawnAt = point;
        if (!m_arrow)
            m_arrow = m_window.findChild<DemoArrow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!m_arrow)
            m_arrow = new DemoArrow(&m_window);
        m_arrow->PointAt(m_window.mapFromGlobal(point));
        m_arrow->update();
    } else {
        QCursor::setPos(point);
        if (!m_keeper.isActive())
            m_keeper.start();
    }
}

QPoint DemoPointer::Position() const
{
    return m_drawn ? m_drawnAt : QCursor::pos();
}

void DemoPointer::Free()
{
    if (!Holding())
        return;
    m_square = QRect();
    m_keeper.stop();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (m_arrow)
        m_arrow->hide();
}

void DemoPointer::Deliver(QObject* receiver, QEvent* event)
{
    const bool was = m_delivering;
    m_delivering = true;
    QCoreApplication::sendEvent(receiver, event);
    m_delivering = was;
}

void DemoPointer::KeepInSquare()
{
    if (m_drawn || !Holding())
        return;
    const QPoint at = QCursor::pos();
    if (m_square.contains(at))
        return;
    QCursor::setPos(std::clamp(at.x(), m_square.left(), m_square.right()),
                    std::clamp(at.y(), m_square.top(), m_square.bottom()));
}

bool DemoPointer::eventFilter(QObject* watched, QEvent* event)
{
    if (!Holding() || m_delivering)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        KeepInSquare();
        return QObject::eventFilter(watched, event);
    }
    if (!IsUserInput(type))
        return QObject::eventFilter(watched, event);
    // Accepted, the override keeps shortcuts from firing: the key goes on as
    // a key press, which is turned away below.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Free();
        // The call may end the demonstration that owns this pointer.
        if (auto escape = EscapePressed)
            escape();
    }
    // The user's clicks and keys rest while the demonstration holds the pointer.
    return true;
}

} // namespace fingrove
