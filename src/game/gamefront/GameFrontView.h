#pragma once

#include "game/ui/gamefront/GameFrontUI.h"
#include "routes/index.h"

/// The hub to which the other screens return.
class GameFrontView : public GameFrontUI {
public:
    void init(const GameFrontArgs& args);

protected:
    void onShowTween() override;
    void onCloseTween(std::function<void()> done) override;
    void gc() override { showing.end(); }

private:
    void followLineUp();

    /// Ends as soon as the exit begins, which an entrance still waiting for its backdrop must not undo.
    Lifetime showing;
};
