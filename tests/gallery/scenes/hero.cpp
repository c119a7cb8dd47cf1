/*
 * Covers the hero scenes: line-up, hero details, lists, upgrades, recruiting and techs. Scenes
 * that need a special player state edit the sandbox before they open the view, so the view is
 * built from the changed data. Result scenes are reached by tapping through the view that leads to
 * them.
 */
#include "routes/hero.h"
#include "gallery/Scenes.h"
#include "routes/index.h"
#include "routes/shop.h"
#include "routes/tech.h"

namespace {

// Heroes the player owns have keys with the "playerhero:" prefix, while the HeroInfoView scenes
// pass plain ids such as "hero_1". At namespace scope the lambdas can use these without capturing
// them.
const QString leader = "playerhero:hero_120", awakened = "playerhero:hero_3", student = "playerhero:hero_95";

void tapAndRest(Client& game, const QString& path) {
    game.ui.tap(path);
    game.ui.rest();
}

const Scenes hero{
    {"GameFrontView-vacancy",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) {
             turn.player().level = 5;
             // Replaces the whole line-up, so only these two heroes are on stage when the front
             // view is opened again.
             turn.player().stagefighter = {leader, student};
         });
         game.open<GameFrontView>();
     }},
    {"HeroShipChangeView",
     [](Client& game) { game.open<HeroShipChangeView>({.btnName = "上阵", .heroId = leader, .selectNoStage = true}); }},
    {"HeroShipInfoView", [](Client& game) { game.open<HeroShipInfoView>({.heroId = leader}); }},
    {"HeroShipInfoView-bare",
     [](Client& game) {
         game.edit([](sandbox::Turn& turn) {
             turn.player().level = 5;
             turn.player().stagefighter = {"playerhero:hero_23"};
         });
         // The first argument is a passport, given here in place of a heroId; the friend scene
         // passes the first friend in the same position.
         game.open<HeroShipInfoView>({App::db->passport});
     }},
    {"HeroShipInfoView-friend", [](Client& game) { game.open<HeroShipInfoView>({game.player().friendsList()[0]}); }},
    {"HeroInfoView", [](Client& game) { game.open<HeroInfoView>({.heroId = "hero_1", .soul = true}); }},
    {"HeroInfoView-bonds",
     [](Client& game) {
         // The second argument picks the part of the view: 1 for the bonds here, 2 for the sources
         // in the next scene.
         game.open<HeroInfoView>({"hero_1", 1});
     }},
    {"HeroInfoView-sources",
     [](Client& game) {
         game.open<HeroInfoView>({"hero_1", 2});
     }},
    {"HeroListView", [](Client& game) { game.open<HeroListView>(); }},
    {"HeroListView-paged",
     [](Client& game) {
         // Set before opening so that the list is built for this device type.
         Config::deviceType = Config::DEVICE_IOS;
         game.open<HeroListView>();
     }},
    {"HeroListView-rebirth", [](Client& game) { game.open<HeroListView>({1}); }},
    {"HeroListView-awakening", [](Client& game) { game.open<HeroListView>({2}); }},
    {"HeroListView-empty",
     [](Client& game) {
         // List 3 is empty only once this hero's breakup is back at 0, so the edit has to come
         // before the view opens.
         game.edit([](sandbox::Turn& turn) { turn.hero(awakened).breakup = 0; });
         game.open<HeroListView>({3});
     }},
    {"HeroUpgradeView", [](Client& game) { game.open<HeroUpgradeView>({leader}); }},
    {"HeroUpgradeResultView",
     [](Client& game) {
         game.open<HeroUpgradeView>({leader});
         // The result follows from a real upgrade, so the scene goes through the upgrade button
         // and rests until the result has settled.
         tapAndRest(game, "HeroUpgradeView._btnUpgrade");
     }},
    {"HeroTransferView", [](Client& game) { game.open<HeroTransferView>({student}); }},
    {"HeroTransferView-chosen",
     [](Client& game) {
         game.open<HeroTransferView>({"playerhero:hero_7"});
         // The empty place opens HeroShipChangeView, and the next tap takes the hero at index 1,
         // the second in that list.
         game.ui.tap("HeroTransferView._btnEmpty");
         tapAndRest(game, "HeroShipChangeView._mcItem.1._btnUse");
     }},
    {"HeroSoulBreakUpView", [](Client& game) { game.open<HeroSoulBreakUpView>({student}); }},
    {"HeroStageUpView", [](Client& game) { game.open<HeroStageUpView>({awakened}); }},
    {"HeroStageUpView-last", [](Client& game) { game.open<HeroStageUpView>({leader}); }},
    {"BuyHeroView",
     [](Client& game) {
         // Records one earlier recruitment under the adviser's key before the view reads the
         // counts.
         game.edit([](sandbox::Turn& turn) { sandbox::put(turn.player().enrolltimes, "heroenroll_adviser", 1); });
         game.open<BuyHeroView>();
     }},
    {"BuyHero10View",
     [](Client& game) {
         game.open<BuyHeroView>();
         // Index 2 is the third offer in the list.
         tapAndRest(game, "BuyHeroView._mcList.2._btnBuy");
     }},
    {"TechListView", [](Client& game) { game.open<TechListView>(); }},
    {"TechListView-formation",
     [](Client& game) {
         game.open<TechListView>();
         tapAndRest(game, "TechListView._mcTab.1");
     }},
    {"TechListView-offer",
     [](Client& game) {
         game.open<TechListView>();
         tapAndRest(game, "TechListView.mcStars.star6");
     }},
};

} // namespace
