#pragma once

#include <QHash>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QSlider;
class QTableWidget;

namespace fingrove {

class MCIClass;
class UiTextTable;
class WindowLayout;

// The random accompaniment's page of the MIDI setup window: the balance
// between it and the guitar, chord or scale notes, the four rhythms with their
// weights on the grid, the slots of a bar and the octave. Every change goes to
// the sound engine at once; Restore puts back what the panel found.
class AccompanimentPanel : public QWidget {
    Q_OBJECT
public:
    // The panel's controls go into `layout`; what each explains itself with
    // while the mouse is over it into `hints`.
    AccompanimentPanel(MCIClass& mci, const UiTextTable& texts, WindowLayout& layout,
                       QHash<const QWidget*, int>& hints);

    // The accompaniment's rhythms, scale chance and octave as the panel found them.
    void Restore();

    // Widest the balance slider goes; its middle has both voices at full volume.
    static constexpr int BalanceMaximum = 254;

private:
    QWidget* Place(QWidget* control, QRect design);
    // A slider between its two end labels, on the row at `y`.
    void AddSliderRow(const QString& left, QSlider* slider, const QString& right, int y);
    // The balance and the chance of scale notes.
    void AddSliders();
    // The four rhythms: each one's weight beside its row of the grid.
    void AddRhythms();
    // The captions and arrows of the slots in an entry and of the octave.
    void AddSlotAndOctaveArrows();
    void BalanceMoved(int value);
    void SlotArrow(bool up);
    void OctaveArrow(bool up);
    void GridClicked(int row, int column);
    void DrawGrid();
    void ShowOctave();

    MCIClass& m_mci;
    const UiTextTable& m_texts;
    WindowLayout& m_layout;
    QHash<const QWidget*, int>& m_hints;

    QSlider* m_balance = nullptr;
    QSlider* m_scaleChance = nullptr;
    std::array<QSlider*, 4> m_probability{};
    QTableWidget* m_grid = nullptr;
    QLabel* m_slotsLabel = nullptr;
    QLabel* m_octaveLabel = nullptr;

    // The accompaniment as the panel found it.
    int16_t m_numberNotes;
    int16_t m_octave;
    float m_scaleChanceFound;
    std::array<int32_t, 4> m_masks;
    std::array<int32_t, 4> m_weights;
};

} // namespace fingrove
