#pragma once

#include <QObject>
#include <QTimer>

class QSpinBox;

namespace fingrove {

class Fretboard;
class RunContext;

// The capo spin button of the tuner panel: an arrow moves the capo (reversed on
// a left-handed guitar, never while chords are stored), then a one-shot timer
// hands the change on as CommandCode 111.
class CapoSpinner : public QObject {
    Q_OBJECT
public:
    CapoSpinner(RunContext& context, Fretboard& board, QObject* parent = nullptr);

    // The up (true) or down arrow was clicked.
    void Spin(bool up);
    // Takes the arrows of a spin box; its number is not shown (the capo label
    // says where the capo is).
    void Attach(QSpinBox* spin);

signals:
    // The timer fired: CommandCode is 111; the tuning logic's Executive follows.
    void CapoChanged();

private:
    RunContext& m_context;
    Fretboard& m_board;
    QTimer m_timer;
};

} // namespace fingrove
