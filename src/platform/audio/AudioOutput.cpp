#include "audio/AudioOutput.h"

#include "base/Number.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <optional>

namespace {

/// Without a sound card, the drivers that would look for one print a screenful of errors each: try only the sound
/// servers then, unless the user named the drivers. False when there is nothing to try.
bool chooseDrivers() {
    if (qEnvironmentVariableIsSet("SDL_AUDIODRIVER") || QFileInfo::exists("/dev/snd"))
        return true;
    QStringList servers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (const QString name = SDL_GetAudioDriver(i); name == "pipewire" || name == "pulseaudio")
            servers << name;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, servers.join(u',').toUtf8().constData());
    return !servers.isEmpty();
}

class Mixer final : public AudioOutput {
public:
    ~Mixer() override {
        if (opened.value_or(false)) {
            stopMusic();
            Mix_HaltChannel(-1);
            for (Mix_Chunk* chunk : std::as_const(effects))
                Mix_FreeChunk(chunk);
            Mix_CloseAudio();
        }
        if (opened)
            SDL_Quit();
    }

    void playMusic(const QByteArray& mp3, int plays, double offsetMilliseconds) override {
        stopMusic();
        if (!open())
            return;
        streamed = mp3;
        music = Mix_LoadMUSType_RW(source(streamed), MUS_MP3, SDL_TRUE);
        Mix_VolumeMusic(volume);
        if (music)
            Mix_FadeInMusicPos(music, plays, 0, offsetMilliseconds / 1000);
    }

    void stopMusic() override {
        if (music)
            Mix_FreeMusic(std::exchange(music, nullptr));
    }

    void setMusicVolume(double fraction) override {
        volume = roundToInt(std::clamp(fraction, 0.0, 1.0) * MIX_MAX_VOLUME);
        if (music)
            Mix_VolumeMusic(volume);
    }

    void playEffect(const QByteArray& mp3, int plays) override {
        if (!open())
            return;
        if (!effects.contains(mp3))
            effects.insert(mp3, Mix_LoadWAV_RW(source(mp3), SDL_TRUE));
        if (Mix_Chunk* chunk = effects.value(mp3))
            Mix_PlayChannel(-1, chunk, std::max(0, plays - 1));
    }

private:
    static SDL_RWops* source(const QByteArray& bytes) { return SDL_RWFromConstMem(bytes.data(), int(bytes.size())); }

    bool open() {
        if (!opened) {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            opened = chooseDrivers() && SDL_Init(SDL_INIT_AUDIO) == 0 &&
                     Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
            if (*opened) {
                Mix_AllocateChannels(16);
            } else {
                const QString why = SDL_GetError();
                std::fprintf(stderr, "No sound device answered%s: the game plays without sound.\n",
                             qUtf8Printable(why.isEmpty() ? QString() : " (" + why + ")"));
                // Without a device, its watch for new ones would wake ten times a second for nothing.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        return *opened;
    }

    std::optional<bool> opened;
    Mix_Music* music = nullptr;
    /// The mixer reads the music from here while it plays.
    QByteArray streamed;
    int volume = MIX_MAX_VOLUME;
    QHash<QByteArray, Mix_Chunk*> effects;
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::device() {
    return std::make_unique<Mixer>();
}
