/*
 * Plays sounds by id, fetching each file once and keeping its bytes. Effects are tied to `life`
 * and music to `music`, so stopMain() also drops a track that is still loading.
 */
#include "core/global/SoundManager.h"

void SoundManager::playSound(const QString& id, int repeat, bool isMain, double pos) {
    if (id.isEmpty())
        return;
    if (!isMain) {
        // The mute state at the time of the request decides, even if the file arrives later.
        withSound(id, {life, [=, this, muted = effectsMuted](const QByteArray& mp3) {
                           if (!muted)
                               output.playEffect(mp3, repeat);
                       }});
        return;
    }
    // Remembered even while muted, so that unmuting can start it.
    track = id;
    if (musicMuted)
        return;
    stopMain();
    withSound(id, {music, [=, this](const QByteArray& mp3) { output.playMusic(mp3, repeat, pos); }});
}

void SoundManager::stopMain() {
    music.end();
    output.stopMusic();
}

void SoundManager::setMuteMusic(bool mute) {
    musicMuted = mute;
    mute ? stopMain() : playMain();
}

void SoundManager::setVolume(double volume) {
    musicVolume = volume;
    output.setMusicVolume(volume);
}

void SoundManager::withSound(const QString& id, Callback<const QByteArray&> use) {
    Sound& sound = sounds[id];
    if (sound.bytes)
        return use(*sound.bytes);
    sound.waiting.push_back(std::move(use));
    // The first waiter starts the fetch; later ones join it.
    if (sound.waiting.size() > 1)
        return;
    const auto arrived = [this, id](const std::optional<QByteArray>& bytes) {
        // A failed load is stored as empty bytes and not fetched again.
        const QByteArray mp3 = sounds[id].bytes.emplace(bytes.value_or(QByteArray()));
        for (const auto& waiting : std::exchange(sounds[id].waiting, {}))
            waiting(mp3);
    };
    fetcher.fetch("mp3/" + id + ".mp3", Callback<const std::optional<QByteArray>&>(life, arrived));
}
