#pragma once

#include <QWidget>
#include <optional>

class QComboBox;

namespace fingrove {

class ProgramFolder;
class UiTextTable;
class WindowLayout;
struct MidiExportSettings;

// The export window's "Instrument / Channel" page: the General MIDI program
// of the file's instrument track, its channel, and two notes on what they do.
class MidiInstrumentPage : public QWidget {
    Q_OBJECT
public:
    MidiInstrumentPage(const UiTextTable& texts, WindowLayout& layout);

    // Offers the 128 programs, by their names in the instrument list (program
    // 0 by its number alone), and the 16 channels, showing the instrument and
    // channel of `settings` and taking the instrument's name into them.
    void Fill(const ProgramFolder& folder, MidiExportSettings& settings);
    // From here on the controls answer the user.
    void Connect();

    // The instrument, its name and the channel shown.
    void ApplyTo(MidiExportSettings& settings) const;

    // 0, the message box cleared, when `control` is this page.
    std::optional<int> HintOver(const QWidget* control) const;

signals:
    void Changed();
    // A channel 0..15 was chosen.
    void ChannelChosen(int channel);

private:
    QComboBox* m_instruments;
    QComboBox* m_channels;
};

} // namespace fingrove
