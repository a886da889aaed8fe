/*
 * Builds the "Printing Status" box: a label over a centred Cancel button, kept above other windows
 * with only a title bar. Pressing Cancel sets the flag that Cancelled() reports and hides the box;
 * nothing clears the flag again, so each print needs a new box.
 */
#include "app/PrintMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fingrove {

PrintMessage::PrintMessage(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PrintMessage"));
    setWindowTitle(QStringLiteral("Printing Status"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Printing....."), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        hide();
    });
}

} // namespace fingrove
