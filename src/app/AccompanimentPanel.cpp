/*
 * Builds the accompaniment page of the MIDI setup from sliders, a rhythm grid, captions and arrow
 * spin boxes, each parented to the panel and sized through the shared WindowLayout in its design
 * units. The constructor copies the engine's Jazz values before any control exists, and every
 * control then writes straight into m_mci as it moves, so the panel holds no pending edits. Each
 * grid row is one bit mask, bit n being column n.
 */
#include "app/AccompanimentPanel.h"

#include "app/WindowLayout.h"
#include "guitar/ui/ArrowSpin.h"
#include "sound/MCIClass.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace fingrove {

namespace {

// Rows of the grid, weight sliders and rhythm masks; the four-entry Jazz arrays are indexed by
// this count.
constexpr int Masks = 4;
constexpr int HighestWeight = 10;

// Three columns, a slider between its two end labels.
constexpr int LeftLabelX = 0;
// Columns in design units: the left label spans 0 to 1200, the slider 1260 to 3600 and the right
// label 3660 to 4860, leaving 60 units on each side of the slider.
constexpr int SliderX = 1260;
constexpr int RightLabelX = 3660;
constexpr int EndLabelWidth = 1200;
constexpr int SliderWidth = 2340;
constexpr int RowHeight = 300;
constexpr int BalanceY = 0;
constexpr int ScaleChanceY = 420;
constexpr QRect ProbabilityLabelPlace{0, 840, 1200, 270};
constexpr QRect GridPlace{1260, 1140, 3600, 2520};
constexpr QRect SlotsLabelPlace{0, 3900, 1500, 330};
constexpr QRect SlotArrowsPlace{1560, 3900, 540, 330};
constexpr QRect OctaveLabelPlace{2640, 3900, 1260, 330};
constexpr QRect OctaveArrowsPlace{3960, 3900, 540, 330};

QSlider* Slider(int low, int high)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(low, high);
    return slider;
}

QLabel* EndLabel(const QString& text, Qt::Alignment side)
{
    auto* label = new QLabel(text);
    label->setAlignment(side | Qt::AlignVCenter);
    return label;
}

} // namespace

AccompanimentPanel::AccompanimentPanel(MCIClass& mci, const UiTextTable& texts,
                                       WindowLayout& layout, QHash<const QWidget*, int>& hints)
    : m_mci(mci), m_texts(texts), m_layout(layout), m_hints(hints),
      m_numberNotes(m_mci.Jazz.NumberNotes), m_octave(m_mci.Jazz.JazzOctave),
      m_scaleChanceFound(m_mci.Jazz.ScaleChance), m_masks(m_mci.Jazz.NoteMask),
      m_weights(m_mci.Jazz.NoteMaskProb)
{
    setObjectName(QStringLiteral("JazzPanel"));
    AddSliders();
    AddRhythms();
    AddSlotAndOctaveArrows();
    // DrawGrid and ShowOctave dereference m_grid, m_slotsLabel and m_octaveLabel, so they must run
    // after AddRhythms and AddSlotAndOctaveArrows create them.
    DrawGrid();
    ShowOctave();
}

void AccompanimentPanel::Restore()
{
    // Writes back the values copied in the constructor; the sliders, grid and labels are not
    // redrawn, and the balance volumes are not part of the copy.
    m_mci.Jazz.ScaleChance = m_scaleChanceFound;
    m_mci.Jazz.NumberNotes = m_numberNotes;
    m_mci.Jazz.NoteMask = m_masks;
    m_mci.Jazz.NoteMaskProb = m_weights;
    m_mci.SetMonteCarlo();
    m_mci.Jazz.JazzOctave = m_octave;
}

QWidget* AccompanimentPanel::Place(QWidget* control, QRect design)
{
    // Reparenting makes the panel own and delete the control; its design rectangle goes to the
    // layout.
    control->setParent(this);
    m_layout.Add(control, design);
    return control;
}

void AccompanimentPanel::AddSliderRow(const QString& left, QSlider* slider, const QString& right,
                                      int y)
{
    Place(EndLabel(left, Qt::AlignLeft), {LeftLabelX, y, EndLabelWidth, RowHeight});
    Place(slider, {SliderX, y, SliderWidth, RowHeight});
    Place(EndLabel(right, Qt::AlignRight), {RightLabelX, y, EndLabelWidth, RowHeight});
}

void AccompanimentPanel::AddSliders()
{
    // The balance: right of the middle the guitar gets softer, so the right end
    // is where the accompaniment is heard above it.
    m_balance = Slider(0, BalanceMaximum);
    m_balance->setObjectName(QStringLiteral("Balance"));
    m_hints.insert(m_balance, TextId::BalanceHint);
    // Below full guitar volume the slider sits right of the middle: GuitarVol 0.5 gives
    // lround(63.5) = 64 and a value of 254 - 64 = 190, which BalanceMoved maps back to 64 / 127.
    if (m_mci.Sound.GuitarVol < 1.0f) {
        m_balance->setValue(BalanceMaximum -
                            static_cast<int>(std::lround(m_mci.Sound.GuitarVol * 127)));
    } else {
        // At or above 1 the guitar is clamped to full, and the slider shows the accompaniment
        // volume at or left of the middle.
        m_mci.Sound.GuitarVol = 1.0f;
        m_balance->setValue(m_mci.Sound.JazzVol);
    }
    AddSliderRow(m_texts.UiText(TextId::GuitarSound), m_balance, m_texts.UiText(TextId::JazzSound),
                 BalanceY);
    // Connected after setValue, so placing the stored value does not call BalanceMoved and write
    // the volumes back.
    connect(m_balance, &QSlider::valueChanged, this, &AccompanimentPanel::BalanceMoved);

    m_scaleChance = Slider(0, 100);
    m_scaleChance->setObjectName(QStringLiteral("ScaleChance"));
    m_hints.insert(m_scaleChance, TextId::ArpeggioHint);
    m_scaleChance->setValue(static_cast<int>(std::lround(m_mci.Jazz.ScaleChance * 100)));
    AddSliderRow(m_texts.UiText(TextId::Arpeggio), m_scaleChance,
                 m_texts.UiText(TextId::AllScaleNotes), ScaleChanceY);
    connect(m_scaleChance, &QSlider::valueChanged, this,
            [this](int value) { m_mci.Jazz.ScaleChance = static_cast<float>(value) / 100.0f; });
}

void AccompanimentPanel::AddRhythms()
{
    // The four rhythms: each one's weight beside its row of the grid.
    Place(new QLabel(m_texts.UiText(TextId::Probability)), ProbabilityLabelPlace);
    // Each grid row is 2520 / 4 = 630 units high, and a 300-unit slider is offset (630 - 300) / 2
    // = 165 into it, so row 0's weight sits at 1305 and row 3's at 3195.
    const int rowHeight = GridPlace.height() / Masks;
    for (int i = 0; i < Masks; ++i) {
        QSlider* weight = Slider(0, HighestWeight);
        weight->setObjectName(QStringLiteral("Probability_%1").arg(i));
        m_hints.insert(weight, TextId::ProbabilityHint);
        weight->setValue(m_mci.Jazz.NoteMaskProb[static_cast<size_t>(i)]);
        connect(weight, &QSlider::valueChanged, this, [this, i](int value) {
            m_mci.Jazz.NoteMaskProb[static_cast<size_t>(i)] = value;
            m_mci.SetMonteCarlo();
        });
        m_probability[static_cast<size_t>(i)] = weight;
        Place(weight, {LeftLabelX, GridPlace.y() + i * rowHeight + (rowHeight - RowHeight) / 2,
                       EndLabelWidth, RowHeight});
    }
    // Eight columns only until DrawGrid sets the count to NumberNotes. Cells change only through
    // GridClicked, because editing and selection are off.
    m_grid = new QTableWidget(Masks, 8);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_hints.insert(m_grid, TextId::PickPatternsHint);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Place(m_grid, GridPlace);
    connect(m_grid, &QTableWidget::cellClicked, this, &AccompanimentPanel::GridClicked);
}

void AccompanimentPanel::AddSlotAndOctaveArrows()
{
    m_slotsLabel = new QLabel;
    m_slotsLabel->setObjectName(QStringLiteral("SlotsLabel"));
    m_hints.insert(m_slotsLabel, TextId::TimeSlotsHint);
    Place(m_slotsLabel, SlotsLabelPlace);
    auto* slotArrows = new QSpinBox;
    slotArrows->setObjectName(QStringLiteral("SlotArrows"));
    // The panel never reads the spin boxes' values; AttachArrows is given a handler that takes the
    // direction.
    AttachArrows(slotArrows, this, [this](bool up) { SlotArrow(up); });
    Place(slotArrows, SlotArrowsPlace);
    m_octaveLabel = new QLabel;
    m_octaveLabel->setObjectName(QStringLiteral("OctaveLabel"));
    m_hints.insert(m_octaveLabel, TextId::OctaveHint);
    Place(m_octaveLabel, OctaveLabelPlace);
    auto* octave = new QSpinBox;
    octave->setObjectName(QStringLiteral("OctaveArrows"));
    AttachArrows(octave, this, [this](bool up) { OctaveArrow(up); });
    Place(octave, OctaveArrowsPlace);
}

void AccompanimentPanel::BalanceMoved(int value)
{
    // Values 0 to 127 lower only the accompaniment, and 128 to 254 only the guitar. At 127 both
    // are full; at 200, GuitarVol is (254 - 200) / 127 ≈ 0.43 and JazzVol is 127.
    if (value < 128) {
        m_mci.Sound.GuitarVol = 1.0f;
        m_mci.Sound.JazzVol = static_cast<uint8_t>(value);
    } else {
        m_mci.Sound.GuitarVol = static_cast<float>(BalanceMaximum - value) / 127.0f;
        m_mci.Sound.JazzVol = 127;
    }
}

void AccompanimentPanel::SlotArrow(bool up)
{
    // Only 6 and 8 slots are handled. Each switch replaces all four masks with that size's preset
    // rhythms, and a press with nowhere to go returns without redrawing.
    if (up && m_mci.Jazz.NumberNotes == 6) {
        m_mci.Jazz.NumberNotes = 8;
        m_mci.Jazz.NoteMask = {17, 25, 85, 49};
    } else if (!up && m_mci.Jazz.NumberNotes == 8) {
        m_mci.Jazz.NumberNotes = 6;
        m_mci.Jazz.NoteMask = {1, 21, 13, 29};
    } else {
        return;
    }
    DrawGrid();
}

void AccompanimentPanel::OctaveArrow(bool up)
{
    // Moves by 12 semitones. Starting from a multiple of 12 this stays within -24 to 24: at 24 the
    // up arrow fails the 23 bound and beeps. The label is refreshed either way.
    if (up && m_mci.Jazz.JazzOctave <= 23)
        m_mci.Jazz.JazzOctave = static_cast<int16_t>(m_mci.Jazz.JazzOctave + 12);
    else if (!up && m_mci.Jazz.JazzOctave >= -23)
        m_mci.Jazz.JazzOctave = static_cast<int16_t>(m_mci.Jazz.JazzOctave - 12);
    else
        QApplication::beep();
    ShowOctave();
}

void AccompanimentPanel::ShowOctave()
{
    // Whole octaves by integer division, so -24 shows as -2.
    m_octaveLabel->setText(m_texts.UiText(TextId::Octave) + u' ' +
                           QString::number(m_mci.Jazz.JazzOctave / 12));
}

void AccompanimentPanel::DrawGrid()
{
    const int slotCount = m_mci.Jazz.NumberNotes;
    m_grid->setColumnCount(slotCount);
    for (int row = 0; row < Masks; ++row) {
        for (int column = 0; column < slotCount; ++column) {
            // Bit `column` of the row's mask marks the cell, so a mask of 5 puts X in columns 0
            // and 2. The table takes ownership of each new cell.
            const bool on = (m_mci.Jazz.NoteMask[static_cast<size_t>(row)] >> column) & 1;
            auto* cell = new QTableWidgetItem(on ? QStringLiteral("X") : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(row, column, cell);
        }
    }
    m_slotsLabel->setText(m_texts.UiText(TextId::MaxNotes) + QString::number(slotCount));
}

void AccompanimentPanel::GridClicked(int row, int column)
{
    QTableWidgetItem* cell = m_grid->item(row, column);
    if (!cell)
        return;
    cell->setText(cell->text().isEmpty() ? QStringLiteral("X") : QString());
    // After the toggle the row's mask is rebuilt from every visible column: X in columns 1 and 3
    // gives 2 + 8 = 10. Bits at or beyond the column count come out cleared.
    int32_t mask = 0;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        if (m_grid->item(row, c) && !m_grid->item(row, c)->text().isEmpty())
            mask += 1 << c;
    }
    m_mci.Jazz.NoteMask[static_cast<size_t>(row)] = mask;
}

} // namespace fingrove
