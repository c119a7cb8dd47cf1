/*
 * Lays out the small cells that many screens share, on four sheets: items, list rows, heroes, and
 * equipment with skills. Each function opens a sheet, places cells by fixed coordinates and gives
 * them data in its different forms, with empty cells among them. Where a cell depends on the role,
 * the player's data is changed before the cell receives its source.
 */
#include "core/utils/Holdings.h"
#include "core/utils/Search.h"
#include "gallery/Scenes.h"
#include "game/common/component/PageCutView.h"
#include "game/common/group/equip/EquipListItemView.h"
#include "game/common/group/hero/HeroAttrItemView.h"
#include "game/common/group/hero/HeroItemView.h"
#include "game/common/group/hero/HeroListItemView.h"
#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/GotoItemView.h"
#include "game/common/group/item/WrapItemView.h"
#include "game/common/group/item/WrapListItemView.h"
#include "game/common/group/shop/ShopListItemView.h"
#include "game/common/group/skill/SkillItemView.h"
#include "game/common/group/skill/SkillListItemView.h"
#include "game/common/group/skill/SkillPieceListItemView.h"
#include "support/Sheet.h"
#include "support/TestStore.h"

namespace {

// Eight to a line, 146 apart both ways: index 9 is the second cell of the second line, at 208,
// 250.
Place square(int index) {
    return at(62 + index % 8 * 146, 104 + index / 8 * 146);
}

// Two to a line, 573 apart and 160 down: index 3 stands on the right of the second line, at 649,
// 260.
Place row(int index) {
    return at(76 + index % 2 * 573, 100 + index / 2 * 160);
}

// A hero built for the picture alone, so its figures do not depend on what the role owns. The key
// "template" fills the field template_, since the plain word is reserved in C++.
Ref<PlayerHeroVO> awakenedHero() {
    return make<PlayerHeroVO>({{"template", "hero_7"},
                               {"level", 58},
                               {"stage", 1},
                               {"breakup", 2},
                               {"attack", 1820},
                               {"defense", 964},
                               {"troop", 12480},
                               {"momentum", 733}});
}

void items(Client& game) {
    Sheet& sheet = Sheet::open("道具");
    int next = 0;
    // Each call takes the next square, so the order of the calls is the order on the sheet.
    const auto cell = [&]() -> EveryItemView& { return sheet.add<EveryItemView>(square(next++)); };
    // Left without a source, to show the empty cell.
    cell();
    for (const char* id : {"itemuse_1", "itemtransfer_1", "equip_2", "skill_3", "proptype_sweep", "itemopenbox_2",
                           "hero_1", "pieceskill_3", "pieceskill_3:2", "itemdispatch_100", "itemcdkey_0"})
        cell().setDataSource(id);
    // The same cell also takes an entry with an amount. The conversion to double is needed because
    // braces do not allow an int variable to narrow.
    for (const auto& [id, amount] :
         {std::pair{"attruse_m1", 1250000}, {"attruse_m2", 200}, {"itemsoul_4", 30}, {"itempiece_2", 5}})
        cell().setDataSource(ItemEntry{id, double(amount)});
    cell().setDataSource(App::db->war[0]->battles[0]->rewards[0]);
    // Must come before the cell below: the celebration's name joins the item and the id of that
    // entry, "itemfinance_0:sale".
    game.player().celebrations = {"itemfinance_0:sale"};
    cell().setDataSource(ItemEntry{.item = "itemfinance_0", .id = "sale"});
    sheet.add<WrapItemView>(square(next++)).setDataSource(ItemEntry{"itemuse_1", 3});
    sheet.add<WrapItemView>(square(next++)).setDataSource(awakenedHero());
    for (const double scale : {0.85, 0.7, 0.6, 0.5})
        sheet.add<EveryItemView>(square(next++).scaled(scale)).setDataSource(ItemEntry{"itemsoul_4", 30});

    using Rewards = List<EveryItemView, Ref<RewardRow>>;
    // Squares 0 to 23 are taken by the cells above, so the list starts at 24, the first of the
    // fourth line. A cell added above would run into it unless this number is moved too.
    auto& rewards = sheet.add<Rewards>(square(24), {.columns = 3, .rows = 1, .spaceX = 16});
    rewards.setRows(App::db->get<ItemDispatchVO>("itemdispatch_100")->parameters);
    sheet.add<PageCutView>(at(540, 575)).setTarget(rewards);
    game.ui.rest();
}

void rows(Client& game) {
    Sheet& sheet = Sheet::open("列表");
    sheet.add<WrapListItemView>(row(0)).setDataSource("itemuse_1");
    sheet.add<WrapListItemView>(row(1)).setDataSource(game.player().pieceskillList()[0]->id);
    // The index serves twice, as the place on the sheet and as the row of the itemdispatch table.
    for (const int index : {2, 3}) {
        auto& goods = sheet.add<ShopListItemView>(row(index));
        const auto pack = App::db->itemdispatch[index];
        goods._mcItem.setDataSource(pack);
        goods._tfName.setText(pack->name);
        goods._tfDesc.setText(pack->desc);
        goods._tfCost.setNumber(680);
        // As the gold shop shows a discount: the former price stands where the description would.
        goods._tfDesc.setVisible(index != 2);
        // Row 2 shows the discount, 680 against a former 1280; row 3 has no former price. Both
        // prices are set before closeUpPrices() is called.
        goods.setOriginalCost(index == 2 ? 1280 : unsetNumber);
        goods.closeUpPrices();
        goods._tfOnly.setVisible(index == 2);
        goods.add<PlateButton>(cell::rowButton, {"png.dialog.txt.购买"});
    }
    sheet.add<GotoItemView>(row(4)).setDataSource(App::db->war[0]->battles[1]);
    sheet.add<GotoItemView>(row(5)).setDataSource(App::db->itempandora[1]);
    for (const int index : {0, 1}) {
        // Two side by side, at 76 and 386; only the second shows its selection box.
        auto& set = sheet.add<SkillPieceListItemView>(at(76 + 310 * index, 560));
        set.setDataSource({App::db->pieceskill[index]->id, 2});
        set.selectBox.setVisible(index == 1);
    }
    game.ui.rest();
}

void heroes(Client& game) {
    Sheet& sheet = Sheet::open("武将");
    auto& owned = sheet.add<HeroListItemView>(row(0));
    owned.setDataSource(awakenedHero());
    owned.showStatus(2);
    owned.add<PlateButton>(cell::rowButton, {"png.dialog.txt.试练"});
    auto& soul = sheet.add<HeroListItemView>(row(1));
    soul.setDataSource(App::db->hero[3]);
    soul._mcSoul.setVisible(true);

    // The same view with an owned hero, with an npc and with nothing.
    sheet.add<HeroShowView>(at(200, 620).scaled(0.7)).setDataSource(awakenedHero());
    sheet.add<HeroShowView>(at(470, 620).scaled(0.7)).setDataSource(App::db->npc[1]);
    sheet.add<HeroShowView>(at(720, 620).scaled(0.7)).clear();
    sheet.add<HeroItemView>(at(900, 290)).setDataSource(awakenedHero());
    // Here the hero is given by its id, beside one given as a record and one cleared.
    sheet.add<HeroItemView>(at(1050, 290)).setDataSource("hero_12");
    sheet.add<HeroItemView>(at(900, 440)).clear();
    for (int i = 0; i < App::db->attrhero.size(); ++i)
        sheet.add<HeroAttrItemView>(at(900 + 50 * i, 600)).setDataSource(App::db->attrhero[i]);
    game.ui.rest();
}

void equipmentAndSkills(Client& game) {
    Sheet& sheet = Sheet::open("装备与技能");
    const EquipRows pieces = Utils::findEquips();
    // The role must own equip_33, and at least two pieces in all: the iterator and the indices
    // below are used as they are.
    const auto timed = std::ranges::find(pieces, "equip_33", &EquipRow::item);
    game.player().getEquip(pieces[0].id)->amount = 2035;
    auto& worn = sheet.add<EquipListItemView>(row(0));
    // Asks for the rows again, because pieces was gathered before the amount became 2035.
    worn.setDataSource(Utils::findEquips()[0]);
    worn.add<PlateButton>(cell::rowButton, {"png.dialog.txt.强化"});
    sheet.add<EquipListItemView>(row(1)).setDataSource(pieces[int(timed - pieces.begin())]);
    sheet.add<SkillListInfoItemView>(row(2)).setDataSource({.item = "skill_3", .amount = 900, .heroName = "诸葛亮"});
    // Picks the skill by its target rather than by a fixed id, so it follows the data.
    sheet.add<SkillListInfoItemView>(row(3)).setDataSource(
        {.item = Utils::findItemInArray(App::db->skill, "target", SkillTargetEnum::MYSINGLE())->id, .amount = 1});

    // The first equipment in the data with a special. The second piece is turned into it in the
    // player's data, and the row below is filled in by hand to match.
    const auto artifact =
        std::ranges::find_if(App::db->equip, [](const auto& equip) { return !equip->special.empty(); });
    game.player().getEquip(pieces[1].id)->item = (*artifact)->id;
    sheet.add<EquipListItemView>(row(4)).setDataSource({pieces[1].id, (*artifact)->id, 12});

    // Three to a line at four fifths of their size: slot 4 is the middle of the second line, at
    // 840, 534.
    const auto slot = [](int index) { return at(660 + 180 * (index % 3), 424 + 110 * (index / 3)).scaled(0.8); };
    sheet.add<EquipCacheItemView>(slot(0)).setDataSource(pieces[0].id);
    sheet.add<EquipCacheItemView>(slot(1)).setDataSource(timed->id);
    // No source is given; only the text is switched on.
    sheet.add<EquipCacheItemView>(slot(2))._mcText.setVisible(true);
    sheet.add<SkillCacheItemView>(slot(3)).setDataSource(game.player().skillList()[0]);
    sheet.add<SkillDictItemView>(slot(4)).setDataSource("skill_8");
    sheet.add<SkillItemView>(slot(5));
    game.ui.rest();
}

// play() looks these up among the screens as "Cells". Without a screen of that name it reports
// just the skins and files that are missing.
const Scenes cells{
    {"Cells-items", items},
    {"Cells-rows", rows},
    {"Cells-heroes", heroes},
    {"Cells-equipment", equipmentAndSkills},
};

} // namespace
