#pragma once

#include "assets/Fetcher.h"
#include "audio/AudioOutput.h"

/// One music track and any number of effects, by sound id. A sound that cannot be loaded is silence.
class SoundManager {
public:
    static constexpr int forever = 10'000'000;

    SoundManager(Fetcher& fetcher, AudioOutput& output) : fetcher(fetcher), output(output) {}

    /// As the music track when `isMain`, starting `pos` milliseconds in.
    void playSound(const QString& id, int repeat = 1, bool isMain = false, double pos = 0);
    /// Makes it the music track, for as long as no other is.
    void playMusic(const QString& id) { playSound(id, forever, true); }
    /// Starts the current track again from its beginning.
    void playMain() { playMusic(QString(track)); }
    void stopMain();

    bool muteMusic() const { return musicMuted; }
    void setMuteMusic(bool mute);
    bool muteEffect() const { return effectsMuted; }
    void setMuteEffect(bool mute) { effectsMuted = mute; }
    double volume() const { return musicVolume; }
    void setVolume(double volume);

private:
    struct Sound {
        std::optional<QByteArray> bytes;
        std::vector<Callback<const QByteArray&>> waiting;
    };

    void withSound(const QString& id, Callback<const QByteArray&> use);

    Fetcher& fetcher;
    AudioOutput& output;
    QHash<QString, Sound> sounds;
    QString track;
    bool musicMuted = false, effectsMuted = false;
    double musicVolume = 1;
    Lifetime life, music;
};
