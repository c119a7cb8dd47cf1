#pragma once

#include "audio/AudioOutput.h"
#include "base/Checked.h"
#include "base/Random.h"
#include "display/Runtime.h"
#include "display/Stage.h"

/// Owns what App points at. While it exists the registry is filled; there is one at a time.
class Services {
public:
    /// `root` is the folder that holds config.json and ui/.
    Services(Clock& clock, const QString& root, Random random, AudioOutput& audio);
    ~Services();

    Runtime runtime;
    const std::shared_ptr<Stage> stage;

private:
    template <class T, class... Args>
    void provide(Checked<T>& slot, Args&&... args);
    template <class T>
    void lend(Checked<T>& slot, T& service);
    void tellBrokenFiles();

    Random random;
    /// Named on standard error, and not yet to the player.
    QStringList untold;
    QObject context;
    Lifetime life;
};
