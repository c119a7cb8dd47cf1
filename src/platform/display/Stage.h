#pragma once

#include "display/Node.h"

#include <QColor>
#include <QRegion>
#include <QTextLayout>
#include <array>

/// What a node must do to hold the keyboard focus.
class Focusable {
public:
    virtual ~Focusable() = default;
    /// `byCover` when a modal window takes the keyboard away for a while, or gives it back: the player did not move it.
    virtual void focusChanged(bool focused, bool byCover) = 0;
    /// True if it used the key.
    virtual bool key(const KeyEvent& event) = 0;
    /// From the input method: text that is final, and text still being composed with the caret at `caretInPending`
    /// (hidden when negative) and the stretches that the input method marks, by positions within `pending`. Some
    /// input methods show their cursor by such a mark alone.
    virtual void compose(const QString& committed, const QString& pending, int caretInPending,
                         const QList<QTextLayout::FormatRange>& marks = {}) = 0;
    /// On the stage, for the input method's window.
    virtual QRectF caretRect() const = 0;
    /// What the field takes, for the input method: digits only, or a secret that must not be learnt.
    virtual Qt::InputMethodHints inputHints() const = 0;
    /// False while it takes no typing at all, as read-only text does.
    virtual bool takesKeys() const { return true; }
};

/// How the input method is to end what it is composing.
enum class Composition { Commit, Drop };

/// What a device holds when the stage paints on it: anything, or the picture that the stage last painted there, which
/// spares repainting what has not changed.
enum class Onto { Anything, LastPicture };

/// The root of the display tree, in the window's logical coordinates (a scaled screen multiplies them). A window or a
/// test feeds it input and has it paint.
class Stage final : public Node {
public:
    Stage(int width, int height);

    /// The embedding page's parameters.
    std::vector<std::pair<QString, QString>> parameters;
    Signal<> onResize, onActivate, onDeactivate;
    /// Keys that the focused control did not use.
    Signal<const KeyEvent&> onKey;
    /// The node under the pointer changed; null when there is none.
    Signal<Node*> onHover;
    /// The input method must end its composition now, while the field that shows it still has the keyboard, or
    /// what it holds would land in the next one.
    Signal<Composition> onEndComposition;
    /// The keyboard went to another field, or to none.
    Signal<> onFocusMove;

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void wheel(QPointF position, double notches);
    /// The pointer left the window, or the finger the screen.
    void leave();
    void key(const KeyEvent& event);

    QPointF pointerPosition() const { return lastPosition; }
    bool pointerIsDown() const { return !pressed.empty(); }
    Qt::CursorShape pointerShape() const;
    /// The press in progress is a drag and will not end in a click.
    void cancelTap() { tapCancelled = true; }
    /// True for the first to ask during a press, so that nested scrollers do not both move.
    bool claimDrag() { return !std::exchange(dragClaimed, true); }

    /// The field that holds the keyboard, if it still may.
    Focusable* focus() const;
    /// The player moves the keyboard to `node`, which a field beneath a cover waits for until nothing covers it; a
    /// node that may not hold it is ignored. Null takes it from the field that holds it: a field that waits beneath a
    /// cover gives up its claim by its own releaseFocus().
    void setFocus(Node* node);
    /// The fields within `within` give up the keyboard, and those waiting beneath a cover their claim to it.
    void releaseFocus(const Node& within);
    /// A modal window: the fields beneath it give up the keyboard while it stays, as a hidden field does, so that keys
    /// and the input method's window do not reach what the player cannot see. The one that held it has it back once
    /// no cover lies over it, after uncover().
    void cover(Node& window);
    void uncover(const Node& window);

    /// A veil, as the dark mask beneath a popup: while it stands still at full opacity, what lies beneath it is painted
    /// once and held in a picture, and changes there wait until it moves, fades or goes. Null for none.
    void holdBeneath(Node* veil);

    bool needsPaint() const { return dirty || dirtyBelow || !damage.isEmpty(); }
    /// What changed since the last call.
    QRegion takeDamage();
    void render(QPainter& painter, const QRegion& region, Onto onto = Onto::Anything);

private:
    friend Node;
    /// A node and its ancestors, kept alive while an event passes through them.
    using Chain = std::vector<std::shared_ptr<Node>>;

    static Chain chainOf(Node* node);
    static bool keepsKeyboard(const Node& field, const Chain& pressed);
    /// Whether the node may hold the keyboard: a field that takes keys, on the stage, shown and not disabled.
    bool mayHold(const Node& node) const;
    static void dispatch(const Chain& chain, PointerEvent event);
    Chain chainAt(QPointF position);
    void hover(const Chain& now);
    void resized() override;
    /// Paints `region` of the stage onto painters whose origin lies at `origin` on it, each with its fading, in one
    /// walk of the tree. The cover beneath which nothing is painted is the first fading's: its fading nodes must paint
    /// the least. Where `changed` is given, the device holds all of `region` but those rectangles as it is to be.
    template <std::size_t N>
    void paintRegion(const std::array<QPainter*, N>& painters, const QRegion& region, QPoint origin,
                     const std::array<Fading, N>& fadings, const std::vector<QRect>* changed = nullptr,
                     HeldBeneath* making = nullptr);
    /// The veil, if it stands: shown at full opacity, and nothing of it or its ancestors changed since the last
    /// collection of damage.
    const Node* standingVeil() const;
    /// Collects what changed in the nodes painted before a standing veil whose picture is held, but its ancestors, and
    /// keeps of it only what lies beyond the veil; where the veil does not stand, lets go of its picture.
    void collectBeneath();
    void dropHeld();
    /// Makes the picture of the veil and what lies beneath it, at the device's ratio, once it stands.
    void holdPicture(const QPainter& painter);
    /// Paints what a fading node covers from its two ends, and where two fading nodes overlap, from their four ends;
    /// each kept until what lies beneath or above changes.
    QRegion paintFades(QPainter& painter, const QRegion& region);
    /// Paints `area` of `node`'s fade, or of the overlap of its fade and `other`'s; false where it cannot.
    bool paintFade(QPainter& painter, const QRegion& area, const std::shared_ptr<Node>& node,
                   const std::shared_ptr<Node>& other);

    /// What a fading node covers, or two where they overlap, painted with each at no opacity and at full: any
    /// opacities between are a blend of these, for each layer lies over the rest in proportion to its opacity. Where
    /// `stale`, something else changed since.
    struct FadeEnds {
        std::weak_ptr<Node> node, other;
        bool overlap = false;
        QRect rect;
        /// Index 1 holds the node at full opacity, 2 the other, 3 both; the first two serve a fade alone.
        std::array<QImage, 4> ends;
        /// For each row of the ends, the runs of pixels [from, to) in which they differ: elsewhere a fade changes
        /// nothing.
        std::vector<std::vector<std::pair<int, int>>> differ;
        QRegion stale;
        /// Where the device still holds what these ends last painted: there only the pixels in which they differ
        /// change with the opacity.
        QRegion shown;
        int unused = 0;

        int count() const { return overlap ? 4 : 2; }
    };

    PictureCache cache;
    QRegion damage;
    struct Held {
        std::weak_ptr<Node> veil;
        /// Null while the veil does not stand, or until it is made.
        QImage picture;
    } held;
    /// What takeDamage() last gave, and what of it changed: a breath's rectangle takes in much that it left as it was.
    QRegion given;
    std::vector<QRect> changedOfGiven;
    /// Nodes whose opacity alone changed since the last paint.
    std::vector<std::weak_ptr<Node>> fading;
    /// Those of them that something else changed beside since the last paint.
    std::vector<const Node*> nearChanges;
    std::vector<FadeEnds> fadeEnds;
    struct Cover {
        std::weak_ptr<Node> window;
        /// The fields that it took the keyboard from, or that asked for it beneath, the latest last.
        std::vector<std::weak_ptr<Node>> taken;
    };
    std::vector<Cover>::iterator coverOf(const Node& window);
    /// The topmost cover on the stage that lies over the node, if any.
    Cover* coverOver(const Node& node);
    void moveFocus(const std::shared_ptr<Node>& node, bool byCover);

    Chain pressed, hovered;
    std::weak_ptr<Node> focused;
    std::vector<Cover> covers;
    QPointF lastPosition;
    bool tapCancelled = false, dragClaimed = false;
};
