#pragma once

#include <QDialog>

class QLabel;
class QGroupBox;
class QRadioButton;
class QSlider;

namespace fingrove {

class GuitarGraphics;
class RunContext;

// The guitar picture window: which guitar, its size, right- or left-handed and
// lap or mirror view. OK redraws the guitar when anything changed.
class Backdrop : public QDialog {
    Q_OBJECT
public:
    Backdrop(RunContext& context, GuitarGraphics& graphics, QWidget* parent = nullptr);

    // Applies the choices; true when the guitar was drawn again.
    bool Ok();
    // Lets the user choose another guitar file.
    void SelectGuitar();

    QString ChosenGuitar() const { return m_guitarFile; }

private:
    // The right- or left-handed and the lap or mirror choices, each in its frame.
    void BuildHandAndViewFrames();
    void ShowPreview();

    RunContext& m_context;
    GuitarGraphics& m_graphics;
    QString m_guitarFile;
    QGroupBox* m_handFrame;
    QGroupBox* m_viewFrame;
    QRadioButton* m_right;
    QRadioButton* m_left;
    QRadioButton* m_lap;
    QRadioButton* m_mirror;
    QSlider* m_size;
    QLabel* m_preview;
};

} // namespace fingrove
