/*
 * Puts Play, Pause and Stop buttons on the window and drives the MIDI-file player from them. Play
 * first asks the optional BeforePlay hook, then enables Pause, starts the player and starts the
 * position timer. Each timer tick reports the position through the optional ShowPosition hook and
 * presses Stop once the player reports it has finished. Stop resets the buttons and the player and
 * reports the player's start position.
 */
#include "app/MidiPlaybackControls.h"

#include "app/DesignPlacing.h"
#include "sound/MidiFilePlayer.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace fingrove {

namespace {

// Where the buttons stand on the design screen, in twips.
constexpr QRect PlayPlace{120, 5100, 900, 420};
constexpr QRect PausePlace{1080, 5100, 900, 420};
constexpr QRect StopPlace{2040, 5100, 900, 420};

} // namespace

MidiPlaybackControls::MidiPlaybackControls(QWidget& window, WindowLayout& layout,
                                           const UiTextTable& texts, MidiFilePlayer& player)
    : QObject(&window), m_player(player)
{
    m_play = Named(new QPushButton(QStringLiteral("Play")), "PlayButton");
    // Play is checkable, so it stays down as a sign that the file is playing.
    m_play->setCheckable(true);
    m_play->setIcon(window.style()->standardIcon(QStyle::SP_MediaPlay));
    m_play->setToolTip(texts.UiText(TextId::PlayMidiFileTip));
    PlaceAt(layout, m_play, &window, PlayPlace);
    m_pause = Named(new QPushButton(QStringLiteral("Pause")), "PauseButton");
    m_pause->setCheckable(true);
    m_pause->setIcon(window.style()->standardIcon(QStyle::SP_MediaPause));
    // Pause can be used only between a successful Play and the next Stop.
    m_pause->setEnabled(false);
    PlaceAt(layout, m_pause, &window, PausePlace);
    m_stop = Named(new QPushButton(QStringLiteral("Stop")), "StopButton");
    m_stop->setIcon(window.style()->standardIcon(QStyle::SP_MediaStop));
    PlaceAt(layout, m_stop, &window, StopPlace);

    m_timer.setInterval(PositionPeriod);
    connect(m_play, &QPushButton::clicked, this, &MidiPlaybackControls::Play);
    connect(m_pause, &QPushButton::toggled, this, &MidiPlaybackControls::PauseToggled);
    connect(m_stop, &QPushButton::clicked, this, &MidiPlaybackControls::Stop);
    connect(&m_timer, &QTimer::timeout, this, &MidiPlaybackControls::PositionTick);
}

bool MidiPlaybackControls::Playing() const
{
    return m_player.Playing();
}

void MidiPlaybackControls::Play()
{
    // Play pressed again while playing stays pressed.
    if (m_player.Playing()) {
        // A click on a checkable button toggles it off, so it is pressed down again here.
        m_play->setChecked(true);
        return;
    }
    // With no BeforePlay hook set, playing goes ahead without asking.
    if (BeforePlay && !BeforePlay()) {
        m_play->setChecked(false);
        return;
    }
    m_pause->setEnabled(true);
    m_play->setChecked(true);
    if (!m_player.Play()) {
        // When the player cannot start, Stop puts the buttons back and shows the start position.
        Stop();
        return;
    }
    m_timer.start();
}

void MidiPlaybackControls::PauseToggled(bool paused)
{
    m_player.Pause(paused);
}

void MidiPlaybackControls::Stop()
{
    m_timer.stop();
    {
        // Blocking keeps the unchecking from reaching PauseToggled, which would otherwise resume
        // the player just before stopping it.
        const QSignalBlocker block(m_pause);
        m_pause->setChecked(false);
    }
    m_pause->setEnabled(false);
    m_player.Stop();
    m_play->setChecked(false);
    if (ShowPosition)
        ShowPosition(m_player.Start());
}

void MidiPlaybackControls::PositionTick()
{
    if (ShowPosition)
        ShowPosition(m_player.Position());
    // The end is handled through the Stop button's click, so its clicked signal reaches Stop as a
    // user press would.
    if (m_player.Finished())
        m_stop->click();
}

} // namespace fingrove
