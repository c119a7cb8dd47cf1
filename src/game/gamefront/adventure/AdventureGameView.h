/*
 * Declares the popup that hosts one pooled mini-game at a time.
 */
#pragma once

#include "game/gamefront/adventure/IAdventureGame.h"
#include "game/ui/gamefront/adventure/AdventureGameUI.h"
#include "routes/adventure.h"

/// Hosts the mini-game that a record names.
class AdventureGameView : public AdventureGameUI {
public:
    AdventureGameView();
    void init(const AdventureGameArgs& args);
    void close(const QString& type = {}) override;

private:
    template <class Game>
    void host();
    void gc() override;
    void drawCounter();
    void hideLevel();
    void onRoundBegins();

    Ref<AdventureGameVO> record;
    // Owns the hosted view. `game` is the same object seen through its interface, so the two are
    // set and cleared together.
    std::shared_ptr<View> gameView;
    Checked<IAdventureGame> game;
};
