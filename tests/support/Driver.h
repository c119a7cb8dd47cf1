#pragma once

#include "display/Runtime.h"
#include "display/Stage.h"

/// Plays the user on a stage without a window, and turns the clock by hand. What a user could not do, it refuses
/// with an exception.
///
/// A path starts with the name of a node anywhere on the stage (a panel has its class name) and goes on through
/// controls, list rows and tabs: "HeroListView._mcItem.0._btnUse0".
class Driver {
public:
    Driver(ManualClock& clock, Runtime& runtime, Stage& stage) : clock(clock), runtime(runtime), stage(stage) {}

    /// Whether anything beyond the loaders is still on its way; settle() waits for it.
    std::function<bool()> inFlight = [] { return false; };

    /// Delivers all loads and answers, without moving the clock.
    void settle();
    /// Runs frames for that long.
    void advance(double milliseconds);
    /// Lets transitions, the backdrop's change and the busy cover pass.
    void rest() { advance(900); }
    /// Runs frames until the condition holds.
    void until(const std::function<bool()>& condition, double limit = 10'000, const QString& what = "the condition");
    /// Until a visible text contains this.
    void untilShown(const QString& text, double limit = 10'000);

    /// Null when the path leads nowhere.
    Node* find(const QString& path) const;
    template <class T = Node>
    T& get(const QString& path) const {
        auto* found = dynamic_cast<T*>(find(path));
        return found ? *found : (refuse("nothing of that type at " + path), *found);
    }
    /// On the stage, and neither it nor an ancestor hidden.
    bool visible(const QString& path) const;
    /// Visible, enabled, on the screen and not covered.
    bool canTap(const QString& path) const { return tapPoint(path).has_value(); }

    /// Waits a few seconds at most for the control to be within reach, then presses and releases on it.
    void tap(const QString& path);
    void tapAt(QPointF position);
    /// From the control's middle, slowly enough not to glide on.
    void drag(const QString& path, QPointF by);
    /// Taps the input and types over what it holds.
    void type(const QString& path, const QString& text);
    void key(int key, Qt::KeyboardModifiers modifiers = {});

    /// The visible texts at and below the path (or on the whole stage), in stacking order.
    QStringList texts(const QString& path = {}) const;
    /// Those texts joined by blanks.
    QString text(const QString& path) const { return texts(path).join(u' '); }
    bool shows(const QString& text) const { return this->text({}).contains(text); }
    /// Repaints what changed, as a window would.
    const QImage& picture();

private:
    [[noreturn]] void refuse(const QString& why) const;
    std::optional<QPointF> tapPoint(const QString& path) const;

    ManualClock& clock;
    Runtime& runtime;
    Stage& stage;
    QImage screen;
};
