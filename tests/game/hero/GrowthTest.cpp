/*
 * Tests how heroes grow, from the bare arithmetic of the previews to the cards that train,
 * transfer, awaken and advance them. The pattern for the cards is to read the numbers promised by
 * the preview, confirm, and then compare them with the player's record or the redrawn card. A
 * counter records how often a closing card tells its opener to redraw, which should happen only
 * when something changed.
 */
#include "game/gamefront/hero/Growth.h"
#include "routes/hero.h"
#include "support/GameTest.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

const QString guanYu = "playerhero:hero_120", jiangWei = "playerhero:hero_95", luXun = "playerhero:hero_7";

struct GrowthTest : GameTest {
    int redraws = 0;

    // The callback that a card receives from its opener. It raises the counter, so a test can tell
    // a card that changed the hero from one that was merely closed.
    OwnedHeroArgs about(const QString& key) {
        return {key, {life, [this] { ++redraws; }}};
    }
    double number(const QString& path) { return toNumber(ui.text(path)); }
    void tapAndRest(const QString& path) {
        ui.tap(path);
        ui.rest();
    }
};

TEST_F(GrowthTest, EachPreviewCountsItsOwnPartsOfAnAttribute) {
    // This is the template that the hero below refers to, so the numbers set here feed all the
    // previews. A single upgrade is kept, which makes stage 1 the last one.
    const auto record = App::db->get<HeroVO>("hero_7");
    record->attack = 45;
    record->upAttack = 2.5;
    record->upgrades = {record->upgrades[0]};
    record->upgrades[0]->attack = 95;
    record->upgrades[0]->upAttack = 4;
    const AttrHeroVO& attack = *App::db->get<AttrHeroVO>("attrhero_attack");
    PlayerHeroVO hero;
    hero.template_ = record->id;
    hero.level = 4;

    // Level 4 is three steps above the first: 45 + 3 * 2.5 = 52.5, cut to 52. Trained points are
    // added on top, so 10 more give 62.
    EXPECT_EQ(Growth::trainedValue(hero, attack), 52);
    hero.attack1 = 10;
    EXPECT_EQ(Growth::trainedValue(hero, attack), 62);
    // Without an awakening the preview is the bare 45, and neither level nor training counts.
    EXPECT_EQ(Growth::awakenedValue(hero, attack, unsetNumber), 45);
    EXPECT_EQ(Growth::awakenedValue(hero, attack, 4), 62);
    // An advance compares the stages with one step of growth each: 45 + 2.5 is cut to 47, and 95 +
    // 4 gives 99. Level and training are left out.
    EXPECT_EQ(Growth::advancedValue(hero, attack), (Growth::Change{47, 99}));

    hero.stage = 1;
    // The upgrade's own values now replace the first ones: 95 + 3 * 4 + 10 = 117. No stage
    // follows, so the advance below shows 99 on both sides.
    EXPECT_EQ(Growth::trainedValue(hero, attack), 117);
    EXPECT_EQ(Growth::awakenedValue(hero, attack, 3), 123);
    EXPECT_EQ(Growth::advancedValue(hero, attack), (Growth::Change{99, 99}));
}

TEST_F(GrowthTest, ATrainingIsPaidWhetherItIsDroppedOrKept) {
    open<HeroUpgradeView>(about(jiangWei));
    EXPECT_FALSE(ui.visible("HeroUpgradeView._mcSelect.0._m2"));
    const QString before = ui.text("HeroUpgradeView._mcAttruse");
    tapAndRest("HeroUpgradeView._btnUpgrade");
    EXPECT_EQ(lastCall(), "hero.trainingreq(playerhero:hero_95,herotraining_0)");
    // Dropping the result keeps the old attributes, but the items spent on the training are not
    // returned.
    tapAndRest("HeroUpgradeResultView.cancel");
    EXPECT_EQ(number("HeroUpgradeView._tfItem"), 495);
    EXPECT_EQ(ui.text("HeroUpgradeView._mcAttruse"), before);

    ui.tap("HeroUpgradeView._mcSelect.2._btn");
    // The row around the button chooses as well. Tapping it after the button must keep the choice,
    // not undo it.
    ui.tap("HeroUpgradeView._mcSelect.2");
    EXPECT_TRUE(ui.get<Button>("HeroUpgradeView._mcSelect.2._btn").selected());
    EXPECT_FALSE(ui.get<Button>("HeroUpgradeView._mcSelect.0._btn").selected());
    tapAndRest("HeroUpgradeView._btnUpgrade");
    // Both numbers are read now because confirming closes this card; they are then compared with
    // the card beneath.
    const double attack = number("HeroUpgradeResultView._mcAttruse.0._tfNum_1");
    const double potential = number("HeroUpgradeResultView._tfHidd1");
    EXPECT_GT(attack, number("HeroUpgradeResultView._mcAttruse.0._tfNum"));
    tapAndRest("HeroUpgradeResultView._btnOk");
    EXPECT_EQ(number("HeroUpgradeView._mcAttruse.0._tfNum"), attack);
    EXPECT_EQ(number("HeroUpgradeView._tfPot"), potential);
    EXPECT_EQ(timesHeard("itembox"), 1);

    ui.tap("HeroUpgradeView.close");
    // Two trainings were made, but the opener is told once, when the card closes.
    EXPECT_EQ(redraws, 1);
}

TEST_F(GrowthTest, ALossGivesPotentialBackAndAnUnsetChangeIsNone) {
    // Made by hand, so the card can be tested without a server answer. One attribute is set, and
    // the others stay unset and must show no change.
    const auto training = Ref<TrainingVO>::make();
    training->attack1 = -3;
    open<HeroUpgradeResultView>({jiangWei, training});
    EXPECT_EQ(number("HeroUpgradeResultView._tfHidd1"), number("HeroUpgradeResultView._tfHidd0") + 3);
    const auto& loss = ui.get<Label>("HeroUpgradeResultView._mcAttruse.0._tfNum_add");
    // The loss is written without a minus sign, so the red colour is what tells it from a gain.
    EXPECT_EQ(loss.text(), "3");
    EXPECT_EQ(loss.colour(), 0xff0000u);
    EXPECT_FALSE(ui.visible("HeroUpgradeResultView._mcAttruse.1._mcBg"));
}

TEST_F(GrowthTest, ATransferDoesWhatItsPreviewSays) {
    open<HeroTransferView>(about(luXun));
    // Calls made so far are counted, so that the check below concerns the press without a partner
    // alone.
    const int callsBefore = calls().size();
    tapAndRest("HeroTransferView._btnUpgrade");
    EXPECT_EQ(calls().size(), callsBefore);

    ui.tap("HeroTransferView._btnEmpty");
    tapAndRest("HeroShipChangeView._mcItem.1._btnUse");
    // Tapping the chosen partner takes it out again, and the preview goes with it.
    ui.tap("HeroTransferView._mcInfo1");
    EXPECT_FALSE(ui.visible("HeroTransferView._mcChange"));
    ui.tap("HeroTransferView._btnEmpty");
    // 貂蝉 has the best grade, but no experience to give.
    tapAndRest("HeroShipChangeView._mcItem.0._btnUse");
    // Read before the transfer, since the card closes afterwards and the record must match these
    // numbers.
    const double level = number("HeroTransferView._mcChange._tfLv1");
    const double potential = number("HeroTransferView._mcChange._tfPow1");
    EXPECT_GT(level, number("HeroTransferView._mcChange._tfLv0"));

    tapAndRest("HeroTransferView._btnUpgrade");
    // The arguments are the pill, the hero who receives and the hero who gives; the last one is
    // gone afterwards.
    EXPECT_EQ(lastCall(), "hero.transfer(itemtransfer_1,playerhero:hero_7,playerhero:hero_18)");
    EXPECT_EQ(player().getPlayerhero(luXun)->level, level);
    EXPECT_EQ(player().getPlayerhero(luXun)->potential, potential);
    EXPECT_FALSE(player().getPlayerhero("playerhero:hero_18"));
    EXPECT_FALSE(isOpen<HeroTransferView>());
    EXPECT_EQ(redraws, 1);
}

TEST_F(GrowthTest, AwakeningStopsForLackOfSoulsAndAtTheLimit) {
    open<HeroSoulBreakUpView>(about(jiangWei));
    // Closed without an awakening, so the opener has nothing to redraw.
    tapAndRest("HeroSoulBreakUpView.close");
    EXPECT_EQ(redraws, 0);

    open<HeroSoulBreakUpView>(about(jiangWei));
    // The first awakening costs 16 and leaves 14. The next one asks for 20, so the button is
    // barred.
    EXPECT_EQ(number("HeroSoulBreakUpView._tfItem1"), 16);
    tapAndRest("HeroSoulBreakUpView._btnOk");
    EXPECT_EQ(number("HeroSoulBreakUpView._tfItem0"), 14);
    EXPECT_EQ(number("HeroSoulBreakUpView._tfItem1"), 20);
    EXPECT_FALSE(ui.canTap("HeroSoulBreakUpView._btnOk"));
    tapAndRest("HeroSoulBreakUpView.close");
    EXPECT_EQ(redraws, 1);

    // This hero is at the limit: the cost and the gain are both 0, and a cost of nothing must not
    // make the button usable.
    open<HeroSoulBreakUpView>({"playerhero:hero_3"});
    EXPECT_EQ(number("HeroSoulBreakUpView._tfItem1"), 0);
    EXPECT_EQ(ui.text("HeroSoulBreakUpView._mcAttruse.0._tfNum_add"), "0");
    EXPECT_FALSE(ui.canTap("HeroSoulBreakUpView._btnOk"));
}

TEST_F(GrowthTest, AnAwakeningOrTrainingWhoseHeroTheAnswerTakesAwayClosesItsCard) {
    const auto takeAway = [this](const QString& key) {
        // Changes the server's answer on its way to the client, so that the hero is gone when the
        // card wants to redraw. The key is captured by value because the function is kept after
        // this helper returns.
        server.tamper = [key](const Value& answer) {
            answer["passport"]["playerhero"].set(key, 0);
            return answer;
        };
    };
    open<HeroSoulBreakUpView>(about(jiangWei));
    takeAway(jiangWei);
    tapAndRest("HeroSoulBreakUpView._btnOk");
    ASSERT_FALSE(player().getPlayerhero(jiangWei));
    EXPECT_FALSE(App::dialog->isOpen<HeroSoulBreakUpView>());
    EXPECT_EQ(redraws, 1);

    // The change stays in force until it is cleared. The training request below needs an untouched
    // answer; the hero is to vanish when the result is confirmed.
    server.tamper = nullptr;
    open<HeroUpgradeView>(about(luXun));
    tapAndRest("HeroUpgradeView._btnUpgrade");
    takeAway(luXun);
    tapAndRest("HeroUpgradeResultView._btnOk");
    ASSERT_FALSE(player().getPlayerhero(luXun));
    EXPECT_FALSE(App::dialog->isOpen<HeroUpgradeView>());
    // The counter runs on from the first half: one redraw for each card that closed.
    EXPECT_EQ(redraws, 2);
}

TEST_F(GrowthTest, TheLastGradeHasNoStoneAndCannotAdvance) {
    // An unset count has to read as 0 awakenings.
    player().getPlayerhero(guanYu)->breakup = unsetNumber;
    open<HeroStageUpView>({guanYu});
    EXPECT_EQ(ui.text("HeroStageUpView._tfBreakup0"), "已觉醒0次");
    EXPECT_EQ(ui.text("HeroStageUpView._tfHaveItem"), "");
    EXPECT_TRUE(ui.shows("该武将进阶上限已满"));
    EXPECT_FALSE(ui.canTap("HeroStageUpView._btnOk"));
}

TEST_F(GrowthTest, AnotherPillChangesThePreviewAndIsTheOneSent) {
    open<HeroTransferView>(about(luXun));
    ui.tap("HeroTransferView._btnEmpty");
    tapAndRest("HeroShipChangeView._mcItem.0._btnUse");
    // Taken with the pill chosen by default, for comparison with the lesser one picked below.
    const double withFinePill = number("HeroTransferView._mcChange._tfLv1");

    ui.tap("HeroTransferView._mcChange");
    ui.tap("ItemTransferSelectView._mcList.0");
    tapAndRest("ItemTransferSelectView._btnOk");
    const double level = number("HeroTransferView._mcChange._tfLv1");
    EXPECT_LT(level, withFinePill);
    tapAndRest("HeroTransferView._btnUpgrade");
    // The pill is what matters here, so the heroes that follow in the call are left open.
    EXPECT_TRUE(lastCall().startsWith("hero.transfer(itemtransfer_0,"));
    EXPECT_EQ(player().getPlayerhero(luXun)->level, level);
}

} // namespace
