#pragma once

#include "ui/Image.h"

struct ClipProps {
    QString skin;
    /// The strip's cells, counted row by row.
    int rows = 1, columns = 1;
    int index = 0;
    bool autoPlay = false;
    /// Milliseconds a frame; 0 takes the runtime's default.
    int interval = 0;
    Grid grid;
    Fit fit = Fit::Stretch;
    /// In place of `rows`, for strips of any length.
    int frameHeight = 0;
};

/// Shows one cell of a strip, or plays them in turn while it is on the stage.
class Clip : public Image {
public:
    using Props = ClipProps;
    explicit Clip(const Props& props);

    int frameCount() const { return rowCount() * columns; }
    int index() const { return frame; }
    void setIndex(int index) { change(frame, std::clamp(index, 0, frameCount() - 1)); }
    bool playing() const { return isPlaying; }

    /// Loops.
    void play();
    /// From the first frame to the last, where it stops.
    void playOnce(Callback<> done = {});
    void stop();

protected:
    Picture picture() const override { return Picture::cell(image(), frame % frameCount(), columns, rowCount()); }
    void addedToStage() override;
    void removedFromStage() override;

private:
    int rowCount() const { return frameHeight > 0 ? std::max(1, image().height() / frameHeight) : rows; }
    void run();
    void step();

    int rows, columns, frameHeight, frame, interval;
    bool isPlaying, loops = true;
    Callback<> finished;
    Lifetime running;
};
