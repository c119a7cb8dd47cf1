/*
 * Declares the popup whose shakes run as a chain of tweens, which both the end of a shake and gc
 * cut short through stopShaking.
 */
#pragma once

#include "game/ui/gamefront/adventure/TreeUI.h"
#include "routes/adventure.h"

/// The money tree.
class TreeView : public TreeUI {
public:
    TreeView();

    void init();

private:
    void gc() override { stopShaking(); }
    void showCounts();
    void shake(int times);
    void onShaken(const Value& result);
    void showCritical(int factor);
    void hideBanner();
    void sway(int step);
    void dropCoin(Node& coin);
    void stopShaking();
};
