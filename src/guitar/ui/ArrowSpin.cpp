/*
 * Turns a spin box into a bare pair of arrows. Its value rests at 0, and each click moves it to
 * ±1, calls `arrow`, and resets it to 0.
 */
#include "guitar/ui/ArrowSpin.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace fingrove {

void AttachArrows(QSpinBox* spin, QObject* receiver, std::function<void(bool up)> arrow)
{
    if (!spin)
        return;
    {
        // The blocker keeps the setup from raising valueChanged.
        const QSignalBlocker block(spin);
        spin->setRange(-1, 1);
        spin->setValue(0);
    }
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Without focus and with transparent text, the spin box shows no number and takes no typed
    // input.
    spin->setFocusPolicy(Qt::NoFocus);
    spin->setStyleSheet(
        QStringLiteral("QSpinBox { color: transparent; selection-color: transparent;"
                       " selection-background-color: transparent; }"));
    QObject::connect(spin, &QSpinBox::valueChanged, receiver,
                     [spin, arrow = std::move(arrow)](int value) {
                         if (value == 0)
                             return;
                         {
                             // The reset is blocked so it raises no second call, and 0 lets the
                             // next click move the value away from 0 again.
                             const QSignalBlocker block(spin);
                             spin->setValue(0);
                         }
                         arrow(value > 0);
                     });
}

} // namespace fingrove
