/*
 * Builds the Instrument / Channel page: two framed combo boxes and two wrapped notes, each placed
 * in `layout` at its twip position relative to its holder. Fill loads the 128 programs and 16
 * channels and shows the choice in the settings. Connect then wires the combo boxes to the page's
 * signals, so calling Fill first keeps the loading from emitting Changed or ChannelChosen. ApplyTo
 * reads the shown choice back into the settings, and HintOver answers only for the page's free
 * area.
 */
#include "app/MidiInstrumentPage.h"

#include "app/DesignPlacing.h"
#include "song/MidiExportSettings.h"
#include "sound/InstrumentListClass.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace fingrove {

namespace {

// An index in the instrument box is the program number itself, 0 to 127.
constexpr int Instruments = 128;
// The channel box shows 1 to 16, while its index, and the settings' channel, run 0 to 15.
constexpr int Channels = 16;
// Each instrument item keeps its bare name under this role, apart from the text it shows.
constexpr int NameRole = Qt::UserRole;

// Over the page itself the mouse clears the main window's message box.
constexpr int ClearHint = 0;

// Where the controls stand on the design screen, in twips, each relative to
// the page or frame that holds it.
constexpr QRect InstrumentFramePlace{120, 120, 4980, 1020};
constexpr QRect InstrumentsPlace{120, 390, 4740, 360};
constexpr QRect ChannelFramePlace{5220, 120, 2160, 1020};
constexpr QRect ChannelsPlace{120, 390, 1920, 360};
constexpr QRect SoundsNotePlace{120, 1320, 7260, 660};
constexpr QRect ChannelNotePlace{120, 2040, 7260, 660};

} // namespace

MidiInstrumentPage::MidiInstrumentPage(const UiTextTable& texts, WindowLayout& layout)
{
    setObjectName(QStringLiteral("InstrumentPage"));
    auto* instrumentFrame = new QGroupBox(texts.UiText(TextId::Instrument));
    PlaceAt(layout, instrumentFrame, this, InstrumentFramePlace);
    m_instruments = Named(new QComboBox, "Combo3");
    m_instruments->setToolTip(texts.UiText(TextId::InstrumentTip));
    PlaceAt(layout, m_instruments, instrumentFrame, InstrumentsPlace);
    auto* channelFrame = new QGroupBox(texts.UiText(TextId::ChannelNumber));
    PlaceAt(layout, channelFrame, this, ChannelFramePlace);
    m_channels = Named(new QComboBox, "Combo4");
    m_channels->setToolTip(texts.UiText(TextId::ChannelTip));
    PlaceAt(layout, m_channels, channelFrame, ChannelsPlace);
    for (const auto& [text, place] : {std::pair{TextId::ExternalSoundsNote, SoundsNotePlace},
                                      std::pair{TextId::ChannelChoiceNote, ChannelNotePlace}}) {
        auto* note = new QLabel(texts.UiText(text));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceAt(layout, note, this, place);
    }
    // The page reports the mouse moving over its free area.
    setMouseTracking(true);
}

void MidiInstrumentPage::Fill(const ProgramFolder& folder, MidiExportSettings& settings)
{
    // Program 0 has no name in the catalogue; it is offered by its number.
    QList<QString> names(Instruments);
    // Entries whose program falls outside 0..127 are skipped, and a later entry for the same
    // program overwrites an earlier one.
    for (const auto& entry : InstrumentListClass::FillInstrumentCombo(folder)) {
        if (entry.Program >= 0 && entry.Program < Instruments)
            names[entry.Program] = entry.Name.trimmed();
    }
    for (int program = 0; program < Instruments; ++program) {
        const QString& name = names[program];
        // For program 25 named "Steel" the item shows "25-Steel" and keeps "Steel" as its data.
        m_instruments->addItem((QString::number(program) + u'-' + name).trimmed(), name);
    }
    // A setting out of range is clamped, so 200 shows program 127 and -1 shows program 0.
    m_instruments->setCurrentIndex(std::clamp(settings.Instrument, 0, Instruments - 1));
    // The name is read from the shown item, so it matches the program even after clamping.
    settings.InstrumentName = m_instruments->currentData(NameRole).toString();
    for (int channel = 1; channel <= Channels; ++channel)
        m_channels->addItem(QString::number(channel));
    // Channel 9 in the settings shows as "10".
    m_channels->setCurrentIndex(std::clamp(settings.Channel, 0, Channels - 1));
}

void MidiInstrumentPage::Connect()
{
    // A new instrument only reports Changed, while a new channel also reports its 0-based index
    // through ChannelChosen.
    connect(m_instruments, &QComboBox::currentIndexChanged, this, [this] { emit Changed(); });
    connect(m_channels, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit ChannelChosen(index); });
}

void MidiInstrumentPage::ApplyTo(MidiExportSettings& settings) const
{
    // Because items were added in program order, the current index is the program number.
    settings.Instrument = m_instruments->currentIndex();
    settings.InstrumentName = m_instruments->currentData(NameRole).toString();
    settings.Channel = m_channels->currentIndex();
}

std::optional<int> MidiInstrumentPage::HintOver(const QWidget* control) const
{
    // Any other control gets no answer, which leaves the hint to the caller.
    if (control == this)
        return ClearHint;
    return std::nullopt;
}

} // namespace fingrove
