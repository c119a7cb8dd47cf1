#pragma once

#include "ui/Image.h"

struct ProgressBarProps {
    /// The track; the fill is this name with "$bar".
    QString skin;
    Grid grid;
    double value = 0;
};

/// Fills from the left as its value goes from 0 to 1.
class ProgressBar : public Gauge {
public:
    using Props = ProgressBarProps;
    explicit ProgressBar(const Props& props);

    double value() const override { return fraction; }
    /// Clamped; NaN is 0.
    void setValue(double value) override;
    const QString& skin() const { return track.skin(); }
    void setSkin(const QString& skin);

protected:
    void resized() override;

private:
    Image &track, &fill;
    double fraction = 0;
};
