/*
 * Moves the capo one step per arrow click on the Fretboard, then reports the move through a
 * one-shot timer. When the timer fires, it sets the command code and emits CapoChanged.
 */
#include "guitar/ui/CapoSpinner.h"

#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/ArrowSpin.h"
#include "run/RunContext.h"
#include "theory/ChordObject.h"

namespace fingrove {

CapoSpinner::CapoSpinner(RunContext& context, Fretboard& board, QObject* parent)
    : QObject(parent), m_context(context), m_board(board)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_context.Run.CommandCode = Command::MoveCapo;
        emit CapoChanged();
    });
}

void CapoSpinner::Spin(bool up)
{
    // CapoAfterArrow gets the current fret, the direction, the board's orientation and the stored
    // chord count, and its result is narrowed to int16_t.
    m_board.CapoFretPosition = int16_t(GuitarTuning::CapoAfterArrow(
        m_board.CapoFretPosition, up, m_board.Orientation(), m_context.Chord().Count()));
    // Calling start() on a running single-shot timer restarts it, so clicks that come within the 1
    // ms interval produce one CapoChanged.
    m_timer.start();
}

void CapoSpinner::Attach(QSpinBox* spin)
{
    AttachArrows(spin, this, [this](bool up) { Spin(up); });
}

} // namespace fingrove
