/*
 * Sells shakes of the tree for ingots and shows the copper that they bring. A button sends the
 * request, and its answer starts an endless chain of swings with falling coins and perhaps a
 * banner with the factor. A timer tied to the logged-in player, not to the popup, ends the chain,
 * enables the buttons again and announces the copper. The prices and the count of free shakes
 * follow the player's own counter of shakes.
 */
#include "game/gamefront/adventure/TreeView.h"

#include "anim/Timers.h"
#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/group/Looks.h"

namespace {

constexpr int coinCount = 10;

/// The ingots for the next shakes, when so many have been made today.
int shakeCost(int shakes, int made, int free) {
    // The index paid runs below zero while free shakes are left, and those cost nothing. With 3
    // made and 2 free, two shakes cost 12 + 14 = 26; with none made and 2 free, three cost 0 + 0 +
    // 10 = 10.
    int cost = 0;
    for (int paid = made - free; paid < made - free + shakes; ++paid)
        cost += paid < 0 ? 0 : 10 + 2 * paid;
    return cost;
}

// Wraps the amount in the form of an answer with one reward, which is what the common reward
// notice reads.
void showCopper(double amount) {
    const Value reward = Value::object({{"item", "attruse_m1"}, {"value", amount}});
    Utils::onShowResultReward(Value::object({{"result", Value::object({{"rewards", Value::list({reward})}})}}), false);
}

} // namespace

TreeView::TreeView() {
    _mcIcon.setSkin(Looks::figureOf("hero_69"));
    _mcBack.setSkin(SceneEnum::BATTLE_SKY()->getIcon());
    // The coins are made once and used again by dropCoin for as long as the view lives.
    for (int coin = 0; coin < coinCount; ++coin)
        _mcEffect.add<Image>(at(0, 0, 48, 48), {"png.dialog.game.tree.铜钱"});
    _btnGet.onClick = [this] { shake(1); };
    _btnGet10.onClick = [this] { shake(10); };
}

void TreeView::init() {
    for (const auto& coin : _mcEffect.children())
        coin->setAutoAlpha(0);
    hideBanner();
    // A shake whose copper a logout has dropped leaves the tree still.
    if (!App::timer->isArmed(App::db->playing, "shaken"))
        stopShaking();
    showCounts();
    listen(PassportEvent::STICKSHAKETIME_UPDATE, [this] { showCounts(); });
    open();
}

void TreeView::showCounts() {
    const PassportVO& player = *App::db->passport;
    // Without a VIP record no shake is free, and the first one costs 10.
    const auto vip = playerVip();
    const int made = toInt(player.stickshaketime), free = vip ? toInt(vip->shake) : 0;
    _tfM2.setNumber(shakeCost(1, made, free));
    // Ten shakes go for the price of nine.
    _tfM210.setNumber(shakeCost(9, made, free));
    _tfFree.setText(toText(std::min(made, free)) + u'/' + toText(free));
}

void TreeView::shake(int times) {
    App::action->stick.shake(times, {shown, [this](const Value& answer) { onShaken(answer["result"]); }});
}

// An answer without a result object changes nothing, so the buttons stay enabled. Otherwise they
// stay disabled until the timer below runs stopShaking. Its delay grows with the factor: a factor
// of 5 gives 2000 + 200 * 5 = 3000.
void TreeView::onShaken(const Value& result) {
    if (!result.isObject())
        return;
    const int factor = result["max"].toInt();
    enableAll(false);
    sway(0);
    if (factor > 1)
        showCritical(factor);
    // The copper is announced even if the popup is taken away meanwhile, but not to the next player.
    App::timer->doOnce(App::db->playing, "shaken", 2000 + 200.0 * factor, [this, copper = result["m1"].toNumber()] {
        stopShaking();
        if (copper > 0)
            showCopper(copper);
    });
}

// The banner grows out of its own middle: from 10 by 10 at 640, 360 to 617 by 230 at 330, 245,
// whose centre is about 638, 360. hideBanner must come first, because an earlier banner is left
// faded but at full size.
void TreeView::showCritical(int factor) {
    const auto fade = [this] { tween(_mcMax, 0.2, {.autoAlpha = 0, .delay = 0.4}); };
    _mcMax.setSkin("png.dialog.txt.暴击" + toText(factor));
    hideBanner();
    tween(_mcMax, 0.3,
          {.x = 330,
           .y = 245,
           .width = 617,
           .height = 230,
           .autoAlpha = 1,
           .delay = 1,
           .ease = Ease::BackInOut,
           .onComplete = fade});
}

void TreeView::hideBanner() {
    _mcMax.setAutoAlpha(0);
    _mcMax.setPos(640, 360);
    _mcMax.setSize(10, 10);
}

void TreeView::sway(int step) {
    tween(_mcTree, 0.1, {.x = branchesX + (step % 2 == 0 ? 5 : -5), .onComplete = [=, this] { sway(step + 1); }});
    dropCoin(*_mcEffect.children()[step % coinCount]);
    App::sound->playSound("money");
}

void TreeView::dropCoin(Node& coin) {
    const auto fade = [this, &coin] { tween(coin, 0.1, {.autoAlpha = 0}); };
    const auto fall = [this, &coin, fade] { tween(coin, 0.5, {.y = 250, .onComplete = fade}); };
    // Tweens left on the coin would go on moving or fading it after it is put back at the top.
    stopTweens(coin);
    coin.setPos(App::random->between(-125, 125), 0);
    tween(coin, 0.2, {.autoAlpha = 1, .onComplete = fall});
}

void TreeView::stopShaking() {
    stopTweens(_mcTree);
    enableAll();
}
