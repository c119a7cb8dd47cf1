#include "ui/View.h"

#include "display/Runtime.h"
#include "ui/Button.h"

#include <cmath>

void View::remember(const char* field, Node& node) {
    if (field && node.name.isEmpty())
        node.name = QString::fromLatin1(field);
    controls.emplace_back(field, node.shared_from_this());
}

Node* View::find(const QString& segment) {
    if (Node* named = child(segment))
        return named;
    for (const auto& [field, node] : controls)
        if (node->name == segment || (field && segment == QLatin1String(field)))
            return node.get();
    // The parts of furniture, such as a frame's close button, count as the view's. An embedded view keeps its own.
    for (const auto& [field, node] : controls)
        if (Node* part = field && dynamic_cast<View*>(node.get()) ? nullptr : node->child(segment))
            return part;
    return nullptr;
}

void View::after(const QString& timer, double milliseconds, std::function<void()> call) {
    Runtime::current().timers.doOnce(shown, timer, milliseconds, std::move(call));
}

void View::every(const QString& timer, double milliseconds, std::function<void()> call) {
    Runtime::current().timers.doLoop(shown, timer, milliseconds, std::move(call));
}

void View::cancel(const QString& timer) {
    Runtime::current().timers.clearTimer(shown, timer);
}

void View::countdown(const QString& timer, std::function<std::optional<double>()> draw) {
    const std::optional<double> left = draw();
    if (!left)
        return cancel(timer);
    // Wake just past the count's next second, not a second after this draw: ticks come a little late, and a
    // second's worth of lateness would skip a second. At a whole second the next one is at hand.
    double wait = std::fmod(*left, 1000);
    if (std::isnan(wait))
        wait = 1000;
    else if (wait < 0)
        wait += 1000;
    after(timer, wait + 1, [this, timer, draw = std::move(draw)] { countdown(timer, draw); });
}

void View::tween(Node& node, double seconds, Tween to) {
    Runtime::current().tweens.to(shown, node, seconds, std::move(to));
}

void View::stopTweens(Node& node) {
    Runtime::current().tweens.kill(node);
}

void View::removedFromStage() {
    shown.end();
    gc();
}

void Dialog::pointer(PointerEvent& event) {
    static const QStringList closing{"close", "cancel", "sure", "no", "ok", "yes"};
    if (event.type == Pointer::Click && dynamic_cast<Button*>(event.target) && closing.contains(event.target->name))
        close(event.target->name);
}
