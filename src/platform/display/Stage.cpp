#include "display/Stage.h"

#include "base/Memory.h"
#include "base/Number.h"
#include "display/Blend.h"

#include <QPainter>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

using blend::Runs;

/// Where in each of `rows` the first `count` pictures of one size differ. Blending pixels that agree gives the same
/// pixel, so runs take in short gaps and are widened to whole groups of eight, which the blend does at once.
void findDifferences(const std::array<QImage, 4>& ends, int count, int top, int bottom, Runs& runs) {
    constexpr int shortGap = 16, group = 8;
    const int width = ends[0].width();
    runs.resize(ends[0].height());
    for (int y = std::max(top, 0); y <= std::min(bottom, ends[0].height() - 1); ++y) {
        std::array<const quint32*, 4> rows{};
        for (int end = 0; end < count; ++end)
            rows[end] = reinterpret_cast<const quint32*>(ends[end].constScanLine(y));
        const auto same = [&](int x) {
            for (int end = 1; end < count; ++end)
                if (rows[end][x] != rows[0][x])
                    return false;
            return true;
        };
        auto& row = runs[y];
        row.clear();
        for (int x = 0; x < width;) {
            while (x < width && same(x))
                ++x;
            const int start = x;
            while (x < width && !same(x))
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
/// agree. Of four ends, the way between the first two and between the last two is `opacity`, and between those,
/// `otherOpacity`. Within `shown` the device already holds the pixels in which the ends agree, so only the others are
/// painted. False where it does not paint onto a picture.
bool blendOnto(QPainter& painter, const QRegion& area, const QRegion& shown, QPoint at,
               const std::array<QImage, 4>& ends, int count, const Runs& differ, double opacity, double otherOpacity) {
    QImage* device = blend::plainDevice(painter);
    const QImage& from = ends[0];
    if (!device || painter.hasClipping() || from.devicePixelRatio() != 1 || from.format() != QImage::Format_RGB32 ||
        std::ssize(differ) != from.height() || !device->rect().contains(area.boundingRect()))
        return false;
    for (int end = 1; end < count; ++end)
        if (ends[end].format() != from.format() || ends[end].size() != from.size())
            return false;
    // Where the device does not hold what the ends agree on, that first.
    uchar* const outBits = device->bits();
    for (const QRect& rect : area - shown)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(outBits + y * device->bytesPerLine() + rect.left() * sizeof(quint32),
                        from.constScanLine(y - at.y()) + (rect.left() - at.x()) * sizeof(quint32),
                        rect.width() * sizeof(quint32));
    for (const QRect& rect : area)
        blend::runs(*device, at, ends, count, differ, rect.translated(-at), opacity, otherOpacity);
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

/// The smallest rectangle holding all of `pieces` that lies within `area`; by hand, as a band asks it of every piece.
QRect boundsWithin(const std::vector<QRect>& pieces, const QRect& area) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QRect& piece : pieces) {
        const int fromX = std::max(piece.left(), area.left()), toX = std::min(piece.right(), area.right()),
                  fromY = std::max(piece.top(), area.top()), toY = std::min(piece.bottom(), area.bottom());
        if (fromX <= toX && fromY <= toY)
            left = std::min(left, fromX), right = std::max(right, toX), top = std::min(top, fromY),
            bottom = std::max(bottom, toY);
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// Whether `upper` is painted after `lower`, and apart from it.
bool paintsOver(const Node& upper, const Node& lower) {
    const auto line = [](const Node& node) {
        std::vector<const Node*> fromRoot;
        for (const Node* at = &node; at; at = at->parent())
            fromRoot.insert(fromRoot.begin(), at);
        return fromRoot;
    };
    const auto up = line(upper), low = line(lower);
    const auto [a, b] = std::ranges::mismatch(up, low);
    if (a == up.begin() || a == up.end() || b == low.end())
        return false;
    const auto& siblings = (*std::prev(a))->children();
    const auto place = [&](const Node* child) {
        return std::ranges::find_if(siblings, [child](const auto& sibling) { return sibling.get() == child; });
    };
    return place(*a) > place(*b);
}

} // namespace

Stage::Stage(int width, int height) {
    isOnStage = true;
    setSize(width, height);
}

void Stage::resized() {
    // A screen's pictures take a few screens' worth; a breath's copies take some nine, for each of its figures
    // passes through a score of sizes.
    constexpr qsizetype framesKept = 5, leastBudget = 16 << 20, framesSized = 9, leastSized = 24 << 20;
    const qsizetype frameBytes = toInt64(width() * height()) * 4;
    cache.setBudget(std::max(leastBudget, frameBytes * framesKept), std::max(leastSized, frameBytes * framesSized));
    damage = rect().toRect();
    dropHeld();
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
    if (const auto holder = focused.lock(); holder && !holder->contains(*chain.front())) {
        // What the field holds is final before the button acts on it.
        if (keepsKeyboard(*holder, chain))
            onEndComposition(Composition::Commit);
        else
            setFocus(nullptr);
    }
    dispatch(chain, {Pointer::Press, chain.front().get(), position});
}

bool Stage::keepsKeyboard(const Node& field, const Chain& pressed) {
    const Node* window = field.parent();
    while (window && !window->isWindow())
        window = window->parent();
    if (!window)
        return false;
    for (const auto& node : pressed) {
        if (node.get() == window)
            return false;
        if (node->keepsKeyboard())
            return window->contains(*node);
    }
    return false;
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
    return node && mayHold(*node) ? dynamic_cast<Focusable*>(node.get()) : nullptr;
}

bool Stage::mayHold(const Node& node) const {
    const auto* field = dynamic_cast<const Focusable*>(&node);
    if (!field || !field->takesKeys() || !contains(node))
        return false;
    // Keys typed into a field that cannot be seen or tapped would go astray.
    for (const Node* at = &node; at; at = at->parent())
        if (!at->visible() || at->disabled())
            return false;
    return true;
}

void Stage::setFocus(Node* node) {
    if (!node) {
        if (const auto field = focused.lock())
            releaseFocus(*field);
        return;
    }
    if (focused.lock().get() == node || !mayHold(*node))
        return;
    if (Cover* over = coverOver(*node)) {
        std::erase_if(over->taken, [node](const auto& field) { return field.lock().get() == node; });
        over->taken.push_back(node->weak_from_this());
        return;
    }
    if (focused.lock())
        onEndComposition(focus() ? Composition::Commit : Composition::Drop);
    moveFocus(node->shared_from_this(), false);
}

void Stage::releaseFocus(const Node& within) {
    for (Cover& cover : covers)
        std::erase_if(cover.taken, [&](const auto& held) {
            const auto field = held.lock();
            return !field || within.contains(*field);
        });
    if (const auto field = focused.lock(); field && within.contains(*field)) {
        // What a field that still takes keys holds is final before it lets go; what one that no longer does holds
        // must not land in the next.
        onEndComposition(focus() ? Composition::Commit : Composition::Drop);
        moveFocus(nullptr, false);
    }
}

void Stage::moveFocus(const std::shared_ptr<Node>& node, bool byCover) {
    const auto before = std::exchange(focused, node).lock();
    if (before == node)
        return;
    if (auto* loser = dynamic_cast<Focusable*>(before.get()))
        loser->focusChanged(false, byCover);
    if (auto* winner = dynamic_cast<Focusable*>(node.get()))
        winner->focusChanged(true, byCover);
    onFocusMove();
}

void Stage::cover(Node& window) {
    const auto field = focused.lock();
    const bool takes = focus() && paintsOver(window, *field);
    // What the field holds is final before it loses the keyboard.
    if (takes)
        onEndComposition(Composition::Commit);
    std::erase_if(covers, [](const Cover& cover) { return cover.window.expired(); });
    auto found = coverOf(window);
    if (found == covers.end())
        found = covers.insert(covers.end(), {window.weak_from_this(), {}});
    if (takes && focused.lock() == field) {
        found->taken.push_back(field);
        moveFocus(nullptr, true);
    }
}

void Stage::uncover(const Node& window) {
    const auto found = coverOf(window);
    if (found == covers.end())
        return;
    const auto taken = std::move(found->taken);
    covers.erase(found);
    std::shared_ptr<Node> next;
    for (const auto& held : taken) {
        const auto field = held.lock();
        if (!field || !mayHold(*field))
            continue;
        if (Cover* over = coverOver(*field))
            over->taken.push_back(field);
        else
            next = field;
    }
    if (next && !focus())
        moveFocus(next, true);
}

std::vector<Stage::Cover>::iterator Stage::coverOf(const Node& window) {
    return std::ranges::find_if(covers, [&](const Cover& cover) { return cover.window.lock().get() == &window; });
}

Stage::Cover* Stage::coverOver(const Node& node) {
    Cover* top = nullptr;
    for (Cover& cover : covers) {
        const auto window = cover.window.lock();
        if (window && contains(*window) && paintsOver(*window, node) &&
            (!top || paintsOver(*window, *top->window.lock())))
            top = &cover;
    }
    return top;
}

void Stage::holdBeneath(Node* veil) {
    if (held.veil.lock().get() == veil)
        return;
    held.veil = veil ? veil->weak_from_this() : std::weak_ptr<Node>();
    dropHeld();
}

void Stage::dropHeld() {
    if (!held.picture.isNull())
        memory::letGo(held.picture.sizeInBytes());
    held.picture = {};
}

const Node* Stage::standingVeil() const {
    const auto veil = held.veil.lock();
    if (!veil || !contains(*veil) || veil->dirtyBelow || veil->painted.isEmpty())
        return nullptr;
    for (const Node* at = veil.get(); at; at = at->parent())
        if (at->dirty || !at->isVisible || at->opacity < 1)
            return nullptr;
    return veil.get();
}

void Stage::collectBeneath() {
    const Node* veil = standingVeil();
    if (!veil || held.picture.isNull()) {
        dropHeld();
        return;
    }
    std::vector<Node*> line;
    for (Node* at = const_cast<Node*>(veil); at; at = at->parent())
        line.insert(line.begin(), at);
    QRegion beneath;
    QTransform transform;
    QRect within = rect().toRect();
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const Node& node = *line[k];
        transform = node.toParent() * transform;
        if (node.clip)
            within &= transform.mapRect(*node.clip).toAlignedRect();
        for (const auto& child : node.children()) {
            if (child.get() == line[k + 1])
                break;
            child->collectDamage(transform, within, false, beneath, nullptr);
        }
    }
    damage += beneath - veil->painted;
}

void Stage::holdPicture(const QPainter& painter) {
    const Node* veil = standingVeil();
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSize size = (this->size() * ratio).toSize();
    if (!veil) {
        dropHeld();
        return;
    }
    if (!held.picture.isNull() && held.picture.devicePixelRatio() == ratio && held.picture.size() == size)
        return;
    dropHeld();
    const auto* device = dynamic_cast<const QImage*>(painter.device());
    held.picture = QImage(size, device && device->format() == QImage::Format_ARGB32_Premultiplied
                                    ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32);
    held.picture.setDevicePixelRatio(ratio);
    QPainter onto(&held.picture);
    HeldBeneath making{veil, true};
    paintRegion<1>({&onto}, QRegion(veil->painted), {}, {}, nullptr, &making);
}

QRegion Stage::takeDamage() {
    collectBeneath();
    std::vector<std::weak_ptr<Node>> fades;
    // The same as what changed, but a breath by its figure's shape: most of its rectangle beside a fade's does not
    // change what the fade's ends hold.
    CloseDamage closely{{}, {damage}, {damage.begin(), damage.end()}};
    for (const FadeEnds& ends : fadeEnds)
        closely.near.push_back(ends.rect);
    collectDamage({}, rect().toRect(), false, damage, &fades, &closely);
    QRegion changed = std::exchange(damage, {}), faded;
    // A fade of a large part of the screen would keep two large pictures for little.
    const double mostFaded = width() * height() / 4;
    const auto others = std::ssize(closely.changed);
    nearChanges.clear();
    for (const auto& weak : fades) {
        const auto node = weak.lock();
        const QRect area = node->painted;
        if (std::any_of(closely.changed.begin(), closely.changed.begin() + others,
                        [&](const QRect& change) { return change.intersects(area); }))
            nearChanges.push_back(node.get());
        closely.changed.push_back(area);
        if (double(area.width()) * area.height() > mostFaded) {
            changed += area;
            closely.pieces.emplace_back(area);
            continue;
        }
        faded += area;
        if (std::ranges::none_of(fading, [&](const auto& held) { return held.lock() == node; }))
            fading.push_back(weak);
    }
    for (FadeEnds& ends : fadeEnds) {
        for (const QRegion& piece : closely.pieces)
            if (piece.boundingRect().intersects(ends.rect))
                ends.stale += piece & ends.rect;
        for (const auto& weak : fading)
            if (const auto node = weak.lock();
                node && node->painted.intersects(ends.rect) && node != ends.node.lock() && node != ends.other.lock())
                ends.stale += node->painted & ends.rect;
    }
    changed += faded;
    // Past a few pieces, walking the tree for each costs more than the pixels between them.
    constexpr int mostPieces = 48;
    given = changed.rectCount() > mostPieces ? changed.boundingRect() : changed;
    changedOfGiven = std::move(closely.changed);
    return given;
}

void Stage::render(QPainter& painter, const QRegion& region, Onto onto) {
    if (!region.isEmpty())
        cache.nextFrame();
    collectBeneath();
    collectDamage({}, rect().toRect(), false, damage, nullptr);
    holdPicture(painter);
    for (FadeEnds& ends : fadeEnds) {
        ends.stale += damage & ends.rect;
        if (onto == Onto::Anything)
            ends.shown = {};
    }
    const QRegion rest = region - paintFades(painter, region);
    for (FadeEnds& ends : fadeEnds)
        ends.shown -= rest;
    // The device holds what did not change only where it holds the last picture.
    const bool known = onto == Onto::LastPicture && region == given;
    paintRegion<1>({&painter}, rest, {}, {}, known ? &changedOfGiven : nullptr);
    given = {};
    changedOfGiven.clear();
}

QRegion Stage::paintFades(QPainter& painter, const QRegion& region) {
    std::vector<std::shared_ptr<Node>> nodes;
    for (const auto& weak : std::exchange(fading, {}))
        if (const auto node = weak.lock(); node && node->isOnStage && !node->painted.isEmpty())
            nodes.push_back(node);
    // The part of `area` that no fade but `one` and `other` covers.
    const auto apartFromOthers = [&](QRegion area, const Node* one, const Node* other) {
        for (const auto& node : nodes)
            if (node.get() != one && node.get() != other)
                area -= node->painted;
        return area;
    };
    // Each fade where it lies alone, and each two where they overlap; where three meet, it is painted as usual.
    QRegion done;
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if (const QRegion area = apartFromOthers(QRegion((*node)->painted) & region, node->get(), nullptr);
            !area.isEmpty() && paintFade(painter, area, *node, nullptr))
            done += area;
        for (auto other = std::next(node); other != nodes.end(); ++other)
            if (const QRect both = (*node)->painted & (*other)->painted; !both.isEmpty())
                if (const QRegion area = apartFromOthers(QRegion(both) & region, node->get(), other->get());
                    !area.isEmpty() && paintFade(painter, area, *node, *other))
                    done += area;
    }
    nearChanges.clear();
    // A fade that has ended keeps its ends for a while: a pulse may start again.
    constexpr int keptFor = 30;
    std::erase_if(fadeEnds, [](FadeEnds& ends) {
        const bool gone = ends.node.expired() || (ends.overlap && ends.other.expired()) || ++ends.unused > keptFor;
        if (gone)
            for (const QImage& end : ends.ends)
                memory::letGo(end.sizeInBytes());
        return gone;
    });
    return done;
}

bool Stage::paintFade(QPainter& painter, const QRegion& area, const std::shared_ptr<Node>& node,
                      const std::shared_ptr<Node>& other) {
    // Four ends blend only in one pass onto a picture: the painter's blits lay one end over another.
    if (other && !blend::plainDevice(painter))
        return false;
    const qreal ratio = painter.device()->devicePixelRatio();
    const QRect rect = other ? node->painted & other->painted : node->painted;
    auto ends = std::ranges::find_if(fadeEnds, [&](const FadeEnds& held) {
        return held.node.lock() == node && held.overlap == bool(other) && (!other || held.other.lock() == other);
    });
    const bool unmade = ends == fadeEnds.end() || ends->rect != rect || ends->ends[0].devicePixelRatio() != ratio;
    // Ends cost two paints or four, and pay only over the frames that use them as they are. Beside what else changes,
    // as a trail of fading copies of a fighter is, they would go stale at once: it is painted in place until a frame
    // in which nothing else changes there.
    const auto restless = [&](const Node* one) {
        return one && std::ranges::find(nearChanges, one) != nearChanges.end();
    };
    if (unmade && (restless(node.get()) || restless(other.get())))
        return false;
    if (unmade) {
        if (ends == fadeEnds.end())
            ends = fadeEnds.insert(fadeEnds.end(), {node, other, bool(other)});
        ends->rect = rect;
        for (int end = 0; end < 4; ++end) {
            ends->ends[end] = end < ends->count() ? QImage(rect.size() * ratio, QImage::Format_RGB32) : QImage();
            ends->ends[end].setDevicePixelRatio(ratio);
        }
        ends->stale = rect;
        ends->shown = {};
    }
    if (const QRegion stale = ends->stale & area; !stale.isEmpty()) {
        // All ends in one walk; the first, with no fade, paints the least.
        std::array<std::optional<QPainter>, 4> onto;
        std::array<QPainter*, 4> painters{};
        std::array<Fading, 4> fadings;
        for (int end = 0; end < ends->count(); ++end) {
            painters[end] = &onto[end].emplace(&ends->ends[end]);
            fadings[end] = {node.get(), double(end & 1), other.get(), double(end >> 1)};
        }
        if (other)
            paintRegion(painters, stale, rect.topLeft(), fadings);
        else
            paintRegion<2>({painters[0], painters[1]}, stale, rect.topLeft(), {fadings[0], fadings[1]});
        ends->stale -= stale;
        ends->shown -= stale;
        const QRect rows = stale.boundingRect().translated(-rect.topLeft());
        findDifferences(ends->ends, ends->count(), toInt(std::floor(rows.top() * ratio)),
                        toInt(std::ceil((rows.bottom() + 1) * ratio)) - 1, ends->differ);
    }
    ends->unused = -1;
    const auto opacityOf = [](const Node& one) { return one.isVisible ? std::min(one.opacity, 1.0) : 0; };
    const double opacity = opacityOf(*node), otherOpacity = other ? opacityOf(*other) : 0;
    if (!blendOnto(painter, area, ends->shown, rect.topLeft(), ends->ends, ends->count(), ends->differ, opacity,
                   otherOpacity)) {
        if (other)
            return false;
        painter.save();
        painter.setClipRegion(area);
        painter.drawImage(rect.topLeft(), ends->ends[0]);
        painter.setOpacity(opacity);
        painter.drawImage(rect.topLeft(), ends->ends[1]);
        painter.restore();
    }
    ends->shown += area;
    return true;
}

template <std::size_t N>
void Stage::paintRegion(const std::array<QPainter*, N>& painters, const QRegion& region, QPoint origin,
                        const std::array<Fading, N>& fadings, const std::vector<QRect>* changed, HeldBeneath* making) {
    // Qt's painter hands each blend of more than 95 rows to its thread pool and waits for it: a wake-up pair for
    // every picture, which costs more than the blend at these sizes. Bands below that stay on this thread.
    constexpr int band = 64;
    std::array<std::optional<Canvas>, N> canvases;
    std::array<const Canvas*, N> outers;
    for (std::size_t k = 0; k < N; ++k)
        outers[k] =
            &canvases[k].emplace(Canvas{*painters[k], cache, QTransform::fromTranslate(-origin.x(), -origin.y())});
    const qreal ratio = painters[0]->device()->devicePixelRatio();
    const Node* veil =
        making || held.picture.isNull() || held.picture.devicePixelRatio() != ratio ? nullptr : standingVeil();
    for (const QRect& whole : columnsOf(region)) {
        // Under a backdrop that fills the rectangle, nothing need be painted: not even the black.
        const Node* cover = nullptr;
        findCover({}, 1, rect().toRect(), whole, fadings[0], cover);
        // Nor beneath a veil that holds what lies beneath in a picture, unless a cover lies over it.
        const bool fromHeld = veil && veil->painted.contains(whole) && !(cover && paintsOver(*cover, *veil));
        if (fromHeld)
            cover = veil;
        HeldBeneath beneath{fromHeld ? veil : nullptr};
        for (int top = whole.top(); top <= whole.bottom(); top += band) {
            QRect area(whole.left(), top, whole.width(), std::min(band, whole.bottom() + 1 - top));
            // Only what changed, which across a breath's band is narrower than its rectangle.
            if (changed && (area = boundsWithin(*changed, area)).isEmpty())
                continue;
            for (QPainter* painter : painters) {
                painter->save();
                painter->setClipRect(area.translated(-origin));
                if (fromHeld)
                    painter->drawImage(QPointF(area.translated(-origin).topLeft()), held.picture,
                                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
                else if (!cover)
                    painter->fillRect(area.translated(-origin), Qt::black);
            }
            const Node* beneathUntil = cover;
            if (making)
                making->passed = false;
            paintTree(outers, area, fadings, beneathUntil, making ? making : fromHeld ? &beneath : nullptr);
            for (QPainter* painter : painters)
                painter->restore();
        }
    }
}
