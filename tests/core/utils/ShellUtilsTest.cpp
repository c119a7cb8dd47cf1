/*
 * Runs shell helpers against a live set of services and checks which dialogs they open, which
 * events they release and how they sort a list. Probe panels registered under the real screens'
 * routes write what they were opened with to a shared list, which story() reads and empties.
 * App::init has to come before anything else that goes through App.
 */
#include "core/global/PanelManager.h"
#include "core/global/Services.h"
#include "core/ui/core/UIPanelPop.h"
#include "core/utils/Utils.h"
#include "routes/item.h"
#include "routes/shop.h"
#include "support/RecordedAudio.h"
#include "support/TestStore.h"
#include "utils/ComponentUtils.h"

// Stand-ins that take the addresses of real screens and note how they were opened.
ROUTE(NoticeProbe, Route<ItemAlertView>::path, ItemAlertArgs);
ROUTE(ChargeProbe, Route<ChargeM2View>::path, ChargeM2Args);
ROUTE(GiftProbe, Route<FirstChargeView>::path, NoArgs);

namespace {

// Shared at file level because the dialog manager creates the probes and the tests never hold
// them. A test must empty the list through story(), or its entries would reach the next test.
QStringList opened;
Callback<> confirm;

} // namespace

class NoticeProbe : public UIPanelPop {
public:
    // Writes the skin first and then each item with its amount. Keeping the callback lets a test
    // confirm the notice at a moment of its choosing.
    void init(const ItemAlertArgs& args) {
        opened << args.skin;
        for (const auto& [item, amount] : args.obtaintipList)
            opened << item + u'*' + toText(amount);
        confirm = args.callback;
    }
};
class ChargeProbe : public UIPanelPop {
public:
    void init(const ChargeM2Args& args) { opened << (args.shortage ? "shortage" : "charge"); }
};
class GiftProbe : public UIPanelPop {
public:
    void init() { opened << "gift"; }
};

namespace {

class ShellUtils : public testing::Test {
protected:
    ShellUtils() {
        App::init(*services.stage);
        App::dialog->table.add<NoticeProbe, ChargeProbe, GiftProbe>();
        App::db->passport = player;
    }
    // Emptying the list on each read means a check sees only what was opened since the one before.
    static QString story() { return std::exchange(opened, {}).join(u' '); }

    // The clock and the audio are passed to the services, so they must be declared first. The
    // lifetime comes last and so ends before the services that hold the event handlers.
    ManualClock clock;
    RecordedAudio audio;
    Services services{clock, "/nonexistent", Random(1), audio};
    const Ref<PassportVO> player = make<PassportVO>();
    Lifetime life;
};

TEST_F(ShellUtils, RewardNoticesComeOneAtATime) {
    const auto row = [](const char* id) {
        return make<VoteBonusVO>({{"item", make<VOBase>({{"id", id}})}, {"value", 5}});
    };
    App::db->add(make<LevelRewardVO>({{"id", "level"}, {"rewards", Value::list({row("task_3"), row("coin")})}}));
    App::db->add(make<BloodyRewardVO>({{"id", "tower"}, {"m2", 50}}));
    // Unknown names at both ends check that the queue skips them without opening a notice or
    // stopping. In the level reward, the task_3 row is left out and only the coins are shown.
    player->rewardtips = {"unknown", "level", "tower", "unknown"};

    Utils::onShowRewardtips();
    EXPECT_EQ(story(), "png.dialog.txt.升级奖励 coin*5");
    confirm();
    EXPECT_EQ(story(), "png.dialog.txt.血战奖励 attruse_m2*50");
    confirm();
    // A result without rewards opens nothing.
    Utils::onShowResultReward(Value::object({{"result", Value::object()}}));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(player->rewardtips.empty());

    Utils::onShowResultReward(*Value::fromJson(R"({"result": {"rewards": [{"item": "coin", "value": 7}]}})"));
    // The leading space comes from an empty skin joined to the item.
    EXPECT_EQ(story(), " coin*7");
}

TEST_F(ShellUtils, AnErrorThatCallsForChargingLeadsThere) {
    const Value errors = Value::list({make<ActionErrorVO>(), make<ActionErrorVO>({{"guide", true}})});
    App::db->add(make<ActionVO>({{"id", "action_item_shop"}, {"errors", errors}}));
    // The part after the dot picks the entry in the action's error list. Entry 0 has no guide and
    // opens nothing. Entry 1 leads to the first-charge screen while m3 is unset, and to the charge
    // screen with its shortage flag once m3 is 6.
    ComponentUtils::getErrorMessage("item_shop.0");
    ComponentUtils::getErrorMessage("item_shop.1");
    player->m3 = 6;
    ComponentUtils::getErrorMessage("item_shop.1");
    EXPECT_EQ(story(), "gift shortage");
}

TEST_F(ShellUtils, HeldEventsAreReleasedOnceWithTheirLastValue) {
    EventManager& events = *App::events;
    for (const char* name : {"a", "b", "stale"})
        events.add(name, life, [](const Value& value) { opened << value.text(); });
    // Set before the delay begins, so starting the delay must drop it.
    events.objDelayEvent.set("stale", 0);
    Utils::setDelay(true);
    EXPECT_TRUE(events.isDelay);
    // b gets 1 and then 3, a gets 2. On release each event fires once with its last value, in the
    // order of first arrival, which gives "3 2". The second release finds nothing left.
    for (int n = 0; const char* name : {"b", "a", "b"})
        events.objDelayEvent.set(name, ++n);
    Utils::setDelay(false);
    Utils::setDelay(false);
    EXPECT_EQ(story(), "3 2");
    EXPECT_FALSE(events.isDelay);
}

TEST_F(ShellUtils, TheSortButtonTurnsTheListRound) {
    auto& list = services.stage->add<List<Node, SkillRow>>({}, {.rows = 1});
    auto& button = services.stage->add<Button>();
    auto& arrow = services.stage->add<Clip>({}, {.rows = 2});
    const auto order = [&] {
        return list.rows()[0].id + list.rows()[1].id + list.rows()[2].id + toText(arrow.index());
    };

    Utils::bindListSort(list, button, arrow);
    // With no rows to sort, the button stays hidden.
    EXPECT_FALSE(button.visible());
    list.setRows(
        {{.id = "b", .amount = 9, .qual = -1}, {.id = "a", .amount = 1}, {.id = "c", .amount = 2, .qual = -1}});
    Utils::bindListSort(list, button, arrow, SortOrder::Descending);
    // a has the best grade, and b beats c by amount, 9 to 2. The last digit is the arrow's frame,
    // 0 for descending and 1 for ascending.
    EXPECT_EQ(order(), "abc0");
    // The list has been bound twice by now, yet one click must turn it once; a second handler
    // would turn it back.
    button.click();
    EXPECT_EQ(order(), "cba1");
    // Binding again without an order keeps the one the player chose.
    Utils::bindListSort(list, button, arrow);
    EXPECT_EQ(order(), "cba1");
}

} // namespace
