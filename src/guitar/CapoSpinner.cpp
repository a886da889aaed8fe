/*
 * Turns clicks on a spin box's arrows into capo moves on the fretboard. Each move is reported
 * through a one-millisecond single-shot timer, which sets the run context's command code and emits
 * CapoChanged.
 */
#include "guitar/CapoSpinner.h"

#include "app/RunContext.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace fingrove {

namespace {

constexpr int CapoCommand = 111;

} // namespace

CapoSpinner::CapoSpinner(RunContext& context, Fretboard& board, QObject* parent)
    : QObject(parent), m_context(context), m_board(board) {
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    // start() restarts the pending timer, so clicks that come within the interval give one
    // CapoChanged after the last of them.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_context.CommandCode = CapoCommand;
        emit CapoChanged();
    });
}

void CapoSpinner::Spin(bool up) {
    m_board.CapoFretPosition = int16_t(GuitarTuning::CapoAfterArrow(
        m_board.CapoFretPosition, up, m_board.Orientation(), m_context.Chord().Count()));
    m_timer.start();
}

void CapoSpinner::Attach(QSpinBox* spin) {
    if (!spin)
        return;
    {
        const QSignalBlocker block(spin);
        // The box rests at 0 in the range -1..1, so each arrow click gives 1 or -1 and the handler
        // puts it back. Blocking signals keeps the reset from running the handler again.
        spin->setRange(-1, 1);
        spin->setValue(0);
    }
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setFocusPolicy(Qt::NoFocus);
    spin->setStyleSheet(
        QStringLiteral("QSpinBox { color: transparent; selection-color: transparent;"
                       " selection-background-color: transparent; }"));
    connect(spin, &QSpinBox::valueChanged, this, [this, spin](int value) {
        if (value == 0)
            return;
        {
            const QSignalBlocker block(spin);
            spin->setValue(0);
        }
        Spin(value > 0);
    });
}

} // namespace fingrove
