#include "records/Painters.h"

namespace art {
namespace {

QImage rules(const Subject& campaign) {
    static const std::map<QString, QStringList> known{
        {"challenge",
         {"擂台共有五个席位，每个席位各有奖励。", "活动期间可挑战任一擂主，获胜即夺得其席位。",
          "挑战之后需要等待冷却，也可花费元宝立即再战。", "每日的挑战次数用完后，可花费元宝继续挑战。"}},
        {"qualifier",
         {"报名之后每轮自动匹配对手，没有对手则轮空。", "每轮开战之前，可购买两种加强提升战力。",
          "每轮都能获得烽歌积分，可在积分商城兑换珍品。", "积分最高的十位主公将登上排行榜。"}},
        {"worldboss",
         {"魔神每天20:00与21:30现身，各半小时，全服共讨。", "每次出战之后需要等待冷却，也可花费元宝立即再战。",
          "掷骰子可提升伤害倍率，免费次数用完后需花费元宝。", "造成的伤害越高，排名越靠前，奖励也越丰厚。"}},
    };
    const auto found = known.find(campaign.uuid);
    return ruleSheet(found == known.end() ? QStringList{campaign.desc} : found->second);
}

QImage vipBadge(const Subject& vip) {
    Canvas canvas(plate({168, 66}, {.colour = lacquer, .rimWidth = 3, .radius = 14}));
    canvas.place(word("VIP" + vip.uuid), inset(canvas.area(), 11));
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
