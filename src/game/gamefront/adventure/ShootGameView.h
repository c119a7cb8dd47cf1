#pragma once

#include "game/gamefront/adventure/IAdventureGame.h"
#include "game/ui/gamefront/adventure/ShootGameUI.h"
#include "ui/SpriteClip.h"

/// Archery: pick the bow up, hold to draw, let go. Every shot hits; what it earns is the server's decision.
class ShootGameView : public ShootGameUI, public IAdventureGame {
public:
    ShootGameView();
    void resetGame() override;

private:
    enum class State { PickUp, Starting, Ready, Drawing, Shot };

    void pickUp();
    void onStarted();
    void draw(QPointF pointer);
    void swing(double to);
    void holdAt(QPointF grip);
    void pullString(double share);
    void shoot();
    void onArrowLands();

    std::shared_ptr<const Sprite> burst;
    State state = State::PickUp;
};
