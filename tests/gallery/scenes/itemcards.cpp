/*
 * Shows item pop-ups, from reward alerts to detail cards, gift codes and the sort panel, each
 * opened with fixed sample data.
 */
#include "gallery/Scenes.h"
#include "routes/item.h"

namespace {

const Scenes itemCards{
    {"ItemAlertView",
     [](Client& game) {
         game.open<ItemAlertView>({{{"itemsoul_4", 30}}});
     }},
    {"ItemAlertView-many",
     [](Client& game) {
         game.open<ItemAlertView>(
             {.obtaintipList =
                  {{"attruse_m1", 120000}, {"equip_2", 1}, {"itempiece_3", 4}, {"lost", 2}, {"skill_3", 1}},
              .buttonSkin = "png.dialog.txt.继续"});
     }},
    {"ItemInfoView", [](Client& game) { game.open<ItemInfoView>({"proptype_sweep"}); }},
    {"ItemIncludeView", [](Client& game) { game.open<ItemIncludeView>({"itemdispatch_1"}); }},
    {"ItemCDKeyView",
     [](Client& game) {
         for (int i = 0; i < 6; ++i)
             game.player().cdkeys->set(QString("itemcdkey_%1:K7%2M9QXW").arg(i % 3).arg(i * 17), 1);
         game.open<ItemCDKeyView>();
     }},
    {"SortItemView",
     [](Client& game) {
         game.open<SortItemView>({.name = "武将", .qualNames = {"甲", "乙", "丁"}});
     }},
};

} // namespace
