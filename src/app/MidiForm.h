#pragma once

#include "app/WindowLayout.h"
#include "song/MidiExport.h"
#include "song/MidiExportSettings.h"
#include "sound/MidiFilePlayer.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QTabWidget;

namespace fingrove {

class MainWindow;
class MidiInstrumentPage;
class MidiPlaybackControls;
class MidiTargetPage;
class MidiTimingPage;
class RunContext;
class StrumPlayer;
class TutorialListener;

// The MIDI export window: the timing format, tempo, time signature, instrument,
// channel, pan, range and closing bar of the file the chord sequence is written
// to, on three pages. The events are built whenever a setting changes and Play
// or OK needs them; Play sounds the built file through the MIDI-file player,
// OK writes it. While it is open the main window's choices rest and the engine
// plays the file on the channel chosen; it is left on channel 13 when the
// window closes.
class MidiForm : public QDialog {
    Q_OBJECT
public:
    // File menu "Export to Midi File": stops a playing strum, asks where to
    // write the file and, unless that is cancelled, opens the window modally.
    static void Export(RunContext& context, MainWindow& window, StrumPlayer& player);

    // The window over `window`, writing to `filename`; the events are built
    // with the default settings before it shows.
    MidiForm(RunContext& context, MainWindow& window, StrumPlayer& player, QString filename);
    ~MidiForm() override;

    // OK: builds the events afresh, writes the file and closes; a file that
    // cannot be written is reported once and the window stays open.
    void Ok();
    // Cancel, the Escape key and the window's close button.
    void reject() override;

    // The window's size in twips on the 12000 x 9000 twip design screen.
    static constexpr int DesignWidth = 7800;
    static constexpr int DesignHeight = 5700;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void BuildButtons();
    void ScaleToScreen();
    void WatchPointer();
    void Connect();

    // The events.
    void Changed();
    void ApplySettings();
    bool ApplyChanges();
    // Builds afresh when a setting changed since the last play, and sets the
    // player's speed from the new file's timing; false when it cannot be built.
    bool PrepareToPlay();
    void RangeChanged();
    void ShowWriting(bool writing);
    void ShowPosition(long ticks);
    void PositionMoved(int value);

    // The mouse's explanation in the main window's message box: a text id,
    // 0 to clear the box, -1 for nothing to say.
    int HintAt(QPoint globalPos) const;
    void ShowHintAt(QPoint globalPos, bool entered);

    void CloseExport();

    RunContext& m_context;
    MainWindow& m_window;
    TutorialListener& m_tutorial;
    MidiExport m_export;
    MidiFilePlayer m_player;
    WindowLayout m_layout;
    QString m_filename;
    MidiExportSettings m_settings;

    bool m_exportChanged = false;
    int m_shownHint = -1;
    int m_helpContext = 0;
    bool m_closed = false;

    QTabWidget* m_tabs;
    MidiTimingPage* m_timing;
    MidiInstrumentPage* m_instrument;
    MidiTargetPage* m_target;
    MidiPlaybackControls* m_playback;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace fingrove
