/*
 * Wraps a popup around one of two mini-games and carries its requests to the server. init picks
 * the class from the record, host takes a view from the pool and connects its handlers, and from
 * then on the game drives the round by calling them. Closing ends the game's own lifetime at once,
 * while gc gives the view back to the pool.
 */
#include "game/gamefront/adventure/AdventureGameView.h"

#include "core/utils/UIPoolUtil.h"
#include "game/Game.h"
#include "game/gamefront/adventure/LineStarView.h"
#include "game/gamefront/adventure/ShootGameView.h"
#include "utils/ComponentUtils.h"

AdventureGameView::AdventureGameView() {
    _mcArea.setClip(_mcArea.rect());
}

void AdventureGameView::init(const AdventureGameArgs& args) {
    if (args.game == AdventureMissionEnum::STARGAZING())
        host<LineStarView>();
    else if (args.game == AdventureRandomEnum::ARCHERY())
        host<ShootGameView>();
    else
        return App::dialog->alert("小游戏初始化失败。");

    // The handlers made in host read `record` when they run, so it can be set after them.
    record = args.game;
    _mcTitle.setSkin(record->getTitle());
    _mcBack.setSkin(record->scene ? record->scene->getIcon() : QString());
    drawCounter();
    hideLevel();
    listen(PassportEvent::ADVENTURE_UPDATE, [this] { drawCounter(); });
    open();
}

template <class Game>
void AdventureGameView::host() {
    // A game still hosted from an earlier init goes back to the pool first.
    gc();
    const auto view = UIPoolUtil::getObject<Game>();
    gameView = view;
    game = view.get();

    const auto onRefused = [this](const Ref<ErrorCodeVO>& error) {
        App::dialog->alert(ComponentUtils::getErrorMessage(error->id));
        game->resetGame();
    };
    // The handler lives as long as the popup, but a refusal is bound to the game's `shown`, so one
    // that arrives after the round has been abandoned does not reset the game.
    game->startHandler = {shown, [=, this](OnAnswer accepted) {
                              App::action->adventure.start(record->id, accepted, {gameView->shown, onRefused});
                          }};
    game->stopHandler = {shown, [=, this](int outcome, OnAnswer answered) {
                             App::action->adventure.stop(outcome, answered, {gameView->shown, onRefused});
                         }};
    game->updateHandler = {shown, [this] { onRoundBegins(); }};
    game->resetGame();
    _mcArea.addChild(*view);
}

void AdventureGameView::close(const QString& type) {
    // The round is abandoned now, not when the popup has slid out.
    if (gameView)
        gameView->shown.end();
    AdventureGameUI::close(type);
}

void AdventureGameView::gc() {
    game = nullptr;
    // Emptying `gameView` before the view is handed over makes a second gc harmless.
    if (const auto view = std::exchange(gameView, nullptr))
        UIPoolUtil::putObject(*view);
}

void AdventureGameView::drawCounter() {
    _tfCoin.setNumber(numberIn(App::db->passport->adventure, record->id));
}

void AdventureGameView::hideLevel() {
    _mcLevel.setVisible(false);
    _tfLevel.setText({});
}

void AdventureGameView::onRoundBegins() {
    drawCounter();
    const auto series = record.as<AdventureMissionVO>();
    if (!series)
        return;
    // The count of missions passed is also the index of the next. With 5 missions, counts 0 to 4
    // are shown as the level; at 5 none is left, so the game is reset and the round does not go
    // on.
    const double passed = numberIn(App::db->passport->adventuremission, record->id);
    if (passed < series->missions.size()) {
        _mcLevel.setVisible(true);
        _tfLevel.setNumber(passed);
    } else {
        hideLevel();
        game->resetGame();
    }
}
