#pragma once

#include <QObject>
#include <functional>

class QMouseEvent;

namespace fingrove {

class MainWindow;
class RunContext;

// The six string buttons of the strum panel: a press sounds the string and
// shows its mark, keys 1 to 6 on the Strum button work them (the low E string
// first), and with the right button held over the panel the plectrum picks the
// strings it passes.
class StringButtonEvents : public QObject {
    Q_OBJECT
public:
    StringButtonEvents(RunContext& context, MainWindow& window);

    // String button `index` (0..5) pressed or released.
    void StringPressed(int index);
    void StringReleased(int index);

    // While the tuner runs a string button chooses the string it sounds.
    std::function<void(int index)> TuneString;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The string button under a global mouse position, or -1.
    int StringButtonAt(const QPoint& globalPos) const;
    // The index of the string button `watched`, or -1 for another control.
    int StringButtonIndex(const QObject* watched) const;
    bool StringKeyPressed(QObject* watched, int key);
    bool StringKeyReleased(QObject* watched, int key);
    // Over a string button the keys are offered.
    void PointerEntered(QObject* watched);
    // The right button on the strum panel takes up the plectrum, and letting
    // it go puts the plectrum down.
    bool MousePressed(QObject* watched, const QMouseEvent* mouse);
    bool MouseReleased(QObject* watched, const QMouseEvent* mouse);
    void PlectrumMoved(QObject* watched, const QPoint& globalPos);

    RunContext& m_context;
    MainWindow& m_window;
    // The plectrum: dragging with the right button held picks the strings passed.
    bool m_plectrum = false;
    int m_plectrumString = -1;
};

} // namespace fingrove
