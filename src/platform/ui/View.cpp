#include "ui/View.h"

#include "display/Runtime.h"
#include "ui/Button.h"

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

void View::countdown(const QString& timer, std::function<bool()> draw) {
    if (draw())
        after(timer, 1000, [this, timer, draw = std::move(draw)] { countdown(timer, draw); });
    else
        cancel(timer);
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
