#include "records/Painters.h"

namespace art {
namespace {

QImage rules(const Subject& campaign) {
    static const std::map<QString, QStringList> known{
        {"challenge",
         {"擂台共有五个席位，每个席位各有奖励。", "活动期间可挑战任一擂主，获胜即夺得其席位。",
          "无人的席位可直接登台，每位主公只能占据一席。", "挑战之后需要等待冷却，也可花费元宝立即再战。",
          "每日的挑战次数用完后，可花费20元宝继续挑战。", "活动结束时，各席的擂主获得该席位的奖励。"}},
        {"qualifier",
         {"报名之后每轮自动匹配对手，没有对手则轮空。", "获胜或轮空得100积分，战败也有50积分。",
          "每轮开战之前，两种加强可各买一次，总次数有限。", "每轮结束后都会通报胜负，并可回看这场战斗。",
          "积分最高的十位主公上榜，本周累计另有排行。", "所得的积分可在积分商城兑换珍品。"}},
        {"worldboss",
         {"魔神每天20:00与21:30现身，各半小时，全服共讨。", "每次出战之后需要等待冷却，也可花费元宝立即再战。",
          "掷骰子可提升伤害倍率，免费次数用完后需花费元宝。", "造成的伤害越高，排名越靠前，奖励也越丰厚。"}},
    };
    const auto found = known.find(campaign.uuid);
    return ruleSheet(found == known.end() ? QStringList{campaign.desc} : found->second);
}

QImage vipBadge(const Subject& vip) {
    Canvas canvas(plate({168, 66}, {.colour = lacquer, .rimWidth = 3, .radius = 14}));
    // On the band of every level's characters, so that each level's letters stand at one size and height.
    canvas.place(word("VIP" + vip.uuid, {.band = "VIP0123456789"}), inset(canvas.area(), 11));
    return canvas.done();
}

const PainterSet set([](Painters& painters) {
    painters.add("adventuremission adventurerandom lottery itemdispatch itemherobox festivitytag", ".png",
                 [](const Subject& titled) { return word(titled.name); });
    painters.add("stick", ".png",
                 [](const Subject& programme) { return banner(programme.name, {}, emblemOf(programme)); });
    painters.add("dialog campaign", ".png",
                 [](const Subject& feature) { return menuButton(emblemOf(feature), feature.name); });
    painters.add("campaign", "_rule.png", rules);
    painters.add("tip", ".png", [](const Subject& tip) {
        // A clause to a line, so that no word is left over for a line of its own.
        QString text = tip.desc.isEmpty() ? tip.name : tip.desc;
        return prose(text.replace("，", "，\n"), 600, 44);
    });
    painters.add("vip", ".png", vipBadge);
});

} // namespace
} // namespace art
