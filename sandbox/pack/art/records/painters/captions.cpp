#include "records/Painters.h"

#include <QRegularExpression>

namespace art {
namespace {

QImage rules(const Subject& campaign) {
    static const QRegularExpression sentenceEnd("(?<=。)|[\r\n]");
    const QStringList sentences = campaign.desc.split(sentenceEnd, Qt::SkipEmptyParts);
    return ruleSheet(sentences.isEmpty() ? QStringList{campaign.name} : sentences);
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
    painters.add("tip", ".png",
                 [](const Subject& tip) { return prose(tip.desc.isEmpty() ? tip.name : tip.desc, 600, 40); });
    painters.add("vip", ".png", vipBadge);
});

} // namespace
} // namespace art
