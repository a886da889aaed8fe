#pragma once

#include <QWidget>

namespace fingrove {

// The about window, also shown as the splash screen while the program starts.
class AboutForm : public QWidget {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);

    // Shows it above every window without taking the focus (start-up).
    void ShowAsSplash();

    static QString CopyrightLine();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace fingrove
