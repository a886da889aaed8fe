#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace fingrove {

// Plays a Standard MIDI File through the built-in synthesizer's General MIDI
// SoundFont with no sound device, as fast as the machine goes, into a WAV file
// (44.1 kHz, 16 bits, stereo). The file's own clock decides every note's
// sample: its tempo changes under ticks per quarter note, or its frame rate
// under SMPTE timing. The sound runs on a little after the file's last event,
// so the last notes ring out instead of being cut.
class AudioRender {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr int BytesPerSample = 2;
    // How long the sound runs on after the file ends.
    static constexpr double TailSeconds = 2.0;

    // `soundFont` empty: the built-in synthesizer's (FINGROVE_SOUNDFONT or the
    // system's General MIDI SoundFont).
    explicit AudioRender(QString soundFont = QString());

    // Told the part rendered so far, 0..1, now and then.
    std::function<void(double done)> Progress;

    // Renders `midi` into `wavPath` through a temporary file, so a failure
    // leaves no file and an older one as it was. False, with Error() saying
    // why on one line, when the MIDI bytes are not a MIDI file, the SoundFont
    // is missing or will not load, or the file cannot be written.
    bool Render(const QByteArray& midi, const QString& wavPath);

    const QString& Error() const { return m_error; }
    const QString& SoundFont() const { return m_soundFont; }
    // The length of the last render in frames (one sample of each channel).
    qint64 Frames() const { return m_frames; }
    // The length of `frames` frames in seconds.
    static double Seconds(qint64 frames) { return static_cast<double>(frames) / SampleRate; }

private:
    struct RenderingSynth;

    bool Fail(const QString& reason);
    // Starts a synthesizer with the SoundFont loaded; false, with the error
    // set, when the SoundFont is missing or will not load.
    bool StartSynth(RenderingSynth& synth);

    QString m_soundFont;
    QString m_error;
    qint64 m_frames = 0;
};

} // namespace fingrove
