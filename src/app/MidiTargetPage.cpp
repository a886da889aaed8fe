/*
 * Builds the export window's "Target output" page and moves its values between the controls and
 * MidiExportSettings. The constructor only creates and places the controls in design twips. Fill
 * loads the time signatures and the pan. Connect wires the controls to the page's slots and
 * signals; until it is called, only direct calls such as Fill's emit anything. The numerator is
 * corrected through MidiExportValues as it is typed and again when its box is left, and ApplyTo
 * reads it back the same way. ShowPosition and TicksAt convert between the position slider's 0 to
 * PositionMaximum scale and ticks of the build.
 */
#include "app/MidiTargetPage.h"

#include "app/DesignPlacing.h"
#include "song/MidiExportSettings.h"
#include "song/MidiExportValues.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "util/Rounding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <iterator>

namespace fingrove {

namespace {

// The time signatures offered. The file's event always counts 24 clocks a
// click and 8 thirty-seconds a quarter, whatever the signature.
struct TimeSignature {
    // The text the combo box shows for this signature.
    const char* Name;
    int Numerator;
    // The denominator as a power of two: 3 gives 1 << 3 = 8 for 6/8.
    int DenominatorPower;
};
// The order here is the combo box's order, so a combo index indexes this table directly.
constexpr TimeSignature TimeSignatures[] = {
    {"2/4", 2, 2}, {"4/4", 4, 2}, {"3/4", 3, 2}, {"6/8", 6, 3}, {"12/16", 12, 4}, {"24/32", 24, 5},
};
// The index of 4/4 in TimeSignatures, which Fill shows first.
constexpr int CommonTime = 1;

// The pan slider runs over 0 to PanMaximum; PanCentre is its tick interval, so a mark stands at
// the centre.
constexpr int PanMaximum = 127;
constexpr int PanCentre = 64;

// Over the page itself the mouse clears the main window's message box.
constexpr int ClearHint = 0;

// Where the controls stand on the design screen, in twips, each relative to
// the page or frame that holds it.
constexpr QRect SignatureFramePlace{120, 120, 3180, 1260};
// This and the next three lie inside the signature frame, PanPlace inside the pan frame, and the
// rest on the page itself.
constexpr QRect SignaturesPlace{120, 390, 1500, 360};
constexpr QRect NumeratorPlace{1740, 390, 480, 360};
constexpr QRect SlashPlace{2280, 390, 150, 360};
constexpr QRect DenominatorPlace{2460, 390, 540, 360};
constexpr QRect PanFramePlace{3420, 120, 3960, 1260};
constexpr QRect PanPlace{120, 390, 3720, 480};
constexpr QRect AllPlace{240, 1560, 1200, 330};
constexpr QRect SelectionPlace{1560, 1560, 1800, 330};
constexpr QRect SustainPlace{3540, 1560, 2640, 330};
constexpr QRect PositionPlace{120, 2100, 7260, 420};
constexpr QRect WritingPlace{120, 2700, 7260, 330};

} // namespace

// Builds and places the controls only; their values come from Fill and their answers to the user
// from Connect.
MidiTargetPage::MidiTargetPage(const UiTextTable& texts, WindowLayout& layout)
{
    setObjectName(QStringLiteral("TargetPage"));
    m_signatureFrame = Named(new QGroupBox(texts.UiText(TextId::TimeSignatures)), "SignatureFrame");
    PlaceAt(layout, m_signatureFrame, this, SignatureFramePlace);
    m_signatures = Named(new QComboBox, "Combo5");
    m_signatures->setToolTip(texts.UiText(TextId::TimeSignatureTip));
    PlaceAt(layout, m_signatures, m_signatureFrame, SignaturesPlace);
    m_numerator = Named(new QLineEdit, "Text2");
    // Two characters at most, so no more than 99 can be typed before MidiExportValues corrects it.
    m_numerator->setMaxLength(2);
    m_numerator->setToolTip(texts.UiText(TextId::NumeratorTip));
    PlaceAt(layout, m_numerator, m_signatureFrame, NumeratorPlace);
    auto* slash = new QLabel(QStringLiteral("/"));
    slash->setAlignment(Qt::AlignCenter);
    PlaceAt(layout, slash, m_signatureFrame, SlashPlace);
    // The denominator cannot be typed: it only shows 1 << DenominatorPower of the signature chosen
    // in the combo box.
    m_denominator = Named(new QLabel, "DenominatorLabel");
    m_denominator->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceAt(layout, m_denominator, m_signatureFrame, DenominatorPlace);

    auto* panFrame = PlaceAt(layout, new QGroupBox(QStringLiteral("Pan")), this, PanFramePlace);
    m_pan = Named(new QSlider(Qt::Horizontal), "PanSlider");
    m_pan->setRange(0, PanMaximum);
    m_pan->setTickPosition(QSlider::TicksBelow);
    m_pan->setTickInterval(PanCentre);
    m_pan->setToolTip(texts.UiText(TextId::PanTip));
    PlaceAt(layout, m_pan, panFrame, PanPlace);

    m_all = PlaceAt(layout, Named(new QRadioButton(texts.UiText(TextId::All)), "Option1"), this,
                    AllPlace);
    m_selection = Named(new QRadioButton(texts.UiText(TextId::Selection)), "Option2");
    m_selection->setToolTip(texts.UiText(TextId::SelectionTip));
    PlaceAt(layout, m_selection, this, SelectionPlace);
    m_sustain = Named(new QCheckBox(texts.UiText(TextId::SustainLastBar)), "Check2");
    m_sustain->setToolTip(texts.UiText(TextId::SustainTip));
    PlaceAt(layout, m_sustain, this, SustainPlace);
    // The slider stands for a fraction of the build's length, not for ticks; ShowPosition and
    // TicksAt convert.
    m_position = Named(new QSlider(Qt::Horizontal), "PositionSlider");
    m_position->setRange(0, PositionMaximum);
    PlaceAt(layout, m_position, this, PositionPlace);
    m_writing = PlaceAt(layout, Named(new QLabel, "WritingLabel"), this, WritingPlace);

    // The page and the time signature's frame report the mouse moving over
    // their free area.
    setMouseTracking(true);
    // The pan frame is left out, as HintOver has no text for it.
    m_signatureFrame->setMouseTracking(true);
}

void MidiTargetPage::Fill(const MidiExportSettings& settings)
{
    m_pan->setValue(settings.Pan);
    for (const TimeSignature& signature : TimeSignatures)
        m_signatures->addItem(QString::fromLatin1(signature.Name));
    // TimeSignatureChosen shows the numerator and the denominator, sets m_denominatorPower and
    // emits Changed.
    m_signatures->setCurrentIndex(CommonTime);
    TimeSignatureChosen(CommonTime);
}

void MidiTargetPage::OfferSelection(bool offered)
{
    m_selection->setEnabled(offered);
    // Checking m_all unchecks its sibling m_selection, so a selection that is no longer offered is
    // never left chosen.
    m_all->setChecked(true);
}

void MidiTargetPage::Connect()
{
    connect(m_signatures, &QComboBox::activated, this, &MidiTargetPage::TimeSignatureChosen);
    // textEdited comes only from typing, not from setText, so NumeratorEdited rewriting the box
    // does not call itself again.
    connect(m_numerator, &QLineEdit::textEdited, this, &MidiTargetPage::NumeratorEdited);
    connect(m_numerator, &QLineEdit::editingFinished, this, &MidiTargetPage::NumeratorLeft);
    connect(m_pan, &QSlider::valueChanged, this, [this] { emit Changed(); });
    // toggled fires both when m_all is checked and when it is unchecked, so this one connection
    // also covers the user choosing m_selection.
    connect(m_all, &QRadioButton::toggled, this, [this] { emit RangeChanged(); });
    connect(m_sustain, &QCheckBox::toggled, this, [this] { emit RangeChanged(); });
    connect(m_position, &QSlider::valueChanged, this, &MidiTargetPage::PositionMoved);
}

void MidiTargetPage::ApplyTo(MidiExportSettings& settings) const
{
    // An unfinished numerator is read as leaving its box would leave it, so the settings get the
    // value NumeratorLeft would show.
    settings.Numerator =
        MidiExportValues::NumeratorOnLeaving(MidiExportValues::TypedNumerator(m_numerator->text()));
    // Taken from the stored power, not from the denominator label's text.
    settings.DenominatorPower = m_denominatorPower;
    settings.Pan = m_pan->value();
    settings.SelectionOnly = m_selection->isChecked();
    settings.SustainLastBar = m_sustain->isChecked();
}

void MidiTargetPage::TimeSignatureChosen(int index)
{
    // Rejects indexes outside the table, such as the -1 a combo box reports with nothing chosen.
    if (index < 0 || index >= static_cast<int>(std::size(TimeSignatures)))
        return;
    const TimeSignature& signature = TimeSignatures[index];
    m_numerator->setText(QString::number(signature.Numerator));
    m_denominator->setText(QString::number(1 << signature.DenominatorPower));
    m_denominatorPower = signature.DenominatorPower;
    emit Changed();
}

void MidiTargetPage::NumeratorEdited(const QString& text)
{
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    // Rewrites the box only when the text is a number that TypedNumerator changes; text that is
    // not a number stays as typed until NumeratorLeft.
    if (number && typed != MidiExportValues::TypedNumerator(text))
        m_numerator->setText(QString::number(MidiExportValues::TypedNumerator(text)));
    emit Changed();
}

void MidiTargetPage::NumeratorLeft()
{
    const int numerator =
        MidiExportValues::NumeratorOnLeaving(MidiExportValues::TypedNumerator(m_numerator->text()));
    // Writes the box only when it differs, so a text already in its final form is left untouched;
    // no Changed is emitted here.
    if (m_numerator->text() != QString::number(numerator))
        m_numerator->setText(QString::number(numerator));
}

void MidiTargetPage::ShowPosition(long ticks, long length)
{
    // Blocks the slider's signals so showing a position is not reported as PositionMoved.
    const QSignalBlocker block(m_position);
    // For example 1920 ticks of a 7680-tick build give 0.25 × 1000 = 250; ticks past the end clamp
    // to PositionMaximum, and a length of 0 or less shows 0 rather than dividing by it.
    m_position->setValue(length > 0 ? static_cast<int>(std::clamp<long>(
                                          Round(double(ticks) / double(length) * PositionMaximum),
                                          0, PositionMaximum))
                                    : 0);
}

long MidiTargetPage::TicksAt(int value, long length)
{
    // The inverse of ShowPosition: value 250 in a 7680-tick build gives Round(0.25 × 7680) = 1920.
    return Round(double(value) / PositionMaximum * double(length));
}

void MidiTargetPage::ShowWriting(const QString& text)
{
    m_writing->setText(text);
    // repaint paints the line at once instead of on a later pass of the event loop; it is skipped
    // while the window is hidden.
    if (window()->isVisible())
        m_writing->repaint();
}

std::optional<int> MidiTargetPage::HintOver(const QWidget* control) const
{
    if (control == m_signatureFrame)
        return TextId::TimeSignatureHint;
    if (control == this)
        return ClearHint;
    // Every other control, the pan frame and the page's child controls included, has no hint here.
    return std::nullopt;
}

} // namespace fingrove
