#pragma once

#include <QByteArray>
#include <memory>

/// Plays MP3 data: one music channel, and effects that overlap. Bad data plays as silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playMusic(const QByteArray& mp3, int plays, double offsetMilliseconds) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(double volume) = 0;
    virtual void playEffect(const QByteArray& mp3, int plays) = 0;

    /// The machine's sound device, opened at the first sound; silent if there is none.
    static std::unique_ptr<AudioOutput> device();
};
