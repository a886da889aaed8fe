#pragma once

#include <QDialog>

namespace fingrove {

// "Printing Status": shown while a page is printed, above every window, with
// a Cancel button that abandons the print job.
class PrintMessage : public QDialog {
    Q_OBJECT
public:
    explicit PrintMessage(QWidget* parent = nullptr);

    bool Cancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

} // namespace fingrove
