/*
 * Shows a value as two stacked images of the same size and clips the upper one, so its picture is
 * cut off rather than squashed.
 */
#include "ui/ProgressBar.h"

#include "base/Number.h"

ProgressBar::ProgressBar(const Props& props)
    : track(add<Image>({}, {.grid = props.grid})), fill(add<Image>({}, {.grid = props.grid})) {
    setSkin(props.skin);
    ProgressBar::setValue(props.value);
}

void ProgressBar::setValue(double value) {
    fraction = std::clamp(orZero(value), 0.0, 1.0);
    fill.setVisible(fraction > 0);
    fill.setClip(QRectF(0, 0, width() * fraction, height()));
}

void ProgressBar::setSkin(const QString& skin) {
    track.setSkin(skin);
    fill.setSkin(skin + "$bar");
}

void ProgressBar::resized() {
    track.setSize(width(), height());
    fill.setSize(width(), height());
    // The clip is in pixels, so a new size needs it reckoned again.
    setValue(fraction);
}
