#include "app/MidiForm.h"

#include "app/AboutForm.h"
#include "app/DialogFitting.h"
#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "guitar/ui/ArrowSpin.h"
#include "midifile/MidiFileDefaults.h"
#include "midifile/MidiFileEvent.h"
#include "midifile/MidiStatus.h"
#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "program/ScreenScale.h"
#include "program/ui/ScreenFactors.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "song/MidiExportValues.h"
#include "sound/InstrumentListClass.h"
#include "sound/MCIClass.h"
#include "sound/StrumPlayer.h"
#include "text/TutorialListener.h"
#include "util/Rounding.h"
#include "util/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace fingrove {

namespace {

// The timing formats: a frame format's data is minus 256 times its frames a
// second, the high byte of the file's division word.
struct TimingFormat {
    const char* Name;
    int Data;
};
constexpr TimingFormat TimingFormats[] = {
    {"Time ticks per 1/4 note", 0}, {"30 frames per sec", -7680}, {"29 frames per sec", -7424},
    {"25 frames per sec", -6400},   {"24 frames per sec", -6144},
};
constexpr int QuarterNoteFormat = 0;
constexpr int DefaultFrameFormat = 3; // 25 frames a second
constexpr int QuarterNoteTicks[] = {96, 192, 384, 500, 768};
constexpr int FrameTicks[] = {4, 8, 10, 16, 40, 80, 100};

// The time signatures offered. The file's event always counts 24 clocks a
// click and 8 thirty-seconds a quarter, whatever the signature.
struct TimeSignature {
    const char* Name;
    int Numerator;
    int DenominatorPower;
};
constexpr TimeSignature TimeSignatures[] = {
    {"2/4", 2, 2}, {"4/4", 4, 2}, {"3/4", 3, 2}, {"6/8", 6, 3}, {"12/16", 12, 4}, {"24/32", 24, 5},
};
constexpr int CommonTime = 1;

constexpr int Instruments = 128;
constexpr int Channels = 16;
constexpr int Channel13 = 12;
constexpr int PanMaximum = 127;
constexpr int PanCentre = 64;
constexpr long TempoStep = 5000;
constexpr int ExportHelpContext = 10;
constexpr int NameRole = Qt::UserRole;

// The texts of the window.
constexpr int TicksPerQuarterCaption = 382;
constexpr int TicksPerFrameCaption = 394;
constexpr int TimingTip = 406;
constexpr int TempoCaption = 383;
constexpr int TempoLabel = 378;
constexpr int TempoTip = 410;
constexpr int DefaultTimingCaption = 392;
constexpr int DefaultTimingTip = 411;
constexpr int SixteenthsCaption = 384;
constexpr int SecondsCaption = 395;
constexpr int InstrumentCaption = 385;
constexpr int InstrumentTip = 403;
constexpr int ChannelCaption = 386;
constexpr int ChannelTip = 404;
constexpr int SoundsNote = 379;
constexpr int ChannelNote = 380;
constexpr int SignatureCaption = 381;
constexpr int SignatureTip = 407;
constexpr int NumeratorTip = 408;
constexpr int PanTip = 397;
constexpr int AllCaption = 387;
constexpr int SelectionCaption = 388;
constexpr int SelectionTip = 398;
constexpr int SustainCaption = 393;
constexpr int SustainTip = 400;
constexpr int PlayTip = 399;
constexpr int OkCaption = 200;
constexpr int CancelCaption = 201;
constexpr int OkTip = 402;
constexpr int CancelTip = 401;
constexpr int TimingPageCaption = 389;
constexpr int InstrumentPageCaption = 390;
constexpr int TargetPageCaption = 391;
constexpr int WritingCaption = 421;
// What the mouse explains in the main window's message box.
constexpr int TempoHint = 409;
constexpr int SignatureHint = 396;
constexpr int FormatHint = 405;
constexpr int TicksHint = 412;
constexpr int ClearHint = 0;
constexpr int NoHint = -1;

// Where the controls stand on the design screen, in twips, each relative to the
// window, tab page or frame that holds it.
constexpr QRect TabsPlace{120, 120, 7560, 4800};
constexpr QRect PlayPlace{120, 5100, 900, 420};
constexpr QRect PausePlace{1080, 5100, 900, 420};
constexpr QRect StopPlace{2040, 5100, 900, 420};
constexpr QRect OkPlace{5100, 5100, 1200, 420};
constexpr QRect CancelPlace{6420, 5100, 1260, 420};
// "Advanced timing".
constexpr QRect TimingFramePlace{120, 120, 7260, 1020};
constexpr QRect FormatsPlace{120, 390, 3300, 360};
constexpr QRect TicksPlace{3540, 390, 2400, 360};
constexpr QRect TempoFramePlace{120, 1260, 7260, 1020};
constexpr QRect TempoLabelPlace{120, 420, 2520, 300};
constexpr QRect TempoPlace{2700, 390, 1800, 360};
constexpr QRect TempoArrowsPlace{4560, 390, 360, 360};
constexpr QRect DefaultTimingPlace{240, 2400, 3000, 330};
constexpr QRect TargetFramePlace{120, 2820, 7260, 900};
constexpr QRect TargetPlace{120, 390, 7020, 330};
// "Instrument / Channel".
constexpr QRect InstrumentFramePlace{120, 120, 4980, 1020};
constexpr QRect InstrumentsPlace{120, 390, 4740, 360};
constexpr QRect ChannelFramePlace{5220, 120, 2160, 1020};
constexpr QRect ChannelsPlace{120, 390, 1920, 360};
constexpr QRect SoundsNotePlace{120, 1320, 7260, 660};
constexpr QRect ChannelNotePlace{120, 2040, 7260, 660};
// "Target output".
constexpr QRect SignatureFramePlace{120, 120, 3180, 1260};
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

template <typename T>
T* Named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

void MidiForm::Export(RunContext& context, MainWindow& window, StrumPlayer& player)
{
    MCIClass& mci = context.MCI();
    if (mci.MIDIToggle)
        mci.StartStopStrum();
    // Offered in the user's folder, named after the sequence.
    FileDialogRequest request;
    request.Title = QStringLiteral("Export as Midi File");
    request.Open = false;
    request.Filter = QStringLiteral("MIDI(*.mid)|*.mid");
    request.StartFolder = context.Folder.UserDir();
    QDir().mkpath(request.StartFolder);
    QString name = QFileInfo(context.Sequence().Filename).fileName();
    name.chop(4);
    request.SuggestedName = name + QStringLiteral(".mid");
    const std::optional<QString> chosen = context.Dialog().FileDialog(request);
    if (!chosen || chosen->isEmpty())
        return;
    MidiForm form(context, window, player, *chosen);
    form.exec();
}

MidiForm::MidiForm(RunContext& context, MainWindow& window, StrumPlayer& player, QString filename)
    : QDialog(&window), m_context(context), m_window(window), m_tutorial(window),
      m_export(context, context.MCI(), player, AboutForm::CopyrightLine()),
      m_filename(std::move(filename))
{
    RunContext& c = context;
    MCIClass& mci = c.MCI();
    setObjectName(QStringLiteral("MidiForm"));
    setWindowTitle(QStringLiteral("Export Midi"));
    setModal(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // An engine whose tempo was never set plays at 120 beats a minute.
    m_beatsPerMinute = mci.BeatsPerMinute() > 0 ? mci.BeatsPerMinute() : 120;
    m_clockScale = Round(m_beatsPerMinute / 120.0 * 1000.0);
    SequenceClass& sequence = c.Sequence();
    mci.Finish = sequence.Last;
    m_settings = m_export.InitialSettings();
    c.Run.DialogOpen = -1;
    GUIClass(window, c).EnableAll(0);

    m_tabs = Named(new QTabWidget, "SSTab1");
    Place(m_tabs, this, TabsPlace);
    m_timingPage = Named(new QWidget, "TimingPage");
    m_instrumentPage = Named(new QWidget, "InstrumentPage");
    m_targetPage = Named(new QWidget, "TargetPage");
    m_tabs->addTab(m_timingPage, c.UiText(TimingPageCaption));
    m_tabs->addTab(m_instrumentPage, c.UiText(InstrumentPageCaption));
    m_tabs->addTab(m_targetPage, c.UiText(TargetPageCaption));
    BuildTimingPage(m_timingPage);
    BuildInstrumentPage(m_instrumentPage);
    BuildTargetPage(m_targetPage);
    BuildButtons();
    c.Run.MidiFileWindowOpen = -1;
    mci.Mode.MidiFile = true;

    ScaleToScreen();
    WatchPointer();
    FillLists();

    // The selection is offered only when it is not the whole sequence.
    m_selection->setEnabled(sequence.Last > 0 &&
                            (sequence.Start() != 1 || sequence.Finish() != sequence.Last));
    m_all->setChecked(true);
    mci.Start = static_cast<int16_t>(sequence.Last > 0 ? 1 : 0);
    mci.Finish = sequence.Last;

    m_tabs->setCurrentWidget(m_targetPage);
    m_formats->setCurrentIndex(QuarterNoteFormat);
    FillTicks(QuarterNoteFormat);
    CaptionTiming();
    m_defaultTiming->setChecked(true);
    DefaultTiming();
    m_startTempo = m_settings.Tempo;
    ApplySettings();
    ApplyChanges();
    ShowTarget();
    ShowPosition(m_start);
    m_exportChanged = false;
    m_helpContext = window.HelpContext();
    window.SetMainHelpContext(ExportHelpContext);

    m_timer.setInterval(PositionPeriod);
    Connect();
    QApplication::restoreOverrideCursor();
}

MidiForm::~MidiForm()
{
    CloseExport();
}

QWidget* MidiForm::Place(QWidget* control, QWidget* parent, QRect design)
{
    control->setParent(parent);
    m_layout.Add(control, design);
    return control;
}

void MidiForm::BuildTimingPage(QWidget* page)
{
    RunContext& c = m_context;
    m_timingFrame = Named(new QGroupBox, "TimingFrame");
    Place(m_timingFrame, page, TimingFramePlace);
    m_formats = Named(new QComboBox, "Combo1");
    m_formats->setToolTip(c.UiText(TimingTip));
    Place(m_formats, m_timingFrame, FormatsPlace);
    m_ticks = Named(new QComboBox, "Combo2");
    m_ticks->setEditable(true);
    m_ticks->setInsertPolicy(QComboBox::NoInsert);
    Place(m_ticks, m_timingFrame, TicksPlace);

    m_tempoFrame = Named(new QGroupBox(c.UiText(TempoCaption)), "TempoFrame");
    Place(m_tempoFrame, page, TempoFramePlace);
    Place(new QLabel(c.UiText(TempoLabel)), m_tempoFrame, TempoLabelPlace);
    m_tempo = Named(new QLineEdit, "Text1");
    m_tempo->setMaxLength(8);
    m_tempo->setToolTip(c.UiText(TempoTip));
    Place(m_tempo, m_tempoFrame, TempoPlace);
    m_tempoArrows = Named(new QSpinBox, "Spin1");
    AttachArrows(m_tempoArrows, this, [this](bool up) { TempoArrow(up); });
    Place(m_tempoArrows, m_tempoFrame, TempoArrowsPlace);

    m_defaultTiming = Named(new QCheckBox(c.UiText(DefaultTimingCaption)), "Check1");
    m_defaultTiming->setToolTip(c.UiText(DefaultTimingTip));
    Place(m_defaultTiming, page, DefaultTimingPlace);

    m_targetFrame = Named(new QGroupBox, "TargetFrame");
    Place(m_targetFrame, page, TargetFramePlace);
    m_target = Named(new QLabel, "TargetLabel");
    Place(m_target, m_targetFrame, TargetPlace);
}

void MidiForm::BuildInstrumentPage(QWidget* page)
{
    RunContext& c = m_context;
    auto* instrumentFrame = new QGroupBox(c.UiText(InstrumentCaption));
    Place(instrumentFrame, page, InstrumentFramePlace);
    m_instruments = Named(new QComboBox, "Combo3");
    m_instruments->setToolTip(c.UiText(InstrumentTip));
    Place(m_instruments, instrumentFrame, InstrumentsPlace);
    auto* channelFrame = new QGroupBox(c.UiText(ChannelCaption));
    Place(channelFrame, page, ChannelFramePlace);
    m_channels = Named(new QComboBox, "Combo4");
    m_channels->setToolTip(c.UiText(ChannelTip));
    Place(m_channels, channelFrame, ChannelsPlace);
    for (const auto& [text, place] :
         {std::pair{SoundsNote, SoundsNotePlace}, std::pair{ChannelNote, ChannelNotePlace}}) {
        auto* note = new QLabel(c.UiText(text));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place(note, page, place);
    }
}

void MidiForm::BuildTargetPage(QWidget* page)
{
    RunContext& c = m_context;
    m_signatureFrame = Named(new QGroupBox(c.UiText(SignatureCaption)), "SignatureFrame");
    Place(m_signatureFrame, page, SignatureFramePlace);
    m_signatures = Named(new QComboBox, "Combo5");
    m_signatures->setToolTip(c.UiText(SignatureTip));
    Place(m_signatures, m_signatureFrame, SignaturesPlace);
    m_numerator = Named(new QLineEdit, "Text2");
    m_numerator->setMaxLength(2);
    m_numerator->setToolTip(c.UiText(NumeratorTip));
    Place(m_numerator, m_signatureFrame, NumeratorPlace);
    auto* slash = new QLabel(QStringLiteral("/"));
    slash->setAlignment(Qt::AlignCenter);
    Place(slash, m_signatureFrame, SlashPlace);
    m_denominator = Named(new QLabel, "DenominatorLabel");
    m_denominator->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(m_denominator, m_signatureFrame, DenominatorPlace);

    auto* panFrame = new QGroupBox(QStringLiteral("Pan"));
    Place(panFrame, page, PanFramePlace);
    m_pan = Named(new QSlider(Qt::Horizontal), "PanSlider");
    m_pan->setRange(0, PanMaximum);
    m_pan->setValue(m_settings.Pan);
    m_pan->setTickPosition(QSlider::TicksBelow);
    m_pan->setTickInterval(PanCentre);
    m_pan->setToolTip(c.UiText(PanTip));
    Place(m_pan, panFrame, PanPlace);

    m_all = Named(new QRadioButton(c.UiText(AllCaption)), "Option1");
    Place(m_all, page, AllPlace);
    m_selection = Named(new QRadioButton(c.UiText(SelectionCaption)), "Option2");
    m_selection->setToolTip(c.UiText(SelectionTip));
    Place(m_selection, page, SelectionPlace);
    m_sustain = Named(new QCheckBox(c.UiText(SustainCaption)), "Check2");
    m_sustain->setToolTip(c.UiText(SustainTip));
    Place(m_sustain, page, SustainPlace);
    m_position = Named(new QSlider(Qt::Horizontal), "PositionSlider");
    m_position->setRange(0, PositionMaximum);
    Place(m_position, page, PositionPlace);
    m_writing = Named(new QLabel, "WritingLabel");
    Place(m_writing, page, WritingPlace);
}

void MidiForm::BuildButtons()
{
    RunContext& c = m_context;
    m_play = Named(new QPushButton(QStringLiteral("Play")), "PlayButton");
    m_play->setCheckable(true);
    m_play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_play->setToolTip(c.UiText(PlayTip));
    Place(m_play, this, PlayPlace);
    m_pause = Named(new QPushButton(QStringLiteral("Pause")), "PauseButton");
    m_pause->setCheckable(true);
    m_pause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    m_pause->setEnabled(false);
    Place(m_pause, this, PausePlace);
    m_stop = Named(new QPushButton(QStringLiteral("Stop")), "StopButton");
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    Place(m_stop, this, StopPlace);
    m_ok = Named(new QPushButton(c.UiText(OkCaption)), "OK");
    m_ok->setToolTip(c.UiText(OkTip));
    m_ok->setDefault(true);
    Place(m_ok, this, OkPlace);
    m_cancel = Named(new QPushButton(c.UiText(CancelCaption)), "Cancel");
    m_cancel->setToolTip(c.UiText(CancelTip));
    Place(m_cancel, this, CancelPlace);
}

void MidiForm::ScaleToScreen()
{
    FitToScreenAtTop(*this, m_layout, QSize(DesignWidth, DesignHeight), m_context.Run, m_window);
}

void MidiForm::WatchPointer()
{
    // Every control reports the mouse coming in; the frames and pages also
    // report it moving over their free area, where the timing frame's two
    // halves explain different things.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    for (QWidget* area :
         {m_timingPage, m_instrumentPage, m_targetPage, static_cast<QWidget*>(m_timingFrame),
          static_cast<QWidget*>(m_tempoFrame), static_cast<QWidget*>(m_signatureFrame)})
        area->setMouseTracking(true);
}

void MidiForm::FillLists()
{
    for (const TimingFormat& format : TimingFormats)
        m_formats->addItem(QString::fromLatin1(format.Name), format.Data);
    for (const TimeSignature& signature : TimeSignatures)
        m_signatures->addItem(QString::fromLatin1(signature.Name));
    m_signatures->setCurrentIndex(CommonTime);
    TimeSignatureChosen(CommonTime);

    // Program 0 has no name in the catalogue; it is offered by its number.
    QList<QString> names(Instruments);
    for (const auto& entry : InstrumentListClass::FillInstrumentCombo(m_context.Folder)) {
        if (entry.Program >= 0 && entry.Program < Instruments)
            names[entry.Program] = entry.Name.trimmed();
    }
    for (int program = 0; program < Instruments; ++program) {
        const QString& name = names[program];
        m_instruments->addItem((QString::number(program) + u'-' + name).trimmed(), name);
    }
    m_instruments->setCurrentIndex(std::clamp(m_settings.Instrument, 0, Instruments - 1));
    m_settings.InstrumentName = m_instruments->currentData(NameRole).toString();
    for (int channel = 1; channel <= Channels; ++channel)
        m_channels->addItem(QString::number(channel));
    m_channels->setCurrentIndex(std::clamp(m_settings.Channel, 0, Channels - 1));
}

void MidiForm::Connect()
{
    connect(m_formats, &QComboBox::activated, this, &MidiForm::FormatChosen);
    connect(m_ticks, &QComboBox::activated, this, [this] {
        ClearDefaultTiming();
        TicksLeft();
    });
    connect(m_ticks->lineEdit(), &QLineEdit::textEdited, this, &MidiForm::TicksEdited);
    connect(m_ticks->lineEdit(), &QLineEdit::editingFinished, this, &MidiForm::TicksLeft);
    connect(m_tempo, &QLineEdit::textEdited, this, &MidiForm::TempoEdited);
    connect(m_tempo, &QLineEdit::editingFinished, this, &MidiForm::TempoLeft);
    connect(m_defaultTiming, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            DefaultTiming();
    });
    connect(m_instruments, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(m_channels, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The engine plays on the chosen channel while the window is open.
        m_context.MCI().Channel = static_cast<int16_t>(index);
        Changed();
    });
    connect(m_signatures, &QComboBox::activated, this, &MidiForm::TimeSignatureChosen);
    connect(m_numerator, &QLineEdit::textEdited, this, &MidiForm::NumeratorEdited);
    connect(m_numerator, &QLineEdit::editingFinished, this, &MidiForm::NumeratorLeft);
    connect(m_pan, &QSlider::valueChanged, this, [this] { Changed(); });
    connect(m_all, &QRadioButton::toggled, this, [this] { RangeChanged(); });
    connect(m_sustain, &QCheckBox::toggled, this, [this] { RangeChanged(); });
    connect(m_position, &QSlider::valueChanged, this, &MidiForm::PositionMoved);
    connect(m_play, &QPushButton::clicked, this, &MidiForm::Play);
    connect(m_pause, &QPushButton::toggled, this, &MidiForm::PauseToggled);
    connect(m_stop, &QPushButton::clicked, this, &MidiForm::Stop);
    connect(m_ok, &QPushButton::clicked, this, &MidiForm::Ok);
    connect(m_cancel, &QPushButton::clicked, this, &MidiForm::reject);
    connect(&m_timer, &QTimer::timeout, this, &MidiForm::PositionTick);
}

// --- Timing ---

bool MidiForm::Smpte() const
{
    return m_formats->currentData().toInt() != 0;
}

int MidiForm::FramesPerSecond() const
{
    return -m_formats->currentData().toInt() / 256;
}

void MidiForm::FillTicks(int format)
{
    const QSignalBlocker block(m_ticks);
    m_ticks->clear();
    if (format == QuarterNoteFormat) {
        for (int ticks : QuarterNoteTicks)
            m_ticks->addItem(QString::number(ticks));
        m_ticks->setCurrentIndex(3); // 500
    } else {
        for (int ticks : FrameTicks)
            m_ticks->addItem(QString::number(ticks));
        m_ticks->setCurrentIndex(4); // 40
    }
}

void MidiForm::CaptionTiming()
{
    const bool smpte = Smpte();
    m_timingFrame->setTitle(
        m_context.UiText(smpte ? TicksPerFrameCaption : TicksPerQuarterCaption));
    m_targetFrame->setTitle(m_context.UiText(smpte ? SecondsCaption : SixteenthsCaption));
}

void MidiForm::FormatChosen(int format)
{
    ClearDefaultTiming();
    FillTicks(format);
    CaptionTiming();
    Changed();
    ShowTarget();
}

void MidiForm::DefaultTiming()
{
    MidiExportSettings timing = m_settings;
    timing.FramesPerSecond = Smpte() ? FramesPerSecond() : 0;
    MidiExport::ApplyDefaultTiming(timing, m_beatsPerMinute);
    if (timing.FramesPerSecond != 0 && timing.FramesPerSecond != FramesPerSecond()) {
        m_formats->setCurrentIndex(DefaultFrameFormat);
        FillTicks(DefaultFrameFormat);
        CaptionTiming();
    }
    SetTicksShown(timing.Ticks);
    if (timing.FramesPerSecond == 0)
        SetTempoShown(timing.Tempo);
    Changed();
    ShowTarget();
}

void MidiForm::ClearDefaultTiming()
{
    m_defaultTiming->setChecked(false);
}

int MidiForm::TicksShown() const
{
    return MidiExportValues::TypedTicks(m_ticks->currentText());
}

void MidiForm::SetTicksShown(int ticks)
{
    const QSignalBlocker block(m_ticks);
    m_ticks->setEditText(QString::number(ticks));
}

void MidiForm::TicksEdited(const QString& text)
{
    ClearDefaultTiming();
    // Too many ticks are put right at once (more digits only make more); an
    // empty or unfinished box waits until it is left.
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    if (number && typed != MidiExportValues::TypedTicks(text))
        SetTicksShown(MidiExportValues::TypedTicks(text));
    Changed();
}

void MidiForm::TicksLeft()
{
    const int ticks = MidiExportValues::TicksOnLeaving(TicksShown());
    if (m_ticks->currentText() != QString::number(ticks))
        SetTicksShown(ticks);
    Changed();
    ShowTarget();
}

void MidiForm::SetTempoShown(long tempo)
{
    m_settings.Tempo = tempo;
    m_tempo->setText(QString::number(tempo));
}

void MidiForm::TempoEdited(const QString& text)
{
    ClearDefaultTiming();
    m_settings.Tempo = MidiExportValues::TypedTempo(text);
    // A tempo too large for the file is put right at once; an empty box or 0
    // waits until it is left.
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    if (number && typed >= MidiExportValues::TooLargeTempo)
        SetTempoShown(m_settings.Tempo);
    Changed();
}

void MidiForm::TempoLeft()
{
    if (m_tempo->text() != QString::number(m_settings.Tempo))
        SetTempoShown(MidiExportValues::TypedTempo(m_tempo->text()));
}

void MidiForm::TempoArrow(bool up)
{
    ClearDefaultTiming();
    const long tempo = std::max(1L, m_settings.Tempo + (up ? TempoStep : -TempoStep));
    SetTempoShown(MidiExportValues::TypedTempo(QString::number(tempo)));
    Changed();
}

void MidiForm::NumeratorEdited(const QString& text)
{
    bool number = false;
    const long typed = text.trimmed().toLong(&number);
    if (number && typed != MidiExportValues::TypedNumerator(text))
        m_numerator->setText(QString::number(MidiExportValues::TypedNumerator(text)));
    Changed();
}

void MidiForm::NumeratorLeft()
{
    const int numerator =
        MidiExportValues::NumeratorOnLeaving(MidiExportValues::TypedNumerator(m_numerator->text()));
    if (m_numerator->text() != QString::number(numerator))
        m_numerator->setText(QString::number(numerator));
}

void MidiForm::TimeSignatureChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(TimeSignatures)))
        return;
    const TimeSignature& signature = TimeSignatures[index];
    m_numerator->setText(QString::number(signature.Numerator));
    m_denominator->setText(QString::number(1 << signature.DenominatorPower));
    m_settings.DenominatorPower = signature.DenominatorPower;
    Changed();
}

// --- The events ---

void MidiForm::Changed()
{
    m_exportChanged = true;
}

void MidiForm::ApplySettings()
{
    MidiExportSettings& s = m_settings;
    s.FramesPerSecond = Smpte() ? FramesPerSecond() : 0;
    s.Ticks = TicksShown();
    // The boxes already hold the default timing when it is ticked.
    s.DefaultTiming = false;
    s.Numerator =
        MidiExportValues::NumeratorOnLeaving(MidiExportValues::TypedNumerator(m_numerator->text()));
    s.Instrument = m_instruments->currentIndex();
    s.InstrumentName = m_instruments->currentData(NameRole).toString();
    s.Channel = m_channels->currentIndex();
    s.Pan = m_pan->value();
    s.SelectionOnly = m_selection->isChecked();
    s.SustainLastBar = m_sustain->isChecked();
}

bool MidiForm::ApplyChanges()
{
    ShowWriting(true);
    QString reason;
    const bool built = m_export.Build(m_settings, &reason);
    ShowWriting(false);
    if (!built)
        m_context.Dialog().MessageBox(reason, windowTitle(), DialogButtons::Ok,
                                      DialogIcon::Warning);
    return built;
}

void MidiForm::ShowWriting(bool writing)
{
    m_writing->setText(writing ? m_context.UiText(WritingCaption) + m_filename : QString());
    if (isVisible())
        m_writing->repaint();
}

void MidiForm::ShowTarget()
{
    const long total = m_export.TotalTime();
    if (!Smpte()) {
        m_target->setText(QString::number(MidiExportValues::TargetSixteenths(total, TicksShown())));
        return;
    }
    // A frame holds at most 255 ticks in the file; the box shows what is written.
    const int ticks = MidiExportValues::TargetTicksPerFrame(TicksShown());
    if (ticks != TicksShown())
        SetTicksShown(ticks);
    m_target->setText(MidiExportValues::TargetSeconds(total, FramesPerSecond(), ticks));
}

void MidiForm::RangeChanged()
{
    // The target is the length of the range chosen, so the events are built
    // for it at once; Play and OK build again from every setting.
    Changed();
    if (m_playing)
        Stop();
    ApplySettings();
    ApplyChanges();
    ShowTarget();
    m_start = 0;
    ShowPosition(m_start);
}

// --- Playback ---

void MidiForm::Play()
{
    MCIClass& mci = m_context.MCI();
    if (m_playing) {
        m_play->setChecked(true);
        return;
    }
    if (m_exportChanged) {
        ApplySettings();
        if (!ApplyChanges()) {
            m_play->setChecked(false);
            return;
        }
        // One tick of the file is a millisecond at the window's opening tempo;
        // the file's own timing plays it faster or slower.
        const MidiFileDivision division = m_export.Timing().Division();
        const double factor =
            division.Smpte
                ? double(division.FramesPerSecond) * division.TicksPerFrame / double(m_clockScale)
                : double(division.TicksPerQuarter) / MidiFileDefaults::TicksPerQuarter *
                      double(m_startTempo) / double(m_export.Timing().Tempo);
        mci.SetPracticeTempo(factor);
        m_exportChanged = false;
    }
    m_pause->setEnabled(true);
    mci.Stage = -m_start;
    m_playing = true;
    m_play->setChecked(true);
    PlayMIDIFile();
    if (m_playing)
        m_timer.start();
}

void MidiForm::PlayMIDIFile()
{
    MCIClass& mci = m_context.MCI();
    mci.CloseOutputDevice();
    mci.OpenOutputDevice();
    if (mci.Output().DeviceState() == 0) {
        // No device: nothing can play, and nothing would ever end it.
        Stop();
        return;
    }
    mci.Play();
    // Each event is queued by its place in the file; the notes before the
    // start position are left out, the instrument's set-up never is.
    long total = 0;
    long time = 0;
    m_playEnd = 0;
    for (const MidiFileEvent& event : m_export.Writer().Events()) {
        if (!MidiStatus::IsChannelMessage(event.Status))
            continue;
        total += static_cast<long>(event.Delta);
        const int kind = MidiStatus::KindOf(event.Status);
        const bool note = kind == MidiStatus::NoteOn || kind == MidiStatus::NoteOff;
        if (note && total < m_start)
            continue;
        time += static_cast<long>(event.Delta);
        mci.SendMIDIOut(event.Status, event.Data1, event.Data2, time, MidiOutput::ActionQueue,
                        -total);
        m_playEnd = total;
    }
}

void MidiForm::PauseToggled(bool paused)
{
    MCIClass& mci = m_context.MCI();
    if (m_playing && paused != mci.Output().Paused())
        mci.Pause();
}

void MidiForm::Stop()
{
    m_timer.stop();
    {
        const QSignalBlocker block(m_pause);
        m_pause->setChecked(false);
    }
    m_pause->setEnabled(false);
    m_context.MCI().CloseOutputDevice();
    m_playing = false;
    m_play->setChecked(false);
    ShowPosition(m_start);
}

void MidiForm::PositionTick()
{
    const MCIClass& mci = m_context.MCI();
    const long position = std::labs(mci.Stage);
    ShowPosition(position);
    // Played through to its last event, or the device stopped playing.
    const long end = std::min(m_export.TotalTime(), m_playEnd);
    if (position >= end || mci.Output().DeviceState() != 2)
        m_stop->click();
}

void MidiForm::ShowPosition(long ticks)
{
    const long total = m_export.TotalTime();
    const QSignalBlocker block(m_position);
    m_position->setValue(
        total > 0 ? static_cast<int>(std::clamp<long>(
                        Round(double(ticks) / double(total) * PositionMaximum), 0, PositionMaximum))
                  : 0);
}

void MidiForm::PositionMoved(int value)
{
    if (m_playing)
        return;
    m_start = Round(double(value) / PositionMaximum * double(m_export.TotalTime()));
}

// --- Hints ---

int MidiForm::HintAt(QPoint globalPos) const
{
    const QWidget* under = childAt(mapFromGlobal(globalPos));
    for (const QWidget* w = under; w && w != this; w = w->parentWidget()) {
        if (w == m_timingFrame) {
            // Left of the ticks box the format is explained, over and right of
            // it what the ticks do to the tempo.
            return globalPos.x() < m_ticks->mapToGlobal(QPoint(0, 0)).x() ? FormatHint : TicksHint;
        }
        if (w == m_tempoFrame)
            return TempoHint;
        if (w == m_signatureFrame)
            return SignatureHint;
        if (w == m_timingPage || w == m_instrumentPage || w == m_targetPage)
            return ClearHint;
    }
    return NoHint;
}

void MidiForm::ShowHintAt(QPoint globalPos, bool entered)
{
    // Coming onto a control always explains it; moving about inside one only
    // when the explanation changes.
    const int hint = HintAt(globalPos);
    if (hint == NoHint || (hint == m_shownHint && !entered))
        return;
    m_shownHint = hint;
    m_tutorial.ShowTutorialText(hint == ClearHint ? QString() : m_context.UiText(hint));
}

bool MidiForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        ShowHintAt(static_cast<QEnterEvent*>(event)->globalPosition().toPoint(), true);
        break;
    case QEvent::MouseMove:
        ShowHintAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), false);
        break;
    case QEvent::MouseButtonPress:
        // Reaching for the timing by hand leaves the default timing.
        if (watched == m_formats || watched == m_ticks || watched == m_ticks->lineEdit() ||
            watched == m_tempo)
            ClearDefaultTiming();
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Closing ---

void MidiForm::Ok()
{
    Stop();
    ApplySettings();
    ShowWriting(true);
    FileError error;
    const bool saved = m_export.Save(m_filename, m_settings, &error);
    ShowWriting(false);
    if (!saved) {
        // Reported once; the window stays open with its settings.
        ErrorClass::ErrorMessage(m_context.Dialog(),
                                 error.Number != 0 ? error.Number : FileError::FileAccess,
                                 error.Description);
        return;
    }
    m_exportChanged = false;
    CloseExport();
    accept();
}

void MidiForm::reject()
{
    CloseExport();
    QDialog::reject();
}

void MidiForm::CloseExport()
{
    if (m_closed)
        return;
    m_closed = true;
    RunContext& c = m_context;
    MCIClass& mci = c.MCI();
    c.Run.MidiFileWindowOpen = 0;
    mci.Mode.MidiFile = false;
    Stop();
    mci.SetPracticeTempo(1.0);
    mci.MIDIToggle = false;
    GUIClass(m_window, c).EnableAll(-1);
    c.Run.DialogOpen = 0;
    m_window.SetMainHelpContext(m_helpContext);
    // Whatever channel the file was given, the program plays on channel 13.
    mci.Channel = Channel13;
}

} // namespace fingrove
