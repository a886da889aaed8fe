#include "guitar/ui/CapoSpinner.h"

#include "program/RunContext.h"
#include "guitar/ui/ArrowSpin.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"


namespace fingrove {

namespace {

constexpr int CapoCommand = 111;

} // namespace

CapoSpinner::CapoSpinner(RunContext& context, Fretboard& board, QObject* parent)
    : QObject(parent), m_context(context), m_board(board) {
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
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
    AttachArrows(spin, this, [this](bool up) { Spin(up); });
}

} // namespace fingrove
