#pragma once

#include "ui/Image.h"

struct ScrollBarProps {
    /// The track; the thumb is this name with "$bar". Without one the bar is invisible but still scrolls.
    QString skin;
    bool horizontal = false;
};

/// The scroll position along one axis, with the dragging and wheeling of the content that it scrolls.
class ScrollBar : public Gauge {
public:
    using Props = ScrollBarProps;
    static constexpr double thickness = 12;

    explicit ScrollBar(const Props& props);

    std::function<void()> onChange;
    bool scrollsByDrag, scrollsByWheel;

    double value() const override { return offset; }
    void setValue(double value) override;
    /// As setValue(), and ends any gliding.
    void jumpTo(double value);
    double max() const { return std::max(0.0, content - view); }
    /// The lengths of the whole content and of what shows of it.
    void setRange(double content, double view);
    /// Lies along the right or bottom edge of an area.
    void dock(QSizeF area);

    /// For the scrolled control to call with the events that reach it.
    void follow(PointerEvent& event, const Node& scrolled);

protected:
    bool wantsPointer() const override { return true; }
    void pointer(PointerEvent& event) override;

private:
    enum class Gesture { None, Pressed, Dragging, Thumb };

    double along(QPointF point) const { return horizontal ? point.x() : point.y(); }
    double thumbLength() const;
    void drag(QPointF position, Stage& stage);
    void glide();
    void placeThumb();

    Image &track, &thumb;
    bool horizontal;
    double offset = 0, content = 0, view = 0;
    Gesture gesture = Gesture::None;
    QPointF pressedAt;
    double offsetAtPress = 0, movedAt = 0, speed = 0;
};
