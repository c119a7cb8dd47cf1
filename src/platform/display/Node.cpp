/*
 * Nodes form a tree in which parents own their children through shared pointers and children point
 * back plainly. Changes to a node mark it dirty and its ancestors dirtyBelow, and collectDamage
 * follows those marks down, records in `painted` the device rectangle each subtree takes, and
 * gathers what must be redrawn. findCover and paintTree skip subtrees by `painted`, so it has to
 * be up to date before they run. findCover picks the last painted node that hides an area, and
 * paintTree leaves out what lies beneath it. Pointer input goes the other way: hitTest finds the
 * topmost interested node, and deliver hands it the event.
 */
#include "display/Node.h"

#include "display/Runtime.h"
#include "display/Stage.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace {

/// As QRect::intersects, for rectangles of no size or more, but inline: a walk of the tree asks it of every node that
/// it passes.
bool meets(const QRect& one, const QRect& other) {
    // QRect's right and bottom are inclusive: one starting at 0 with width 10 ends at 9, so it
    // does not meet one starting at 10.
    return one.left() <= other.right() && other.left() <= one.right() && one.top() <= other.bottom() &&
           other.top() <= one.bottom() && !one.isEmpty() && !other.isEmpty();
}

} // namespace

// Someone else may still hold a child, whose plain pointer to its parent would otherwise dangle.
Node::~Node() {
    for (const auto& child : childNodes)
        child->parentNode = nullptr;
}

// Each side not given is taken from the content: 100 by 0 given, with content of 40 by 30, makes
// 100 by 30.
QSizeF Node::size() const {
    if (!givenSize.isEmpty())
        return givenSize;
    const QSizeF own = contentSize();
    return {givenSize.width() > 0 ? givenSize.width() : own.width(),
            givenSize.height() > 0 ? givenSize.height() : own.height()};
}

void Node::setSize(double width, double height) {
    if (change(givenSize, QSizeF(width, height)))
        resized();
}

void Node::setAlpha(double alpha) {
    // Worked out before the change, as marking a node dirty clears onlyFaded. A fade after a move
    // still counts as a move, while a fade after a fade stays one.
    const bool clean = !dirty || onlyFaded;
    if (change(opacity, alpha))
        onlyFaded = clean;
}

void Node::setAutoAlpha(double alpha) {
    setAlpha(alpha);
    setVisible(alpha > 0);
}

// Climbs to the root at each call. Null when the root is not a Stage, as in a tree not yet added
// to one.
Stage* Node::stage() const {
    const Node* root = this;
    while (root->parentNode)
        root = root->parentNode;
    return dynamic_cast<Stage*>(const_cast<Node*>(root));
}

Node* Node::child(const QString& childName) const {
    for (const auto& child : childNodes)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

int Node::indexOf(const Node& child) const {
    for (int i = 0; i < childCount(); ++i)
        if (childNodes[i].get() == &child)
            return i;
    return -1;
}

bool Node::contains(const Node& other) const {
    for (const Node* node = &other; node; node = node->parentNode)
        if (node == this)
            return true;
    return false;
}

// Also moves a child from another parent, or within this one. `index` counts the children without
// it, as it is detached first, and is clamped to the ends.
void Node::addChildAt(Node& child, int index) {
    if (child.contains(*this))
        throw std::logic_error("a node cannot contain itself");
    // Detaching drops the former parent's ownership, so this keeps the child alive until it is
    // inserted. The child must already be owned by a shared pointer.
    const auto held = child.shared_from_this();
    child.detach();
    childNodes.insert(childNodes.begin() + std::clamp(index, 0, childCount()), held);
    child.parentNode = this;
    child.invalidate();
    childAdded(child);
    // Comes last, so handlers find the child in its place. A move within the same stage announces
    // nothing, as isOnStage stays as it was.
    child.announce(stage() != nullptr);
}

void Node::removeFromParent() {
    if (!parentNode)
        return;
    // The parent may be the last owner, and this may run inside one of the node's own handlers.
    Runtime::current().keepUntilFrameEnd(shared_from_this());
    // Or it would take keys again as soon as it came back, without showing so.
    releaseFocus();
    // Only after the focus is released, as stage() climbs the parent pointers that this cuts.
    detach();
    announce(false);
}

void Node::releaseFocus() {
    if (Stage* root = stage())
        root->releaseFocus(*this);
}

void Node::setVisible(bool visible) {
    // Before it hides, so that the field's composition is kept.
    if (!visible && isVisible && isOnStage)
        releaseFocus();
    change(isVisible, visible);
}

void Node::setDisabled(bool disabled) {
    if (disabled && !isDisabled && isOnStage)
        releaseFocus();
    change(isDisabled, disabled);
}

void Node::removeChildren() {
    // Walks a copy, as each removal erases from childNodes. The check passes over a child that a
    // handler has meanwhile moved elsewhere.
    for (const auto& child : std::vector(childNodes))
        if (child->parentNode == this)
            child->removeFromParent();
}

void Node::raise() {
    if (parentNode)
        parentNode->addChild(*this);
}

void Node::lower() {
    if (parentNode)
        parentNode->addChildAt(*this, 0);
}

// Applies a place to a child and adds it here or to the place's own parent. A width or height of 0
// in the place keeps the one the child was given.
void Node::settle(Node& child, const Place& place) {
    if (place.name)
        child.name = QString::fromUtf8(place.name);
    child.setPos(place.rect.x(), place.rect.y());
    child.setSize(place.rect.width() > 0 ? place.rect.width() : child.givenSize.width(),
                  place.rect.height() > 0 ? place.rect.height() : child.givenSize.height());
    // After the size is set, as the centre depends on it.
    if (place.pivotsOnCentre)
        child.setPivot(child.rect().center());
    child.setScale(place.isMirrored ? -place.scale : place.scale, place.scale);
    // These combine with what the child already has: 0.5 of its own and 0.5 here make 0.25, so
    // settling it twice fades it twice. They are written directly, and adding the child afterwards
    // marks it dirty.
    child.opacity *= place.alpha;
    child.isVisible &= place.visible;
    child.takesInput &= place.takesInput;
    child.isSolid |= place.isSolid;
    (place.parent ? place.parent : this)->addChild(child);
}

// The caller must hold the node, as the erase drops the parent's ownership.
void Node::detach() {
    if (!parentNode)
        return;
    // Once out of the tree the node is no longer walked, so the area it leaves is reported here,
    // while the stage can still be reached.
    if (Stage* root = stage())
        root->damage += painted;
    painted = {};
    invalidate();
    Node* former = std::exchange(parentNode, nullptr);
    former->childNodes.erase(former->childNodes.begin() + former->indexOf(*this));
}

void Node::announce(bool onStage) {
    if (isOnStage == onStage)
        return;
    isOnStage = onStage;
    onStage ? addedToStage() : removedFromStage();
    // The handler may have changed the tree, even this node's place in it.
    for (const auto& child : std::vector(childNodes))
        if (child->parentNode == this)
            child->announce(isOnStage);
}

// Each segment is sought from the node found before it. An empty path gives this node, and a
// missing segment gives null.
Node* Node::findPath(const QString& path) {
    Node* node = this;
    for (const QString& segment : path.split(u'.', Qt::SkipEmptyParts))
        node = node ? node->find(segment) : nullptr;
    return node;
}

QTransform Node::toParent(QPointF scaled) const {
    // Most nodes do not turn: their transform is a scale and a shift, asked for at every node of every walk, and made
    // here without the painter's general steps, to the same figures.
    if (degrees == 0) {
        // Keeps the pivot in place under scaling: with position 10, pivot 50 and scale 2, dx is 10
        // + 50 - 100 = -40, and the point 50 lands on 60, just where it would unscaled.
        const double dx = position.x() + pivot.x() - scaled.x() * pivot.x(),
                     dy = position.y() + pivot.y() - scaled.y() * pivot.y();
        // Most do not scale either: made as a shift, it is known as one, and combining it skips sorting it out.
        return scaled.x() == 1 && scaled.y() == 1 ? QTransform::fromTranslate(dx, dy)
                                                  : QTransform(scaled.x(), 0, 0, scaled.y(), dx, dy);
    }
    // Qt applies the last call first: a point is moved to the pivot, scaled, turned, then shifted
    // into the parent.
    QTransform transform = QTransform::fromTranslate(position.x() + pivot.x(), position.y() + pivot.y());
    return transform.rotate(degrees).scale(scaled.x(), scaled.y()).translate(-pivot.x(), -pivot.y());
}

QTransform Node::toStage() const {
    return parentNode ? toParent() * parentNode->toStage() : toParent();
}

// A node without an area of its own takes the rectangle around its visible children, in its own
// coordinates.
QRectF Node::bounds() const {
    if (!size().isEmpty())
        return rect();
    QRectF covered;
    for (const auto& child : childNodes)
        if (child->isVisible)
            covered |= child->toParent().mapRect(child->bounds());
    return covered;
}

QRectF Node::boundsIn(const Node& other) const {
    return (toStage() * other.toStage().inverted()).mapRect(bounds());
}

// Listening again for the same type from the same origin replaces the earlier listener and goes to
// the end. Dead ones of every type are dropped on the way.
void Node::listen(Pointer type, Callback<PointerEvent&> listener) {
    std::erase_if(listeners, [&](const auto& held) {
        return !held.second.alive() || (held.first == type && held.second.sameOrigin(listener));
    });
    listeners.emplace_back(type, std::move(listener));
}

void Node::deliver(PointerEvent& event) {
    pointer(event);
    // The handler and the listeners are copied before they are called, as they may replace or
    // remove themselves. `stopped` is not looked at here, so all of this node's listeners hear the
    // event.
    if (const auto handler = event.type == Pointer::Click ? onClick : nullptr)
        handler();
    for (const auto& [type, listener] : std::vector(listeners))
        if (type == event.type)
            listener(event);
}

void Node::click() {
    Stage::dispatch(Stage::chainOf(this), {Pointer::Click, this, toStage().map(bounds().center())});
}

Node* Node::hitTest(QPointF point) {
    // A scale of 0 has no inverse to map the point with.
    if (!isVisible || !takesInput || scale.x() == 0 || scale.y() == 0)
        return nullptr;
    const QPointF local = toParent().inverted().map(point);
    if (clip && !clip->contains(local))
        return nullptr;
    // From last to first, as later children are painted on top. They may be hit outside this
    // node's bounds, but not outside its clip.
    if (childrenTakeInput)
        for (auto it = childNodes.rbegin(); it != childNodes.rend(); ++it)
            if (Node* hit = (*it)->hitTest(local))
                return hit;
    const bool interested = isSolid || onClick || toolTip.index() || wantsPointer() ||
                            std::ranges::any_of(listeners, [](const auto& held) { return held.second.alive(); });
    return interested && bounds().contains(local) ? this : nullptr;
}

void Node::invalidate() {
    dirty = true;
    onlyFaded = false;
    // Neither drawn before nor to be drawn now. A node that has just hidden still has its
    // `painted`, and must go on to get that area redrawn.
    if (!shows() && painted.isEmpty())
        return;
    for (Node* node = parentNode; node && node->shows(); node = node->parentNode)
        node->dirtyBelow = true;
}

// `outer` maps the parent to the device, and `within` is the clip so far. `covered` means that an
// ancestor already reports this area: the node then only refreshes its rectangles.
void Node::collectDamage(const QTransform& outer, QRect within, bool covered, QRegion& damage,
                         std::vector<std::weak_ptr<Node>>* fades, CloseDamage* closely) {
    if (!covered && !dirty && !dirtyBelow)
        return;
    const QRect before = std::exchange(painted, {});
    const QRegion shapeBefore = std::exchange(shape, {});
    // Taken before the flags are cleared in the next step. A change below rules out a mere fade.
    const bool reports = dirty && !covered, fadesOnly = reports && onlyFaded && !dirtyBelow;
    dirty = dirtyBelow = onlyFaded = false;
    if (shows()) {
        const QTransform transform = toParent() * outer;
        if (clip)
            within &= transform.mapRect(*clip).toAlignedRect();
        // Snapping to device pixels can move a picture by up to one.
        if (const QRectF own = paintedRect(); !own.isEmpty())
            painted = transform.mapRect(own).toAlignedRect().adjusted(-1, -1, 1, 1) & within;
        // A figure's rectangle takes in much around it, which a breath leaves as it was; and so does its last step.
        if ((scalesSlightly || !shapeBefore.isEmpty()) && childNodes.empty() && closely)
            if (shape = paintedShape(transform); !painted.contains(shape.boundingRect()))
                shape &= painted;
        // Children are taken in even where they reach outside this node, so `painted` spans the
        // whole subtree, and one report by this node serves for all of them.
        for (const auto& child : childNodes) {
            child->collectDamage(transform, within, covered || reports, damage, fades, closely);
            painted |= child->painted;
        }
    }
    if (!reports)
        return;
    // A fade that leaves the rectangle as it was is listed instead of damaged. With no list given,
    // it counts as ordinary damage.
    if (fades && fadesOnly && painted == before && !painted.isEmpty()) {
        fades->push_back(weak_from_this());
        return;
    }
    // Both places: a move from 0-9 to 20-29 has to clear the first and fill the second.
    damage += QRegion(before) + painted;
    if (!closely)
        return;
    // Without a shape, the whole rectangle stands in for it.
    const QRegion was = shapeBefore.isEmpty() ? QRegion(before) : shapeBefore,
                  now = shape.isEmpty() ? QRegion(painted) : shape;
    closely->changed.insert(closely->changed.end(), was.begin(), was.end());
    closely->changed.insert(closely->changed.end(), now.begin(), now.end());
    if (const QRect both = before | painted;
        std::ranges::any_of(closely->near, [&](const QRect& near) { return near.intersects(both); })) {
        closely->pieces.push_back(was);
        closely->pieces.push_back(now);
    }
}

void Node::findCover(const QTransform& outer, double alpha, QRect within, const QRect& area, const Fading& fading,
                     const Node*& cover) const {
    // A clip that leaves out some of the area rules out the whole subtree, and so does an opacity
    // product below 1 at a node: 0.5 here and 1 in a child is still 0.5.
    const double own = opacityIn(fading);
    if (!isVisible || own <= 0 || !meets(painted, area))
        return;
    const QTransform transform = toParent() * outer;
    if (clip)
        within &= transform.mapRect(*clip).toAlignedRect();
    if (!within.contains(area))
        return;
    alpha *= own;
    if (alpha >= 1 && covers(transform, area))
        cover = this;
    // In painting order, so a later cover replaces an earlier one, and a child replaces its
    // parent.
    for (const auto& child : childNodes)
        if (child->isVisible && meets(child->painted, area))
            child->findCover(transform, alpha, within, area, fading, cover);
}

// Paints up to N versions in one walk, each with its own canvas and fadings. A null canvas is a
// version in which an ancestor does not show. The canvases must share one transform, as only the
// first is asked for it.
template <std::size_t N>
void Node::paintTree(const std::array<const Canvas*, N>& outers, const QRect& area,
                     const std::array<Fading, N>& fadings, const Node*& cover, HeldBeneath* held) const {
    if (!isVisible || !meets(painted, area) || (held && held->passed))
        return;
    // The veil is left out unless the picture with it is being made. When making, `passed` ends
    // the walk once the veil is done, so nothing above it gets in.
    if (held && this == held->veil && !held->making) {
        if (cover == this)
            cover = nullptr;
        return;
    }
    std::array<double, N> opacities;
    bool shows = false;
    for (std::size_t k = 0; k < N; ++k) {
        opacities[k] = outers[k] ? opacityIn(fadings[k]) : 0;
        shows = shows || opacities[k] > 0;
    }
    if (!shows)
        return;
    // Before the cover in the order of painting: all of it lies beneath, unless the cover is one of its own.
    if (cover && cover != this && !contains(*cover))
        return;
    // An ancestor of the cover skips its own painting but walks its children. The cover clears the
    // shared reference when reached: of A, cover and C, A is skipped and C is painted.
    const bool beneath = cover && cover != this;
    if (cover == this)
        cover = nullptr;
    const Tint own = isGrey || isDisabled ? Tint::Grey : tint();
    const Canvas& first = **std::ranges::find_if(outers, [](const Canvas* outer) { return outer != nullptr; });
    const QTransform transform = toParent() * first.transform;
    // Slight only if everything that scales on the way down does so slightly: one large scaling
    // above or here makes it false.
    const bool scaling = first.scaling || isScaling,
               slightly = (!first.scaling || first.slightly) && (!isScaling || scalesSlightly);
    std::array<std::optional<Canvas>, N> canvases;
    std::array<const Canvas*, N> inner{};
    for (std::size_t k = 0; k < N; ++k)
        if (opacities[k] > 0) {
            const Canvas& outer = *outers[k];
            // The optionals own the canvases that `inner` points to, so they must outlive the walk
            // of the children. The stronger tint wins by the order of the enum, with Grey last.
            inner[k] = &canvases[k].emplace(Canvas{outer.painter, outer.cache, transform, outer.alpha * opacities[k],
                                                   std::max(outer.tint, own), scaling, slightly});
        }
    const QRect clipped = clip ? transform.mapRect(*clip).toAlignedRect() : QRect();
    for (const Canvas* canvas : inner)
        if (canvas && clip) {
            canvas->painter.save();
            // Intersecting keeps an ancestor's clip in force, and the restore after the children
            // brings it back.
            canvas->painter.setClipRect(clipped, Qt::IntersectClip);
        }
    if (!beneath)
        for (const Canvas* canvas : inner)
            if (canvas)
                paint(*canvas);
    for (const auto& child : childNodes)
        if (child->isVisible && meets(child->painted, area))
            child->paintTree(inner, area, fadings, cover, held);
    for (const Canvas* canvas : inner)
        if (canvas && clip)
            canvas->painter.restore();
    if (held && this == held->veil)
        held->passed = true;
}

// The template's body is in this source, so other sources can link only to the counts listed here.
// Another count needs its own line.
template void Node::paintTree<1>(const std::array<const Canvas*, 1>&, const QRect&, const std::array<Fading, 1>&,
                                 const Node*&, HeldBeneath*) const;
template void Node::paintTree<2>(const std::array<const Canvas*, 2>&, const QRect&, const std::array<Fading, 2>&,
                                 const Node*&, HeldBeneath*) const;
template void Node::paintTree<4>(const std::array<const Canvas*, 4>&, const QRect&, const std::array<Fading, 4>&,
                                 const Node*&, HeldBeneath*) const;
