/*
 * Steps through the strip on a timer that is started only while the clip is both playing and on
 * the stage. Leaving the stage ends the timer but keeps isPlaying, so coming back resumes.
 */
#include "ui/Clip.h"

#include "display/Runtime.h"

Clip::Clip(const Props& props)
    : Image({props.skin, props.grid, props.fit}), rows(props.rows), columns(props.columns),
      frameHeight(props.frameHeight), frame(props.index),
      interval(props.interval ? props.interval : Runtime::current().clipInterval), isPlaying(props.autoPlay) {}

void Clip::play() {
    isPlaying = loops = true;
    run();
}

void Clip::playOnce(Callback<> done) {
    setIndex(0);
    play();
    // After play(), which turns looping on.
    loops = false;
    finished = std::move(done);
}

void Clip::stop() {
    isPlaying = false;
    running.end();
}

void Clip::addedToStage() {
    run();
}

void Clip::removedFromStage() {
    running.end();
    Image::removedFromStage();
}

void Clip::run() {
    if (isPlaying && stage())
        Runtime::current().timers.doLoop(running, "step", interval, [this] { step(); });
}

void Clip::step() {
    if (loops || frame + 1 < frameCount())
        return setIndex((frame + 1) % frameCount());
    // Comes before the callback, since stopping afterwards would undo a play() made there.
    stop();
    finished();
}
