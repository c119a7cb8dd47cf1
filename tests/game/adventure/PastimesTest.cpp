/*
 * Covers three pastimes that pay out or charge the player: shaking the tree, the timed banquet and
 * the shop. Each test edits the player's state in the sandbox, works the buttons and compares
 * balances and labels. Balances are read before the first purchase, since the expectations are
 * differences from them.
 */
#include "core/utils/TimeUtils.h"
#include "routes/adventure.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;
using Pastimes = GameTest;

TEST_F(Pastimes, TheTreeChargesNineForTenAndPaysAfterShaking) {
    edit([](Turn& turn) { turn.player().vip = 0, turn.player().stickshaketime = 2; });
    open<TreeView>();
    EXPECT_EQ(ui.text("TreeView._tfM2"), "0");
    EXPECT_EQ(ui.text("TreeView._tfM210"), "136");
    const double ingots = player().m2, copper = player().m1;
    ui.tap("TreeView._btnGet10");
    ui.advance(2000);
    // The shaking still runs here: the button is locked and the reward is held back until it ends.
    EXPECT_FALSE(ui.canTap("TreeView._btnGet") || ui.visible("ItemAlertView"));
    EXPECT_GT(timesHeard("money"), 10);
    ui.untilShown(toText(player().m1 - copper), 1500);
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    EXPECT_EQ(player().m2, ingots - 136);
    EXPECT_EQ(ui.text("TreeView._tfFree"), "3/3");

    // An empty object carries no result to animate, yet the button must come free again.
    server.answerNext("stick.shake", Value::object());
    ui.tap("TreeView._btnGet");
    ui.rest();
    EXPECT_TRUE(ui.canTap("TreeView._btnGet")) << "an answer without a result";
}

TEST_F(Pastimes, TheBanquetIsServedOnceAWindowToTheHungry) {
    const QString button = "CallbackGiftView._btnAction";
    edit([](Turn& turn) { turn.player().action = 30; });
    open<CallbackGiftView>();
    EXPECT_EQ(ui.text("CallbackGiftView._tfRule"), "每日 12-14点 18-20点 均可赴宴领取体力奖励");
    ui.tap(button);
    ui.untilShown("体力已满不能赴宴");

    // At 30 the player counts as full and is refused. At 29 the banquet pays its whole 20, ending
    // at 49, above the limit.
    edit([](Turn& turn) { turn.player().action = 29; });
    ui.tap(button);
    ui.tap("ItemAlertView._btnOk");
    ui.advance(1100);
    EXPECT_EQ(player().action, 49);
    EXPECT_TRUE(ui.visible(button) && ui.get(button).disabled());
    // Two hours outlast the window, so the button disappears altogether instead of staying
    // disabled.
    clock.advance(2 * TimeUtils::HOUR);
    ui.rest();
    EXPECT_FALSE(ui.visible(button));

    edit([](Turn& turn) { turn.player().task = "task_20"; });
    ui.advance(1100);
    ui.get(button).click();
    ui.rest();
    EXPECT_EQ(player().action, 69) << "the tutorial's banquet ignores the hour and the cap";
}

TEST_F(Pastimes, TheShopSellsOutAndRefreshesForATokenOrForIngots) {
    const QString cell = "TaoBaoView._mcItems.0.";
    edit([](Turn& turn) {
        // Leaves exactly one refresh token: the first refresh uses it up, the second has to ask
        // for ingots.
        turn.pay("proptype_taobaoenforce", turn.count("proptype_taobaoenforce") - 1);
        // 3730 seconds are 01:02:10, so the text awaited below appears only if the label counts
        // down five seconds.
        turn.player().taobaorefreshtime = turn.now() + 3730;
    });
    open<TaoBaoView>();
    ui.untilShown("01:02:05后刷新商品");
    const double ingots = player().m2;
    ui.tap(cell + "_btnBuy");
    ui.tap("ItemAlertView._btnOk");
    ui.rest();
    EXPECT_TRUE(ui.visible(cell + "_mcInfo._mcSold") && !ui.canTap(cell + "_btnBuy"));

    ui.tap("TaoBaoView._btnRefresh");
    ui.rest();
    EXPECT_TRUE(ui.canTap(cell + "_btnBuy"));
    EXPECT_EQ(ui.text("TaoBaoView._tfRefreshAmount"), "0");
    ui.tap("TaoBaoView._btnRefresh");
    ui.tap("ConfirmView.ok");
    ui.rest();
    // The two payments are the purchase and the second refresh; the first refresh took the token.
    EXPECT_EQ(player().m2, ingots - 180 - 20);

    // An item id that the database does not know must leave an empty cell without a buy button.
    edit([](Turn& turn) { turn.player().getTaobao("slot0")->item = "taobao_gone"; });
    EXPECT_EQ(ui.text("TaoBaoView._mcItems.0"), "");
    EXPECT_FALSE(ui.visible(cell + "_btnBuy"));
}

} // namespace
