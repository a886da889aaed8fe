/*
 * Turns the six string buttons into pickable strings. Pressing one sounds that string's note of
 * the current chord and shows its mark, or hands the string to the tuner while it runs; releasing
 * hides the mark. One event filter on the string buttons, the strum button, the strum panel and
 * the string mark box adds two more ways to pick. Keys 1 to 6 pick while the strum button has the
 * focus. A right-button "plectrum" drag grabs the mouse, and each move onto another button
 * releases the last string and presses the new one. m_plectrum and m_plectrumString carry that
 * drag's state from press through moves to release.
 */
#include "app/StringButtonEvents.h"

#include "app/MainWindow.h"
#include "guitar/Fretboard.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace fingrove {

namespace {

// The plectrum drawn as the pointer while picking strings with it.
QCursor PlectrumCursor()
{
    // A 28 x 32 transparent picture holding a plectrum shape whose tip is drawn at (14, 31).
    QPixmap picture(28, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.moveTo(14, 31);
    shape.cubicTo(4, 20, 0, 10, 3, 5);
    shape.cubicTo(7, 0, 21, 0, 25, 5);
    shape.cubicTo(28, 10, 24, 20, 14, 31);
    QLinearGradient shell(0, 0, 28, 32);
    shell.setColorAt(0, QColor(230, 120, 40));
    shell.setColorAt(1, QColor(150, 60, 20));
    p.fillPath(shape, shell);
    p.setPen(QPen(QColor(70, 30, 10), 1.2));
    p.drawPath(shape);
    // The hotspot (14, 30) sits at the plectrum's tip, so the pick point is where the tip is
    // drawn.
    return QCursor(picture, 14, 30);
}

} // namespace

StringButtonEvents::StringButtonEvents(RunContext& context, MainWindow& window)
    : QObject(&window), m_context(context), m_window(window)
{
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = m_window.StringButton(i);
        // Strings are counted from the other end: button 0 is named string 6 and button 5 string
        // 1.
        button->setToolTip(m_context.UiText(TextId::PlayStringTip) + QString::number(6 - i) +
                           QStringLiteral(". "));
        connect(button, &QPushButton::pressed, this, [this, i] { StringPressed(i); });
        connect(button, &QPushButton::released, this, [this, i] { StringReleased(i); });
        button->installEventFilter(this);
    }
    m_window.StrumButton()->installEventFilter(this);
    m_window.StrumPanel()->installEventFilter(this);
    m_window.StringMarkBox()->installEventFilter(this);
}

void StringButtonEvents::StringPressed(int index)
{
    // The guitar remembers the string as the one whose peg was used last.
    m_context.Board().PegNumber = static_cast<int16_t>(index + 1);
    // Only with the tuner active and a TuneString handler set does the string go to the tuner;
    // with no handler the mark and note follow as usual.
    if (m_context.Tuning.TunerActive && TuneString) {
        TuneString(index);
        return;
    }
    m_window.StringMark(index + 1)->show();
    MCIClass& mci = m_context.MCI();
    // The note plays only when MIDI reports no error, but the mark is shown either way.
    if (mci.MIDIError.isEmpty())
        mci.PlayNote(m_context.Chord().Note(index + 1), -1);
}

void StringButtonEvents::StringReleased(int index)
{
    // The tuner keeps sounding the string chosen.
    if (m_context.Tuning.TunerActive)
        return;
    m_window.StringMark(index + 1)->hide();
}

int StringButtonEvents::StringButtonAt(const QPoint& globalPos) const
{
    for (int i = 0; i < 6; ++i) {
        QWidget* button = m_window.StringButton(i);
        // Hidden buttons are skipped, and the first visible button under the point wins; -1 means
        // none.
        if (button->isVisible() && button->rect().contains(button->mapFromGlobal(globalPos)))
            return i;
    }
    return -1;
}

int StringButtonEvents::StringButtonIndex(const QObject* watched) const
{
    for (int i = 0; i < 6; ++i) {
        if (watched == m_window.StringButton(i))
            return i;
    }
    return -1;
}

bool StringButtonEvents::StringKeyPressed(QObject* watched, int key)
{
    // Keys count only while the strum button has the focus. Key 1 maps to index 0. The key is
    // consumed even when that button is disabled.
    if (watched != m_window.StrumButton() || key < Qt::Key_1 || key > Qt::Key_6)
        return false;
    QPushButton* button = m_window.StringButton(key - Qt::Key_1);
    if (button->isEnabled()) {
        // Releasing first lets a key that is still held sound its string again.
        button->setDown(false);
        StringReleased(key - Qt::Key_1);
        button->setDown(true);
        StringPressed(key - Qt::Key_1);
    }
    return true;
}

bool StringButtonEvents::StringKeyReleased(QObject* watched, int key)
{
    if (watched != m_window.StrumButton() || key < Qt::Key_1 || key > Qt::Key_6)
        return false;
    m_window.StringButton(key - Qt::Key_1)->setDown(false);
    StringReleased(key - Qt::Key_1);
    return true;
}

void StringButtonEvents::PointerEntered(QObject* watched)
{
    // The strum button gets the focus only when the pointer enters a string button, and
    // StringKeyPressed needs that focus for keys 1 to 6.
    if (StringButtonIndex(watched) < 0)
        return;
    QPushButton* strum = m_window.StrumButton();
    if (strum->isEnabled())
        strum->setFocus();
    m_window.ShowTutorialText(QStringLiteral("Keyboard keys 1 to 6 will pick the strings. ") +
                              m_context.UiText(TextId::PlectrumHint));
}

bool StringButtonEvents::MousePressed(QObject* watched, const QMouseEvent* mouse)
{
    // Only a right-button press on the panel, the mark box or a string button starts the plectrum.
    if (mouse->button() != Qt::RightButton ||
        (watched != m_window.StrumPanel() && watched != m_window.StringMarkBox() &&
         StringButtonIndex(watched) < 0))
        return false;
    m_plectrum = true;
    // With no current string, the first string under the pointer is picked.
    m_plectrumString = -1;
    // The grab sends every later move and the release to this widget, with global positions, so
    // one widget sees the whole drag.
    static_cast<QWidget*>(watched)->grabMouse(PlectrumCursor());
    return true;
}

bool StringButtonEvents::MouseReleased(QObject* watched, const QMouseEvent* mouse)
{
    if (!m_plectrum || mouse->button() != Qt::RightButton)
        return false;
    m_plectrum = false;
    static_cast<QWidget*>(watched)->releaseMouse();
    if (m_plectrumString >= 0) {
        m_window.StringButton(m_plectrumString)->setDown(false);
        StringReleased(m_plectrumString);
    }
    m_plectrumString = -1;
    return true;
}

void StringButtonEvents::PlectrumMoved(QObject* watched, const QPoint& globalPos)
{
    const int string = StringButtonAt(globalPos);
    // Only when the grab belongs to the panel or the mark box does leaving the buttons clear the
    // current string. A drag started on a string button keeps its last string down until another
    // string or the release.
    if (string < 0) {
        // Off the buttons over the panel: coming back to a string picks it again.
        if (watched == m_window.StrumPanel() || watched == m_window.StringMarkBox())
            m_plectrumString = -1;
    } else if (string != m_plectrumString) {
        QPushButton* button = m_window.StringButton(string);
        if (m_plectrumString >= 0) {
            m_window.StringButton(m_plectrumString)->setDown(false);
            StringReleased(m_plectrumString);
        }
        // A disabled button becomes the current string without being pressed or sounded.
        if (button->isEnabled()) {
            button->setDown(true);
            StringPressed(string);
        }
        m_plectrumString = string;
    }
}

bool StringButtonEvents::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    switch (event->type()) {
    case QEvent::KeyPress:
        handled = StringKeyPressed(watched, static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::KeyRelease:
        handled = StringKeyReleased(watched, static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::Enter: PointerEntered(watched); break;
    case QEvent::MouseMove:
        if (m_plectrum) {
            PlectrumMoved(watched, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            handled = true;
        }
        break;
    case QEvent::MouseButtonPress:
        handled = MousePressed(watched, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        handled = MouseReleased(watched, static_cast<QMouseEvent*>(event));
        break;
    default: break;
    }
    // Anything not handled here goes on to the base filter.
    return handled || QObject::eventFilter(watched, event);
}

} // namespace fingrove
