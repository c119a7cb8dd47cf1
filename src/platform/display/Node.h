#pragma once

#include "base/Lifetime.h"
#include "display/Canvas.h"
#include "display/Events.h"
#include "display/Place.h"

#include <array>
#include <optional>
#include <variant>

class Stage;
class Node;

/// Changes where they meet `near`, each piece as close to what changed as is known; and all of them as closely, in
/// rectangles that may overlap.
struct CloseDamage {
    /// Rectangles, not a region: uniting them would cost more than the few tests against them.
    std::vector<QRect> near;
    std::vector<QRegion> pieces;
    std::vector<QRect> changed;
};

/// One node, or two, painted at opacities other than their own, and the rest as they are: the ends of a fade, or of
/// two fades where they overlap.
struct Fading {
    const Node* node = nullptr;
    double opacity = 0;
    const Node* other = nullptr;
    double otherOpacity = 0;
};

/// In one walk of the tree: the node beneath which the stage paints from the picture that it holds, and whether the
/// walk makes that picture, which takes in the node and all before it and stops there.
struct HeldBeneath {
    const Node* veil = nullptr;
    bool making = false, passed = false;
};

/// One element of the display tree. Nodes are made with std::make_shared or add<T>(); a parent keeps its children
/// alive, and one that is removed lasts until the frame's end.
///
/// A node takes the pointer only if something listens to it or it is solid: decoration never swallows a tap.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    QString name;
    /// Lasts as long as the node exists.
    Lifetime life;
    /// The one handler of a tap; on() adds further listeners.
    std::function<void()> onClick;
    /// Markup, or a function that shows a tooltip of its own.
    std::variant<std::monostate, QString, std::function<void()>> toolTip;

    double x() const { return position.x(); }
    double y() const { return position.y(); }
    QPointF pos() const { return position; }
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    /// The size given, with the content's own where none was.
    QSizeF size() const;
    QRectF rect() const { return {QPointF(), size()}; }
    double scaleX() const { return scale.x(); }
    double scaleY() const { return scale.y(); }
    double rotation() const { return degrees; }
    double alpha() const { return opacity; }
    bool visible() const { return isVisible; }
    bool grey() const { return isGrey; }
    bool disabled() const { return isDisabled; }

    void setX(double x) { setPos(x, y()); }
    void setY(double y) { setPos(x(), y); }
    void setPos(double x, double y) { change(position, QPointF(x, y)); }
    void setWidth(double width) { setSize(width, givenSize.height()); }
    void setHeight(double height) { setSize(givenSize.width(), height); }
    void setSize(double width, double height);
    void setScale(double both) { setScale(both, both); }
    void setScale(double x, double y) { change(scale, QPointF(x, y)); }
    void setRotation(double clockwise) { change(degrees, clockwise); }
    /// The point, in its own coordinates, that scaling and turning leave in place.
    void setPivot(QPointF point) { change(pivot, point); }
    void setAlpha(double alpha);
    /// Also hides the node at 0 and shows it above.
    void setAutoAlpha(double alpha);
    void setVisible(bool visible);
    void setGrey(bool grey) { change(isGrey, grey); }
    /// Greyed, and a tap on it does nothing; the fields below it give up the keyboard.
    void setDisabled(bool disabled);
    /// The fields within it give up the keyboard, and those that wait for it beneath a popup their claim.
    void releaseFocus();
    void setClip(std::optional<QRectF> area) { change(clip, area); }

    /// Off: the pointer passes through the node and its children.
    void setInput(bool on) { takesInput = on; }
    /// Off: the pointer passes through its children.
    void setChildInput(bool on) { childrenTakeInput = on; }
    void setSolid(bool solid) { isSolid = solid; }
    bool solid() const { return isSolid; }

    Node* parent() const { return parentNode; }
    Stage* stage() const;
    const std::vector<std::shared_ptr<Node>>& children() const { return childNodes; }
    int childCount() const { return int(childNodes.size()); }
    Node* child(const QString& childName) const;
    /// -1 for a node that is not a child.
    int indexOf(const Node& child) const;
    /// It is this node or lies below it.
    bool contains(const Node& other) const;

    /// Takes the node from its former parent. Moving within the stage does not count as leaving it.
    void addChild(Node& child) { addChildAt(child, childCount()); }
    void addChildAt(Node& child, int index);
    void removeFromParent();
    void removeChildren();
    void raise();
    void lower();

    /// Makes a child that only the tree keeps alive.
    template <class T>
    T& add(const Place& place = {}) {
        if constexpr (requires { typename T::Props; })
            return add<T>(place, {});
        else
            return adopt(std::make_shared<T>(), place);
    }
    template <class T>
    T& add(const Place& place, const typename T::Props& props) {
        return adopt(std::make_shared<T>(props), place);
    }

    /// One step of a path: a child by name. Views also know their controls; lists and tab bars take numbers.
    virtual Node* find(const QString& segment) { return child(segment); }
    /// Follows the steps of a "."-separated path.
    Node* findPath(const QString& path);

    QTransform toStage() const;
    QPointF fromStage(QPointF point) const { return toStage().inverted().map(point); }
    /// Its own rectangle or, if it has no size, what its children cover.
    QRectF bounds() const;
    QRectF boundsIn(const Node& other) const;

    template <class F>
    void on(Pointer type, Lifetime& owner, F listener) {
        listen(type, Callback<PointerEvent&>(owner, std::move(listener)));
    }
    /// A tap without the pointer; it bubbles like a real one.
    void click();
    /// The topmost node under a point given in the parent's coordinates.
    Node* hitTest(QPointF point);

    /// What a player reads on this node itself.
    virtual QString shownText() const { return {}; }

protected:
    virtual QSizeF contentSize() const { return {0, 0}; }
    /// All that paint() may touch; empty for a node that paints nothing itself.
    virtual QRectF paintedRect() const { return {}; }
    /// Where on the device paint() may touch, under `transform`, more closely than its rectangle does; empty where
    /// the rectangle is as close.
    virtual QRegion paintedShape(const QTransform& /*transform*/) const { return {}; }
    virtual void paint(const Canvas&) const {}
    /// Paints every pixel of `area`, on the device, opaque: what lies beneath need not be painted there.
    virtual bool covers(const QTransform& /*transform*/, const QRect& /*area*/) const { return false; }
    virtual Tint tint() const { return Tint::None; }
    virtual void resized() {}
    virtual void childAdded(Node&) {}
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    virtual bool wantsPointer() const { return false; }
    /// A press on it leaves the keyboard with the field that has it in the same window, as a button beside the field.
    virtual bool keepsKeyboard() const { return false; }
    /// A panel or popup, within which a press on such a control leaves the keyboard where it is.
    virtual bool isWindow() const { return false; }
    /// Runs before the listeners, for events on this node and those that bubble through it.
    virtual void pointer(PointerEvent&) {}
    virtual Qt::CursorShape cursor() const { return onClick ? Qt::PointingHandCursor : Qt::ArrowCursor; }

    /// Has the node repainted with the next frame.
    void invalidate();
    template <class T>
    bool change(T& member, const T& value) {
        if (member == value)
            return false;
        member = value;
        invalidate();
        return true;
    }
    QSizeF givenSize{0, 0};

private:
    friend Stage;
    friend class Tweens;

    template <class T>
    T& adopt(const std::shared_ptr<T>& child, const Place& place) {
        settle(*child, place);
        return *child;
    }
    void settle(Node& child, const Place& place);
    void detach();
    void announce(bool onStage);
    QTransform toParent() const { return toParent(scale); }
    /// As it would be at another scale.
    QTransform toParent(QPointF scaled) const;
    bool shows() const { return isVisible && opacity > 0; }
    void listen(Pointer type, Callback<PointerEvent&> listener);
    void deliver(PointerEvent& event);
    /// Nodes whose only change is their opacity go to `fades`, when given, rather than into `damage`. `closely`, when
    /// given, gets the changes, a breath's by the shape of what it covers, and those that meet its `near` piece by
    /// piece.
    void collectDamage(const QTransform& outer, QRect within, bool covered, QRegion& damage,
                       std::vector<std::weak_ptr<Node>>* fades, CloseDamage* closely = nullptr);
    /// Its opacity, or the one `fading` gives it.
    double opacityIn(const Fading& fading) const {
        return this == fading.node    ? fading.opacity
               : this == fading.other ? fading.otherOpacity
                                      : std::min(opacity, 1.0);
    }
    /// The last node, in the order of painting, that covers `area`.
    void findCover(const QTransform& outer, double alpha, QRect within, const QRect& area, const Fading& fading,
                   const Node*& cover) const;
    /// Paints nothing that lies beneath `cover`, and clears it on reaching it. One walk paints onto each canvas,
    /// with the nodes that its fading names at their opacities there: the ends of a fade share the walk. A canvas
    /// left null skips this part of the tree. Where `held` is given, its veil and what lies beneath are in a picture
    /// already, unless the walk makes it.
    template <std::size_t N>
    void paintTree(const std::array<const Canvas*, N>& outers, const QRect& area, const std::array<Fading, N>& fadings,
                   const Node*& cover, HeldBeneath* held = nullptr) const;

    Node* parentNode = nullptr;
    std::vector<std::shared_ptr<Node>> childNodes;
    std::vector<std::pair<Pointer, Callback<PointerEvent&>>> listeners;
    QPointF position, pivot, scale{1, 1};
    double degrees = 0, opacity = 1;
    std::optional<QRectF> clip;
    bool isVisible = true, isGrey = false, isDisabled = false, isScaling = false, scalesSlightly = false;
    bool takesInput = true, childrenTakeInput = true, isSolid = false;
    bool isOnStage = false, dirty = true, dirtyBelow = false;
    /// Since the damage was last collected, its opacity is all that changed.
    bool onlyFaded = false;
    /// What the node and its children last covered on the device.
    QRect painted;
    /// For a breathing node, the shape of what it last covered within `painted`; empty where that is all of it, or not
    /// known.
    QRegion shape;
};

/// A plain group of controls.
using Box = Node;

/// A node with one number that can be tweened.
class Gauge : public Node {
public:
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
};
