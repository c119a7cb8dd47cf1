/*
 * Moves node properties toward their targets as the clock runs. to() records a run and takes the
 * properties it shares with earlier runs on the node away from them; advance() steps the runs
 * whose start has come, sweeps out the dead ones and then updates the nodes' scaling flags. A run
 * is dead once its owner token is blank or its node is gone, and finishing, killing and being
 * fully replaced all blank that token.
 */
#include "anim/Tweens.h"

#include "base/Guard.h"
#include "display/Node.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

namespace {

double eased(Ease ease, double progress) {
    // Indexed by Ease, so the order must match that enum.
    static const QEasingCurve curves[] = {QEasingCurve::Linear, QEasingCurve::OutQuad, QEasingCurve::OutBack,
                                          QEasingCurve::InOutBack};
    // Exactly 1 at the end, so that the last step lands on the target even when the clock has run
    // past it.
    return progress >= 1 ? 1 : curves[int(ease)].valueForProgress(progress);
}

} // namespace

void Tweens::to(Lifetime& owner, Node& node, double seconds, Tween tween) {
    const auto either = [](auto first, auto second) { return first ? first : second; };
    const auto run = std::make_shared<Run>(Run{
        .node = node.shared_from_this(),
        .address = &node,
        .owner = owner.token(),
        .start = clock.ticks() + tween.delay * 1000,
        .duration = seconds * 1000,
        .to = {tween.x, tween.y, tween.width, tween.height, either(tween.scaleX, tween.scale),
               either(tween.scaleY, tween.scale), tween.rotation, either(tween.autoAlpha, tween.alpha), tween.value}});
    // Moved only now, since the targets above are read from it.
    run->tween = std::move(tween);

    for (const auto& earlier : runs) {
        if (earlier->address != &node)
            continue;
        // An earlier run of x and alpha that meets a new one of x goes on with alpha alone and
        // without its callbacks; one of x only has no target left and is retired.
        for (int property = 0; property < PropertyCount; ++property) {
            if (!run->to[property] || !earlier->to[property])
                continue;
            earlier->to[property].reset();
            earlier->tween.onUpdate = earlier->tween.onComplete = nullptr;
            if (earlier->to == decltype(earlier->to)())
                earlier->owner = {};
        }
    }
    runs.push_back(run);
    // The duration is not above 0 here, so the step takes progress as 1: it writes the targets and
    // runs the callbacks before to() returns.
    if (seconds <= 0 && run->tween.delay <= 0)
        step(*run);
}

// The properties stay as last written and no completion runs. The entries still count for busy()
// until the next advance().
void Tweens::kill(Node& node) {
    for (const auto& run : runs)
        if (run->address == &node)
            run->owner = {};
}

bool Tweens::busy() const {
    return !runs.empty();
}

void Tweens::advance() {
    // Walks a copy, because a callback may call to() and grow the list. Each run is asked again
    // whether it is alive, since a callback before it may have killed it.
    for (const auto& run : std::vector(runs))
        if (run->alive() && clock.ticks() >= run->start)
            guarded([&] { step(*run); });
    std::vector<std::shared_ptr<Node>> ended;
    std::erase_if(runs, [&](const auto& run) {
        if (run->alive())
            return false;
        if (auto node = run->node.lock())
            ended.push_back(std::move(node));
        return true;
    });
    const auto resizes = [](const auto& ends) { return ends[Width] || ends[Height] || ends[ScaleX] || ends[ScaleY]; };
    // One breath ending while the next waits to begin is one change of size: redrawing it sharp in between, and
    // smooth again, would repaint it twice for nothing.
    for (const auto& node : ended)
        if (std::ranges::none_of(runs, [&](const auto& run) { return run->address == node.get() && resizes(run->to); }))
            setScaling(*node, false);
    for (const auto& run : runs)
        if (resizes(run->from))
            if (const auto node = run->node.lock()) // a dropped completion may have been its last owner
                setScaling(*node, true, slight(*run));
}

/// A slight scaling, such as a breath, passes again and again through the same few sizes on the device.
bool Tweens::slight(const Run& run) {
    constexpr double most = 0.05;
    if (run.from[Width] || run.from[Height])
        return false;
    // Going from 1 to 1.04 is a change of 0.04 and passes; 1 to 1.1 does not. A start of 0 allows
    // no ratio and counts as large.
    return std::ranges::all_of(std::array{ScaleX, ScaleY}, [&](int property) {
        const auto &from = run.from[property], &to = run.to[property];
        return !from || !to || (*from != 0 && std::abs(*to / *from - 1) <= most);
    });
}

void Tweens::step(Run& run) {
    const auto node = run.node.lock();
    const double progress = run.duration > 0 ? (clock.ticks() - run.start) / run.duration : 1;
    decltype(run.to) next;
    for (int property = 0; property < PropertyCount; ++property) {
        if (!run.to[property])
            continue;
        // Read at the first step and not in to(), so a delayed tween starts from where the node is
        // by then.
        if (!run.from[property])
            run.from[property] = read(*node, property);
        // From 0 to 200 over 1000 ms, at 500 ms: Linear gives 100, while QuadOut is 0.75 of the
        // way and gives 150.
        next[property] = std::lerp(*run.from[property], *run.to[property], eased(run.tween.ease, progress));
    }
    // A scale held back is not lost: the node keeps its old one, and later steps are measured
    // against that until the difference shows. The final step is exempt, so the target is reached.
    if (progress < 1 && (next[ScaleX] || next[ScaleY]) &&
        scalesInvisibly(*node, {next[ScaleX].value_or(node->scaleX()), next[ScaleY].value_or(node->scaleY())}))
        next[ScaleX] = next[ScaleY] = std::nullopt;
    for (int property = 0; property < PropertyCount; ++property) {
        if (next[property])
            write(*node, property, *next[property], run.tween.autoAlpha.has_value());
    }
    // Copied first, because the call may start a tween that clears onUpdate in this very run.
    if (const auto update = run.tween.onUpdate)
        update();
    if (progress < 1 || !run.alive())
        return;
    // Retired before the completion, which may itself start the next tween on this node.
    run.owner = {};
    if (const auto complete = run.tween.onComplete)
        complete();
}

/// Scaling is the dearest kind of painting, so a slow one, such as a figure's breath, waits until some corner of what
/// the node covers on the device would move by a whole pixel across or down.
bool Tweens::scalesInvisibly(const Node& node, QPointF scale) {
    constexpr double smallestStep = 1;
    const QTransform outer = node.parentNode ? node.parentNode->toStage() : QTransform();
    const QTransform now = node.toParent() * outer;
    bool invertible = false;
    // Maps a device point from where it is now to where the new scale puts it. If something 400
    // pixels wide grows from its left edge by 0.002, the far corners move 0.8 and the step waits;
    // by 0.003 they move 1.2 and it is drawn.
    const QTransform change = now.inverted(&invertible) * node.toParent(scale) * outer;
    // Before its first paint, its own rectangle.
    const QRectF area = node.painted.isEmpty() ? now.mapRect(node.bounds()) : QRectF(node.painted);
    // A node at scale 0 has no inverse, and the false lets it grow from there.
    return invertible &&
           std::ranges::all_of(std::array{area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()},
                               [&](QPointF corner) {
                                   const QPointF moved = change.map(corner) - corner;
                                   return std::max(std::abs(moved.x()), std::abs(moved.y())) < smallestStep;
                               });
}

void Tweens::setScaling(Node& node, bool scaling, bool slightly) {
    node.change(node.isScaling, scaling);
    node.change(node.scalesSlightly, scaling && slightly);
}

double Tweens::read(const Node& node, int property) {
    if (property == GaugeValue)
        return dynamic_cast<const Gauge&>(node).value();
    // In the order of Property, which indexes it.
    constexpr std::array getters{&Node::x,      &Node::y,      &Node::width,    &Node::height,
                                 &Node::scaleX, &Node::scaleY, &Node::rotation, &Node::alpha};
    return (node.*getters[property])();
}

void Tweens::write(Node& node, int property, double value, bool autoHides) {
    switch (property) {
    case X:
        return node.setX(value);
    case Y:
        return node.setY(value);
    case Width:
        return node.setWidth(value);
    case Height:
        return node.setHeight(value);
    case ScaleX:
        // setScale() takes both axes, so the other one is handed back as it stands.
        return node.setScale(value, node.scaleY());
    case ScaleY:
        return node.setScale(node.scaleX(), value);
    case Rotation:
        return node.setRotation(value);
    case Alpha:
        return autoHides ? node.setAutoAlpha(value) : node.setAlpha(value);
    default:
        return dynamic_cast<Gauge&>(node).setValue(value);
    }
}
