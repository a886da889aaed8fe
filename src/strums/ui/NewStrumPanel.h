#pragma once

#include <QFrame>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace fingrove {

class RunContext;

// The strum editor's panel for starting afresh: a time signature, how many of
// its bars, the picks per bar and the guide lines. Its OK hands the choices out
// as Build; the editor makes the strum.
class NewStrumPanel : public QFrame {
    Q_OBJECT
public:
    NewStrumPanel(const RunContext& context, QWidget* parent = nullptr);

    // Back to the choices the panel starts with: 4/4, one bar, 12 picks, 1/16 guides.
    void Reset();
    int GuideDivision() const;

signals:
    void Build(int barLength, int bars, int picksPerBar);
    void GuideChanged(int division);

private:
    void FillBars();
    void CaptionGuides();

    const RunContext& m_context;
    QGroupBox* m_frame = nullptr;
    QComboBox* m_signatures = nullptr;
    QComboBox* m_bars = nullptr;
    QComboBox* m_picks = nullptr;
    QComboBox* m_guides = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace fingrove
