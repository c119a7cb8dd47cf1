/*
 * Collects the places that give a hero's souls, each with its texts and the dialog to open.
 * Battles, level rewards and boxes count only if their rewards hold the soul item, while
 * recruitment goes by the hero's quality alone and fills up a short list.
 */
#include "game/gamefront/hero/SoulSources.h"

#include "App.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

CheckedList<SoulSource> soulSourcesOf(const HeroVO& hero) {
    constexpr int enough = 3;
    const auto soul = App::db->getDataById("itemsoul_" + hero.uuid);
    // Without a soul record nothing matches, and the list falls through to recruitment.
    const auto drops = [&](const auto& source) {
        return soul && std::ranges::any_of(source->rewards, [&](const auto& reward) { return reward->item == soul; });
    };

    CheckedList<SoulSource> sources;
    for (const auto& war : App::db->war)
        for (const auto& battle : war->battles)
            if (drops(battle))
                sources.push_back({"战役·" + war->name, "通关『" + battle->name + "』有几率获得魂魄。",
                                   DialogEnum::BATTLELIST(), Value::object({{"warId", battle->id}})});
    for (const auto& reward : App::db->levelreward)
        if (drops(reward))
            sources.push_back(
                {"奖励·玩家升级", "提升等级到" + reward->uuid + "级可获得魂魄。", DialogEnum::BATTLELIST()});
    for (const auto& box : App::db->itempandora)
        if (box->uuid != "0" && drops(box))
            sources.push_back({"物品·" + box->name, "在『甄氏商铺』中购买，有几率获得。", DialogEnum::ACTIVITY5()});

    // Tested once, before the loop, so enough is no upper limit: 2 sources and 4 fitting kinds
    // give 6.
    if (sources.size() < enough)
        for (const auto& kind : App::db->heroenroll)
            if (std::ranges::any_of(kind->rules, [&](const auto& rule) { return rule->quality == hero.cat; }))
                sources.push_back(
                    {"招募·" + kind->name, "在『" + kind->name + "』中，有几率获得。", DialogEnum::BUYHERO()});
    if (sources.empty())
        sources.push_back({"绝版武将", "参与时限活动，有机会获得绝版武将。", DialogEnum::EVENTLIST()});
    return sources;
}
