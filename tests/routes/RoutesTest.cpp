/*
 * Checks how argsFrom builds the typed arguments of a route. Its input may be a finished argument
 * struct, a data record, or a Jump that bundles parameters, an item and a bag holding the way
 * back. The second test runs a table of loose inputs through the adventure hub's reading of its
 * parameters.
 */
#include "routes/Jump.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "routes/bonus.h"
#include "routes/bug.h"
#include "routes/chat.h"
#include "routes/common.h"
#include "routes/config.h"
#include "routes/equip.h"
#include "routes/event.h"
#include "routes/festivity.h"
#include "routes/friend.h"
#include "routes/hero.h"
#include "routes/index.h"
#include "routes/info.h"
#include "routes/item.h"
#include "routes/rank.h"
#include "routes/shop.h"
#include "routes/skill.h"
#include "routes/tech.h"
#include "support/TestStore.h"

namespace {

TEST(Routes, ArgumentsComeFromTheStructADataRecordOrTheBag) {
    const Value params = Value::object({{"tabId", 3}});
    const WayBack bag{Screen::of<ItemListView>()};
    EXPECT_EQ(argsFrom<HeroListArgs>(Screen::of<HeroListView>({.tabId = 2}).args).tabId, 2);
    EXPECT_EQ(argsFrom<HeroListArgs>(params).tabId, 3);
    EXPECT_EQ(argsFrom<HeroListArgs>({}).tabId, 0);

    const auto stack = make<ZitemVO>();
    EXPECT_TRUE(argsFrom<HeroListArgs>(Jump{params, stack, bag}).back.screen.is<ItemListView>());
    EXPECT_EQ(argsFrom<ItemDebrisCompoundArgs>(Jump{nullptr, stack, bag}).zitem, stack);

    // The bag still holds the item list here, yet the hub takes just the scroll from a plain
    // number and leaves its way back empty.
    const auto hub = argsFrom<AdventureHubArgs>(Jump{600, stack, bag});
    EXPECT_EQ(hub.scroll, 600);
    EXPECT_FALSE(hub.id);
    EXPECT_FALSE(hub.back.screen);
}

TEST(Routes, AHubScrollsByANumberATextThatReadsAsOneOrAnObject) {
    // Each row holds the parameters, the expected scroll and the expected id. Inside an object a
    // text scroll such as "450" counts as 450, while a text id "2" is dropped.
    const std::tuple<Value, double, std::optional<int>> cases[] = {
        {nullptr, 0, {}},
        {300, 300, {}},
        {"300", 300, {}},
        {" 1e3 ", 1000, {}},
        {"第三", 0, {}},
        {Value::object({{"scroll", "450"}, {"id", 2}}), 450, 2},
        {Value::object({{"id", "2"}}), 0, {}},
    };
    for (const auto& [params, scroll, id] : cases) {
        const auto hub = argsFrom<AdventureHubArgs>(params);
        EXPECT_EQ(hub.scroll, scroll) << params.toString().toStdString();
        EXPECT_EQ(hub.id, id) << params.toString().toStdString();
    }
}

} // namespace
