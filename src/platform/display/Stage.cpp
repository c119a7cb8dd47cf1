#include "display/Stage.h"

#include "base/Number.h"
#include "display/Blend.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace {

using Runs = std::vector<std::vector<std::pair<int, int>>>;

/// Where in each of `rows` two pictures of one size differ. Blending two pixels that agree gives the same pixel, so
/// runs take in short gaps and are widened to whole groups of eight, which the blend does at once.
void findDifferences(const QImage& one, const QImage& other, int top, int bottom, Runs& runs) {
    constexpr int shortGap = 16, group = 8;
    const int width = one.width();
    runs.resize(one.height());
    for (int y = std::max(top, 0); y <= std::min(bottom, one.height() - 1); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(other.constScanLine(y));
        auto& row = runs[y];
        row.clear();
        for (int x = 0; x < width;) {
            while (x < width && a[x] == b[x])
                ++x;
            const int start = x;
            while (x < width && a[x] != b[x])
                ++x;
            if (x == start)
                continue;
            const int length = std::min(width, (x - start + group - 1) / group * group);
            const int end = std::min(width, start + length), first = end - length;
            if (!row.empty() && first - row.back().second < shortGap)
                row.back().second = std::max(row.back().second, end);
            else
                row.emplace_back(first, end);
            x = std::max(x, end);
        }
    }
}

/// Paints `area` as `opacity` of the way from one end of a fade to the other, placed at `at`, in one pass where the
/// painter paints straight onto a picture: its two blits would write each pixel twice, and blend even where the ends
/// agree. Within `shown` the device already holds the pixels in which the ends agree, so only the others are painted.
/// False where it does not paint onto a picture.
bool blendOnto(QPainter& painter, const QRegion& area, const QRegion& shown, QPoint at, const QImage& from,
               const QImage& to, const Runs& differ, double opacity) {
    QImage* device = blend::plainDevice(painter);
    if (!device || painter.hasClipping() || from.devicePixelRatio() != 1 || from.format() != QImage::Format_RGB32 ||
        to.format() != from.format() || std::ssize(differ) != from.height() ||
        !device->rect().contains(area.boundingRect()))
        return false;
    const int alpha = qRound(std::clamp(opacity, 0.0, 1.0) * 256) * 255 >> 8;
    // Asked once: each of these checks and detaches the picture when asked for a row.
    uchar* const outBits = device->bits();
    const uchar *const fromBits = from.constBits(), *const toBits = to.constBits();
    const qsizetype outLine = device->bytesPerLine(), endLine = from.bytesPerLine();
    const auto paint = [&](const QRegion& part, bool agreeingShown) {
        for (const QRect& rect : part)
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                auto* out = reinterpret_cast<quint32*>(outBits + y * outLine) + at.x();
                const auto* a = reinterpret_cast<const quint32*>(fromBits + (y - at.y()) * endLine);
                const auto* b = reinterpret_cast<const quint32*>(toBits + (y - at.y()) * endLine);
                const int left = rect.left() - at.x(), right = rect.right() + 1 - at.x();
                const auto agree = [&](int start, int end) {
                    if (!agreeingShown && end > start)
                        std::memcpy(out + start, a + start, (end - start) * sizeof(quint32));
                };
                int x = left;
                for (const auto& [start, end] : differ[y - at.y()]) {
                    const int first = std::clamp(start, left, right), last = std::clamp(end, left, right);
                    agree(x, first);
                    blend::row(out + first, a + first, b + first, last - first, alpha);
                    x = std::max(x, last);
                }
                agree(x, right);
            }
    };
    paint(area - shown, false);
    paint(area & shown, true);
    return true;
}

/// A region's rectangles, with those of one column that meet joined again: a region breaks a rectangle wherever
/// another begins or ends beside it, and each piece would cost a walk of the tree.
std::vector<QRect> columnsOf(const QRegion& region) {
    std::vector<QRect> columns;
    for (const QRect& rect : region) {
        const auto above = std::ranges::find_if(columns, [&](const QRect& held) {
            return held.left() == rect.left() && held.right() == rect.right() && held.bottom() + 1 == rect.top();
        });
        if (above != columns.end())
            above->setBottom(rect.bottom());
        else
            columns.push_back(rect);
    }
    return columns;
}

} // namespace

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
    std::vector<std::weak_ptr<Node>> fades;
    collectDamage({}, rect().toRect(), false, damage, &fades);
    QRegion changed = std::exchange(damage, {}), faded;
    // A fade of a large part of the screen would keep two large pictures for little.
    const double mostFaded = width() * height() / 4;
    for (const auto& weak : fades) {
        const auto node = weak.lock();
        const QRect area = node->painted;
        if (double(area.width()) * area.height() > mostFaded) {
            changed += area;
            continue;
        }
        faded += area;
        if (std::ranges::none_of(fading, [&](const auto& held) { return held.lock() == node; }))
            fading.push_back(weak);
    }
    for (FadeEnds& ends : fadeEnds) {
        QRegion others = changed;
        for (const auto& weak : fading)
            if (const auto node = weak.lock(); node && node != ends.node.lock())
                others += node->painted;
        ends.stale += others & ends.rect;
    }
    changed += faded;
    // Past a few pieces, walking the tree for each costs more than the pixels between them.
    constexpr int mostPieces = 48;
    return changed.rectCount() > mostPieces ? changed.boundingRect() : changed;
}

void Stage::render(QPainter& painter, const QRegion& region, Onto onto) {
    cache.nextFrame();
    collectDamage({}, rect().toRect(), false, damage, nullptr);
    for (FadeEnds& ends : fadeEnds) {
        ends.stale += damage & ends.rect;
        if (onto == Onto::Anything)
            ends.shown = {};
    }
    const QRegion rest = region - paintFades(painter, region);
    for (FadeEnds& ends : fadeEnds)
        ends.shown -= rest;
    paintRegion(painter, rest, {}, {});
}

QRegion Stage::paintFades(QPainter& painter, const QRegion& region) {
    QRegion done;
    const qreal ratio = painter.device()->devicePixelRatio();
    const auto fades = std::exchange(fading, {});
    for (const auto& weak : fades) {
        const auto node = weak.lock();
        if (!node || !node->isOnStage || node->painted.isEmpty())
            continue;
        // Where two fades overlap, the ends of neither hold the other's change: that part is painted as usual.
        QRegion area = QRegion(node->painted) & region;
        for (const auto& other : fades)
            if (const auto held = other.lock(); held && held != node)
                area -= held->painted;
        if (area.isEmpty())
            continue;
        auto ends = std::ranges::find_if(fadeEnds, [&](const FadeEnds& held) { return held.node.lock() == node; });
        if (ends == fadeEnds.end() || ends->rect != node->painted || ends->with.devicePixelRatio() != ratio) {
            if (ends == fadeEnds.end())
                ends = fadeEnds.insert(fadeEnds.end(), {node});
            ends->rect = node->painted;
            for (QImage* end : {&ends->without, &ends->with}) {
                *end = QImage(ends->rect.size() * ratio, QImage::Format_RGB32);
                end->setDevicePixelRatio(ratio);
            }
            ends->stale = ends->rect;
            ends->shown = {};
        }
        if (const QRegion stale = ends->stale & area; !stale.isEmpty()) {
            for (const auto& [end, opacity] : {std::pair(&ends->without, 0.0), std::pair(&ends->with, 1.0)}) {
                QPainter onto(end);
                paintRegion(onto, stale, ends->rect.topLeft(), {node.get(), opacity});
            }
            ends->stale -= stale;
            ends->shown -= stale;
            const QRect rows = stale.boundingRect().translated(-ends->rect.topLeft());
            findDifferences(ends->without, ends->with, toInt(std::floor(rows.top() * ratio)),
                            toInt(std::ceil((rows.bottom() + 1) * ratio)) - 1, ends->differ);
        }
        ends->unused = -1;
        const double opacity = node->isVisible ? std::min(node->opacity, 1.0) : 0;
        if (!blendOnto(painter, area, ends->shown, ends->rect.topLeft(), ends->without, ends->with, ends->differ,
                       opacity)) {
            painter.save();
            painter.setClipRegion(area);
            painter.drawImage(ends->rect.topLeft(), ends->without);
            painter.setOpacity(opacity);
            painter.drawImage(ends->rect.topLeft(), ends->with);
            painter.restore();
        }
        ends->shown += area;
        done += area;
    }
    // A fade that has ended keeps its two ends for a while: a pulse may start again.
    constexpr int keptFor = 30;
    std::erase_if(fadeEnds, [](FadeEnds& ends) { return ends.node.expired() || ++ends.unused > keptFor; });
    return done;
}

void Stage::paintRegion(QPainter& painter, const QRegion& region, QPoint origin, const Fading& fading) {
    // Qt's painter hands each blend of more than 95 rows to its thread pool and waits for it: a wake-up pair for
    // every picture, which costs more than the blend at these sizes. Bands below that stay on this thread.
    constexpr int band = 64;
    const Canvas canvas{painter, cache, QTransform::fromTranslate(-origin.x(), -origin.y())};
    for (const QRect& whole : columnsOf(region)) {
        // Under a backdrop that fills the rectangle, nothing need be painted: not even the black.
        const Node* cover = nullptr;
        findCover({}, 1, rect().toRect(), whole, fading, cover);
        for (int top = whole.top(); top <= whole.bottom(); top += band) {
            const QRect area(whole.left(), top, whole.width(), std::min(band, whole.bottom() + 1 - top));
            painter.save();
            painter.setClipRect(area.translated(-origin));
            if (!cover)
                painter.fillRect(area.translated(-origin), Qt::black);
            const Node* beneathUntil = cover;
            paintTree(canvas, area, fading, beneathUntil);
            painter.restore();
        }
    }
}
