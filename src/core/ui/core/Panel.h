#pragma once

#include "core/ui/core/UIClip.h"

/// What full-screen panels and popups share. The panel manager calls the view's `init(args)` at every showing;
/// the view fills its controls, subscribes and calls open(), or returns early and stays hidden.
class Panel : public Listening<Dialog> {
public:
    static constexpr double transition = 0.3;

    Panel();

    /// Whether this showing closes the other panels of its kind.
    bool closeOther = true;
    /// Runs with the close type once the panel has left by close().
    Callback<const QString&> onClosed;

    /// Runs before every init but the first.
    virtual void reset() {}
    /// Plays the exit, during which taps are ignored, and then leaves the stage.
    void close(const QString& type = {}) override;
    bool isClosing() const { return closing; }

    /// Brings a control in from beyond the edges that `dir` names (L, R, T, B) to where it was first seen.
    void tweenIn(Node& mc, const QString& dir = {}, double duration = transition, double delay = 0,
                 std::function<void()> done = {});
    void tweenOut(Node& mc, const QString& dir = {}, double duration = transition, double delay = 0,
                  std::function<void()> done = {});

protected:
    virtual void onCloseTween(std::function<void()> done) = 0;
    /// Ends an exit in progress; every showing starts with it.
    void cancelClose();
    void removedFromStage() override;

private:
    struct Home {
        QPointF position;
        double alpha;
    };
    const Home& homeOf(const Node& mc);

    std::unordered_map<const Node*, Home> homes;
    Lifetime exit;
    bool closing = false;
};
