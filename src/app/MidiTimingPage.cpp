/*
 * Builds the export window's "Advanced timing" page and keeps its format, ticks, tempo and target
 * consistent while the user edits them. Start fills the format list and applies the default
 * timing. Connect then wires the controls and installs an event filter that unchecks "Default
 * timing" at any mouse press on the format, ticks or tempo boxes. Ticks and tempo run through
 * MidiExportValues: a typed number is corrected at once only when it must be, and again when its
 * box is left. m_tempoValue holds the tempo apart from the box, so an unfinished entry still gives
 * ApplyTo and the arrows a value.
 */
#include "app/MidiTimingPage.h"

#include "app/DesignPlacing.h"
#include "guitar/ui/ArrowSpin.h"
#include "midifile/MidiFileDefaults.h"
#include "song/MidiExport.h"
#include "song/MidiExportSettings.h"
#include "song/MidiExportValues.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>

#include <algorithm>

namespace fingrove {

namespace {

// The timing formats: a frame format's data is minus 256 times its frames a
// second, the high byte of the file's division word.
struct TimingFormat {
    // The text the format list shows.
    const char* Name;
    // Stored as the combo item's data; 0 marks ticks a quarter note, and FramesPerSecond turns
    // -7680 into -(-7680) / 256 = 30.
    int Data;
};
constexpr TimingFormat TimingFormats[] = {
    {"Time ticks per 1/4 note", 0}, {"30 frames per sec", -7680}, {"29 frames per sec", -7424},
    {"25 frames per sec", -6400},   {"24 frames per sec", -6144},
};
// The index of the ticks-a-quarter-note entry in TimingFormats, which Start chooses.
constexpr int QuarterNoteFormat = 0;
constexpr int DefaultFrameFormat = 3; // 25 frames a second
// The ticks offered for each kind of format; FillTicks shows one list or the other, and the
// defaults below index them.
constexpr int QuarterNoteTicks[] = {96, 192, 384, 500, 768};
constexpr int FrameTicks[] = {4, 8, 10, 16, 40, 80, 100};
constexpr int DefaultQuarterNoteTicks = 3; // 500
constexpr int DefaultFrameTicks = 4;       // 40
// How far each tempo arrow moves the tempo, in microseconds a quarter note.
constexpr long TempoStep = 5000;

// Over the page itself the mouse clears the main window's message box.
constexpr int ClearHint = 0;

// Where the controls stand on the design screen, in twips, each relative to
// the page or frame that holds it.
constexpr QRect TimingFramePlace{120, 120, 7260, 1020};
// FormatsPlace and TicksPlace lie inside the timing frame, the next three inside the tempo frame,
// TargetPlace inside the target frame, and the others on the page.
constexpr QRect FormatsPlace{120, 390, 3300, 360};
constexpr QRect TicksPlace{3540, 390, 2400, 360};
constexpr QRect TempoFramePlace{120, 1260, 7260, 1020};
constexpr QRect TempoLabelPlace{120, 420, 2520, 300};
constexpr QRect TempoPlace{2700, 390, 1800, 360};
constexpr QRect TempoArrowsPlace{4560, 390, 360, 360};
constexpr QRect DefaultTimingPlace{240, 2400, 3000, 330};
constexpr QRect TargetFramePlace{120, 2820, 7260, 900};
constexpr QRect TargetPlace{120, 390, 7020, 330};

} // namespace

// m_tempoValue starts at the tempo for `beatsPerMinute` before the tempo box shows anything.
MidiTimingPage::MidiTimingPage(const UiTextTable& texts, WindowLayout& layout, int beatsPerMinute)
    : m_texts(texts), m_beatsPerMinute(beatsPerMinute),
      m_tempoValue(MidiFileDefaults::TempoAt(beatsPerMinute))
{
    setObjectName(QStringLiteral("TimingPage"));
    // The timing and target frames get no title here; CaptionTiming sets both from the chosen
    // format.
    m_timingFrame = PlaceAt(layout, Named(new QGroupBox, "TimingFrame"), this, TimingFramePlace);
    m_formats = Named(new QComboBox, "Combo1");
    m_formats->setToolTip(texts.UiText(TextId::TimingListsTip));
    PlaceAt(layout, m_formats, m_timingFrame, FormatsPlace);
    m_ticks = Named(new QComboBox, "Combo2");
    m_ticks->setEditable(true);
    // Typed numbers are not added to the list of ticks.
    m_ticks->setInsertPolicy(QComboBox::NoInsert);
    PlaceAt(layout, m_ticks, m_timingFrame, TicksPlace);

    m_tempoFrame = Named(new QGroupBox(texts.UiText(TextId::Tempo)), "TempoFrame");
    PlaceAt(layout, m_tempoFrame, this, TempoFramePlace);
    PlaceAt(layout, new QLabel(texts.UiText(TextId::MicrosecondsPerQuarter)), m_tempoFrame,
            TempoLabelPlace);
    m_tempo = Named(new QLineEdit, "Text1");
    m_tempo->setMaxLength(8);
    m_tempo->setToolTip(texts.UiText(TextId::FineTempoTip));
    PlaceAt(layout, m_tempo, m_tempoFrame, TempoPlace);
    m_tempoArrows = Named(new QSpinBox, "Spin1");
    // Each arrow calls TempoArrow; the page never reads the spin box's own value.
    AttachArrows(m_tempoArrows, this, [this](bool up) { TempoArrow(up); });
    PlaceAt(layout, m_tempoArrows, m_tempoFrame, TempoArrowsPlace);

    m_defaultTiming = Named(new QCheckBox(texts.UiText(TextId::DefaultTiming)), "Check1");
    m_defaultTiming->setToolTip(texts.UiText(TextId::DefaultTempoTip));
    PlaceAt(layout, m_defaultTiming, this, DefaultTimingPlace);

    m_targetFrame = PlaceAt(layout, Named(new QGroupBox, "TargetFrame"), this, TargetFramePlace);
    m_target = PlaceAt(layout, Named(new QLabel, "TargetLabel"), m_targetFrame, TargetPlace);

    // The page and its frames report the mouse moving over their free area,
    // where the timing frame's two halves explain different things.
    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_timingFrame),
                          static_cast<QWidget*>(m_tempoFrame)})
        area->setMouseTracking(true);
}

void MidiTimingPage::Start()
{
    for (const TimingFormat& format : TimingFormats)
        m_formats->addItem(QString::fromLatin1(format.Name), format.Data);
    // The format must be chosen before FillTicks and CaptionTiming, as both depend on it through
    // Smpte.
    m_formats->setCurrentIndex(QuarterNoteFormat);
    FillTicks(QuarterNoteFormat);
    CaptionTiming();
    m_defaultTiming->setChecked(true);
    DefaultTiming();
}

void MidiTimingPage::Connect()
{
    // activated comes only from the user's choice, not from setCurrentIndex, so DefaultTiming
    // changing the format does not clear the default timing.
    connect(m_formats, &QComboBox::activated, this, &MidiTimingPage::FormatChosen);
    connect(m_ticks, &QComboBox::activated, this, [this] {
        // Choosing ticks from the list is treated as leaving the ticks box: they are corrected,
        // signalled and shown in the target.
        ClearDefaultTiming();
        TicksLeft();
    });
    connect(m_ticks->lineEdit(), &QLineEdit::textEdited, this, &MidiTimingPage::TicksEdited);
    connect(m_ticks->lineEdit(), &QLineEdit::editingFinished, this, &MidiTimingPage::TicksLeft);
    connect(m_tempo, &QLineEdit::textEdited, this, &MidiTimingPage::TempoEdited);
    connect(m_tempo, &QLineEdit::editingFinished, this, &MidiTimingPage::TempoLeft);
    connect(m_defaultTiming, &QCheckBox::toggled, this, [this](bool on) {
        // Only checking the box applies the default timing; unchecking it, by hand or through
        // ClearDefaultTiming, leaves the values as they are.
        if (on)
            DefaultTiming();
    });
    // Reaching for the timing by hand leaves the default timing.
    for (QWidget* control :
         {static_cast<QWidget*>(m_formats), static_cast<QWidget*>(m_ticks),
          static_cast<QWidget*>(m_ticks->lineEdit()), static_cast<QWidget*>(m_tempo)})
        control->installEventFilter(this);
}

void MidiTimingPage::ApplyTo(MidiExportSettings& settings) const
{
    // Ticks come from the box's text and the tempo from m_tempoValue, so an unfinished tempo box
    // still yields its last typed value.
    settings.FramesPerSecond = Smpte() ? FramesPerSecond() : 0;
    settings.Ticks = TicksShown();
    settings.Tempo = m_tempoValue;
}

bool MidiTimingPage::Smpte() const
{
    return m_formats->currentData().toInt() != 0;
}

int MidiTimingPage::FramesPerSecond() const
{
    // For 25 frames a second the data is -6400, and -(-6400) / 256 = 25.
    return -m_formats->currentData().toInt() / 256;
}

void MidiTimingPage::FillTicks(int format)
{
    // Blocks m_ticks's own signals while its list is replaced and a default entry chosen.
    const QSignalBlocker block(m_ticks);
    m_ticks->clear();
    if (format == QuarterNoteFormat) {
        for (int ticks : QuarterNoteTicks)
            m_ticks->addItem(QString::number(ticks));
        m_ticks->setCurrentIndex(DefaultQuarterNoteTicks);
    } else {
        for (int ticks : FrameTicks)
            m_ticks->addItem(QString::number(ticks));
        m_ticks->setCurrentIndex(DefaultFrameTicks);
    }
}

void MidiTimingPage::CaptionTiming()
{
    const bool smpte = Smpte();
    m_timingFrame->setTitle(
        m_texts.UiText(smpte ? TextId::TicksPerFrame : TextId::TicksPerQuarter));
    m_targetFrame->setTitle(
        m_texts.UiText(smpte ? TextId::TargetSeconds : TextId::TargetSixteenths));
}

void MidiTimingPage::FormatChosen(int format)
{
    ClearDefaultTiming();
    FillTicks(format);
    CaptionTiming();
    emit Changed();
    ShowTarget();
}

void MidiTimingPage::DefaultTiming()
{
    MidiExportSettings timing;
    // The current format's frames, or 0, tell ApplyDefaultTiming which kind of timing to fill in.
    timing.FramesPerSecond = Smpte() ? FramesPerSecond() : 0;
    MidiExport::ApplyDefaultTiming(timing, m_beatsPerMinute);
    // When the default timing asks for frames the current format does not have, the list moves to
    // the DefaultFrameFormat entry and its ticks.
    if (timing.FramesPerSecond != 0 && timing.FramesPerSecond != FramesPerSecond()) {
        m_formats->setCurrentIndex(DefaultFrameFormat);
        FillTicks(DefaultFrameFormat);
        CaptionTiming();
    }
    SetTicksShown(timing.Ticks);
    // The tempo box is set only for ticks a quarter note; with frames the tempo is left as it
    // stands.
    if (timing.FramesPerSecond == 0)
        SetTempoShown(timing.Tempo);
    emit Changed();
    ShowTarget();
}

void MidiTimingPage::ClearDefaultTiming()
{
    // Unchecking emits toggled(false), which the connection in Connect ignores.
    m_defaultTiming->setChecked(false);
}

int MidiTimingPage::TicksShown() const
{
    // Read from the box's text, so a number being typed already counts.
    return MidiExportValues::TypedTicks(m_ticks->currentText());
}

void MidiTimingPage::SetTicksShown(int ticks)
{
    const QSignalBlocker block(m_ticks);
    m_ticks->setEditText(QString::number(ticks));
}

void MidiTimingPage::TicksEdited(const QString& text)
{
    ClearDefaultTiming();
    // Too many ticks are put right at once (more digits only make more); an
    // empty or unfinished box waits until it is left.
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    if (number && typed != MidiExportValues::TypedTicks(text))
        SetTicksShown(MidiExportValues::TypedTicks(text));
    emit Changed();
}

void MidiTimingPage::TicksLeft()
{
    // Also reached when ticks are chosen from the list; the value is what MidiExportValues allows
    // once the box is left.
    const int ticks = MidiExportValues::TicksOnLeaving(TicksShown());
    if (m_ticks->currentText() != QString::number(ticks))
        SetTicksShown(ticks);
    emit Changed();
    ShowTarget();
}

void MidiTimingPage::SetTempoShown(long tempo)
{
    // Keeps m_tempoValue and the box together; setText does not emit textEdited, so this never
    // reaches TempoEdited.
    m_tempoValue = tempo;
    m_tempo->setText(QString::number(tempo));
}

void MidiTimingPage::TempoEdited(const QString& text)
{
    ClearDefaultTiming();
    // Every keystroke updates the tempo value, even while the box still shows an unfinished entry.
    m_tempoValue = MidiExportValues::TypedTempo(text);
    // A tempo too large for the file is put right at once; an empty box or 0
    // waits until it is left.
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    if (number && typed >= MidiExportValues::TooLargeTempo)
        SetTempoShown(m_tempoValue);
    emit Changed();
}

void MidiTimingPage::TempoLeft()
{
    // An entry that does not match m_tempoValue, an empty box for one, is replaced by what
    // TypedTempo makes of it.
    if (m_tempo->text() != QString::number(m_tempoValue))
        SetTempoShown(MidiExportValues::TypedTempo(m_tempo->text()));
}

void MidiTimingPage::TempoArrow(bool up)
{
    ClearDefaultTiming();
    // For example 500000 up gives 505000; 3000 down gives max(1, -2000) = 1 before TypedTempo
    // corrects it. The target is not refreshed here.
    const long tempo = std::max(1L, m_tempoValue + (up ? TempoStep : -TempoStep));
    SetTempoShown(MidiExportValues::TypedTempo(QString::number(tempo)));
    emit Changed();
}

void MidiTimingPage::ShowTarget()
{
    // With ticks a quarter note the target is the last build's length, set through SetLength, in
    // sixteenths.
    if (!Smpte()) {
        m_target->setText(
            QString::number(MidiExportValues::TargetSixteenths(m_length, TicksShown())));
        return;
    }
    // A frame holds at most 255 ticks in the file; the box shows what is written.
    const int ticks = MidiExportValues::TargetTicksPerFrame(TicksShown());
    // The ticks box is changed without a Changed signal, and only when the file could not hold its
    // value.
    if (ticks != TicksShown())
        SetTicksShown(ticks);
    m_target->setText(MidiExportValues::TargetSeconds(m_length, FramesPerSecond(), ticks));
}

std::optional<int> MidiTimingPage::HintOver(const QWidget* control, QPoint globalPos) const
{
    if (control == m_timingFrame) {
        // Left of the ticks box the format is explained, over and right of
        // it what the ticks do to the tempo.
        return globalPos.x() < m_ticks->mapToGlobal(QPoint(0, 0)).x() ? TextId::TimingFormatHint
                                                                      : TextId::TicksAndClockHint;
    }
    if (control == m_tempoFrame)
        return TextId::TempoHint;
    if (control == this)
        return ClearHint;
    return std::nullopt;
}

bool MidiTimingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Any press on a watched control unchecks "Default timing"; the event is still passed on, so
    // the control gets the press as usual.
    if (event->type() == QEvent::MouseButtonPress)
        ClearDefaultTiming();
    return QWidget::eventFilter(watched, event);
}

} // namespace fingrove
