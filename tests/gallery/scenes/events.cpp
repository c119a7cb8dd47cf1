/*
 * Opens the bonus, celebration and festivity scenes. Three factories return a function for the
 * table: one selects an event by its title, one by the type of a running celebration and one by
 * day and page in the festivity view. The remaining entries open their view directly with fixed
 * ids.
 */
#include "gallery/Scenes.h"
#include "routes/bonus.h"
#include "routes/event.h"
#include "routes/festivity.h"

namespace {

using Show = std::function<void(Client&)>;

// The tap path is relative to EventListView: "_mcLoginSign._mcItems.4" becomes
// "EventListView._mcLoginSign._mcItems.4". Left out, nothing is tapped.
Show bonus(const QString& title, const QString& thenTap = {}) {
    return [=](Client& game) {
        game.open<EventListView>({title});
        if (!thenTap.isEmpty())
            game.ui.tap("EventListView." + thenTap);
        // Time moves on by the same 3200 with or without a tap.
        game.ui.advance(3200);
    };
}

Show celebration(const QString& kind) {
    return [=](Client& game) {
        // The list is read when the scene runs. A kind of "cdkey" matches the celetype
        // "celetype_cdkey", and a kind with no running celebration opens nothing.
        for (const auto& running : App::db->server->celebrations)
            if (running->celetype == "celetype_" + kind)
                game.open<EventListView>({running});
    };
}

Show carnival(int day, int page) {
    return [=](Client& game) {
        game.open<FestivityInitView>();
        // Both numbers are list indices from zero, and the day is chosen before the page:
        // carnival(0, 3) taps day entry 0, then type entry 3.
        game.ui.tap("FestivityInitView._mcDayList." + QString::number(day));
        game.ui.tap("FestivityInitView._mcTypeList." + QString::number(page));
    };
}

const Scenes events{
    {"HomeworkView-archives", [](Client& game) { game.open<HomeworkView>({1}); }},
    {"OnlineInfoView", [](Client& game) { game.open<OnlineInfoView>({true}); }},
    {"EventListView-luxury", bonus("签到奖励", "_mcEventSign._mcTab.2")},
    {"EventListView-draw", bonus("登录抽奖")},
    {"EventListView-drawn", bonus("登录抽奖", "_mcLoginSign._mcItems.4")},
    {"EventListView-growth", bonus("成长计划")},
    {"EventListView-daily", bonus("每日充值")},
    {"EventListView-gift", bonus("专属礼包")},
    {"EventListView-codes", celebration("cdkey")},
    {"EventListView-once", celebration("testsupply")},
    {"EventListView-tiers", celebration("dailysupply")},
    {"EventListView-finance", celebration("finance")},
    {"EventListView-places", celebration("dashbroad")},
    {"EventListView-ranking", celebration("supplyrank")},
    {"ItemFinanceBuyView",
     [](Client& game) {
         game.open<ItemFinanceBuyView>({"celebration_finance", "itemfinance_0"});
     }},
    {"FestivityInitView-goals", carnival(0, 1)},
    {"FestivityInitView-offer", carnival(0, 3)},
    {"BenefitView",
     [](Client& game) {
         game.open<BenefitView>({App::db->get<FestivityItemVO>("festivity_1.5")});
         game.ui.tap("BenefitView._mcList.1._mcCheck");
     }},
};

} // namespace
