#pragma once

#include "base/Clock.h"
#include "base/Lifetime.h"

#include <QPointF>
#include <array>
#include <optional>

class Node;

enum class Ease { Linear, QuadOut, BackOut, BackInOut };

/// Where a tween ends. What is left out is left alone.
struct Tween {
    std::optional<double> x, y, width, height, scale, scaleX, scaleY, rotation, alpha;
    /// As alpha, and the node is hidden at 0 and shown above.
    std::optional<double> autoAlpha;
    /// Of a progress bar or scroll bar.
    std::optional<double> value;
    /// In seconds.
    double delay = 0;
    Ease ease = Ease::QuadOut;
    std::function<void()> onUpdate, onComplete;
};

/// A new tween takes its properties from the node's earlier ones, whose completions then never run.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock(clock) {}

    /// Stops where it is when `owner` or the node ends. Without duration and delay it completes at once.
    void to(Lifetime& owner, Node& node, double seconds, Tween tween);
    void kill(Node& node);

    void advance();
    bool busy() const;

private:
    enum Property { X, Y, Width, Height, ScaleX, ScaleY, Rotation, Alpha, GaugeValue, PropertyCount };

    struct Run {
        std::weak_ptr<Node> node;
        const Node* address;
        Lifetime::Token owner;
        Tween tween;
        double start, duration;
        std::array<std::optional<double>, PropertyCount> from, to;

        bool alive() const { return owner && !node.expired(); }
    };

    static double read(const Node& node, int property);
    static void write(Node& node, int property, double value, bool autoHides);
    static bool scalesInvisibly(const Node& node, QPointF scale);
    static bool slight(const Run& run);
    static void setScaling(Node& node, bool scaling, bool slightly = false);
    void step(Run& run);

    const Clock& clock;
    std::vector<std::shared_ptr<Run>> runs;
};
