#include "display/Stage.h"

#include "base/Number.h"

#include <QPainter>

Stage::Stage(int width, int height) {
    isOnStage = true;
    setSize(width, height);
}

void Stage::resized() {
    constexpr qsizetype framesKept = 9, leastBudget = 24 << 20;
    cache.setBudget(std::max<qsizetype>(leastBudget, toInt64(width() * height()) * 4 * framesKept));
    damage = rect().toRect();
    onResize();
}

Stage::Chain Stage::chainOf(Node* node) {
    Chain chain;
    for (; node; node = node->parent())
        chain.push_back(node->shared_from_this());
    return chain;
}

Stage::Chain Stage::chainAt(QPointF position) {
    lastPosition = position;
    Node* hit = hitTest(position);
    return chainOf(hit ? hit : this);
}

void Stage::dispatch(const Chain& chain, PointerEvent event) {
    if (event.type == Pointer::Click && std::ranges::any_of(chain, &Node::disabled))
        return;
    for (const auto& node : chain)
        if (!event.stopped || dynamic_cast<Stage*>(node.get()))
            node->deliver(event);
}

void Stage::hover(const Chain& now) {
    if (now == hovered)
        return;
    const Chain before = std::exchange(hovered, now);
    const auto notify = [&](const Chain& nodes, const Chain& except, Pointer type) {
        for (const auto& node : nodes)
            if (std::ranges::find(except, node) == except.end())
                dispatch({node}, {type, node.get(), lastPosition});
    };
    notify(before, now, Pointer::RollOut);
    notify(now, before, Pointer::RollOver);
    onHover(now.empty() ? nullptr : now.front().get());
}

void Stage::press(QPointF position) {
    const Chain chain = pressed = chainAt(position);
    tapCancelled = dragClaimed = false;
    hover(chain);
    if (const auto holder = focused.lock(); holder && !holder->contains(*chain.front()))
        setFocus(nullptr);
    dispatch(chain, {Pointer::Press, chain.front().get(), position});
}

void Stage::move(QPointF position) {
    const Chain under = chainAt(position);
    hover(pointerIsDown() && tapCancelled ? Chain() : under);
    const Chain chain = pointerIsDown() ? pressed : under;
    dispatch(chain, {Pointer::Move, chain.front().get(), position});
}

void Stage::release(QPointF position) {
    const Chain chain = std::exchange(pressed, {});
    if (chain.empty())
        return;
    Node* target = chain.front().get();
    dispatch(chain, {Pointer::Release, target, position});
    if (!tapCancelled && chainAt(position).front().get() == target)
        dispatch(chain, {Pointer::Click, target, position});
}

void Stage::wheel(QPointF position, double notches) {
    const Chain chain = chainAt(position);
    dispatch(chain, {Pointer::Wheel, chain.front().get(), position, notches});
}

void Stage::leave() {
    hover({});
}

void Stage::key(const KeyEvent& event) {
    if (!focus() || !focus()->key(event))
        onKey(event);
}

Qt::CursorShape Stage::pointerShape() const {
    for (const auto& node : hovered)
        if (node->disabled() || node->cursor() != Qt::ArrowCursor)
            return node->disabled() ? Qt::ArrowCursor : node->cursor();
    return Qt::ArrowCursor;
}

Focusable* Stage::focus() const {
    const auto node = focused.lock();
    return node && contains(*node) ? dynamic_cast<Focusable*>(node.get()) : nullptr;
}

void Stage::setFocus(Node* node) {
    if (focused.lock().get() == node)
        return;
    if (focus())
        onEndComposition(Composition::Commit);
    const auto before = std::exchange(focused, node ? node->weak_from_this() : std::weak_ptr<Node>()).lock();
    if (before.get() == node)
        return;
    if (auto* loser = dynamic_cast<Focusable*>(before.get()))
        loser->focusChanged(false);
    if (auto* winner = dynamic_cast<Focusable*>(node))
        winner->focusChanged(true);
    onFocusMove();
}

QRegion Stage::takeDamage() {
    collectDamage({}, rect().toRect(), false, damage);
    // Past a few pieces, walking the tree for each costs more than the pixels between them.
    constexpr int mostPieces = 48;
    const QRegion changed = std::exchange(damage, {});
    return changed.rectCount() > mostPieces ? changed.boundingRect() : changed;
}

void Stage::render(QPainter& painter, const QRegion& region) {
    collectDamage({}, rect().toRect(), false, damage);
    // Qt's painter hands each blend of more than 95 rows to its thread pool and waits for it: a wake-up pair for
    // every picture, which costs more than the blend at these sizes. Bands below that stay on this thread.
    constexpr int band = 64;
    for (const QRect& whole : region) {
        // Under a backdrop that fills the rectangle, nothing need be painted: not even the black.
        const Node* cover = nullptr;
        findCover({}, 1, rect().toRect(), whole, cover);
        for (int top = whole.top(); top <= whole.bottom(); top += band) {
            const QRect area(whole.left(), top, whole.width(), std::min(band, whole.bottom() + 1 - top));
            painter.save();
            painter.setClipRect(area);
            if (!cover)
                painter.fillRect(area, Qt::black);
            const Node* beneathUntil = cover;
            paintTree({painter, cache}, area, beneathUntil);
            painter.restore();
        }
    }
}
