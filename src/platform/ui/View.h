#pragma once

#include "anim/Tweens.h"
#include "display/Node.h"

#include <QHash>
#include <optional>

// A layout is a View that declares its controls as fields, from back to front:
//
//     DECOR(Image, at(0, 0, 400, 120), {.skin = "png.dialog.列表底板", .grid = 24});
//     CONTROL(Label, _tfName, at(20, 10, 200, 30), {.size = 24});

/// A control that is both a field and findable by that name.
#define CONTROL(Type, name, ...) Type& name = this->template control<Type>(#name, __VA_ARGS__)
/// A control that no code refers to.
#define DECOR(Type, ...) DECOR_ON_LINE(__LINE__, Type, __VA_ARGS__)
#define DECOR_ON_LINE(line, ...) DECOR_FIELD(line, __VA_ARGS__)
#define DECOR_FIELD(line, Type, ...) const Node& decor##line = this->template control<Type>(nullptr, __VA_ARGS__)

/// A group of controls with behaviour. Its controls live as long as it does, wherever they are moved.
class View : public Node {
public:
    explicit View(double width = 0, double height = 0) { givenSize = {width, height}; }

    /// Ends whenever the view leaves the stage.
    Lifetime shown;

    Node* find(const QString& segment) override;

    // Timers and tweens that end with `shown`. Arming a name again replaces its timer.
    void after(const QString& timer, double milliseconds, std::function<void()> call);
    void every(const QString& timer, double milliseconds, std::function<void()> call);
    void cancel(const QString& timer);
    /// Draws now, and again each time the milliseconds that `draw` answers are left cross a whole second, for as
    /// long as it answers any. A count shows its seconds cut, as 29 for 29 999 ms.
    void countdown(const QString& timer, std::function<std::optional<double>()> draw);
    void tween(Node& node, double seconds, Tween to);
    /// Stops the node's tweens where they are.
    static void stopTweens(Node& node);

protected:
    /// Runs whenever the view leaves the stage, after `shown` has ended.
    virtual void gc() {}
    void removedFromStage() override;

    template <class T>
    T& control(const char* field, const Place& place) {
        return keep(field, add<T>(place));
    }
    template <class T>
    T& control(const char* field, const Place& place, const typename T::Props& props) {
        return keep(field, add<T>(place, props));
    }

private:
    template <class T>
    T& keep(const char* field, T& node) {
        remember(field, node);
        return node;
    }
    void remember(const char* field, Node& node);

    std::vector<std::pair<const char*, std::shared_ptr<Node>>> controls;
};

/// A view that its buttons named "close", "cancel", "sure", "no", "ok" or "yes" close.
class Dialog : public View {
public:
    using View::View;

    /// `type` is the button's name, or empty when something else closes the dialog.
    virtual void close(const QString& type = {}) = 0;
    bool isPopup() const { return parent(); }

    /// Stays above the popups that open after it, and through their leave to close the others, until it closes.
    bool staysAbove = false;

protected:
    bool isWindow() const override { return true; }
    void pointer(PointerEvent& event) override;
};
