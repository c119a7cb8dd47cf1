#pragma once

#include "audio/AudioOutput.h"

#include <QList>

/// Notes what would have been heard.
struct RecordedAudio final : AudioOutput {
    /// Null while no music plays.
    std::optional<QByteArray> music;
    QList<QByteArray> effects;

    void playMusic(const QByteArray& mp3, int, double) override { music = mp3; }
    void stopMusic() override { music.reset(); }
    void setMusicVolume(double) override {}
    void playEffect(const QByteArray& mp3, int) override { effects << mp3; }
};
