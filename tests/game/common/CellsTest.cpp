/*
 * Puts single cells and rows on an empty sheet, feeds them values of different kinds and checks
 * pictures, texts and taps. Most tests reuse one cell for several values, because a value must
 * also undo what the one before it left behind. Detail views are replaced by spies, so a tap is
 * judged by the order it passes on. Cells find records by id in App::db and holdings in the
 * player's maps, which is why tests fill those before setting a value.
 */
#include "core/utils/TimeUtils.h"
#include "game/common/LevelGate.h"
#include "game/common/component/PageCutView.h"
#include "game/common/group/equip/EquipListItemView.h"
#include "game/common/group/hero/HeroItemView.h"
#include "game/common/group/hero/HeroListItemView.h"
#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/GotoItemView.h"
#include "game/common/group/item/WrapItemView.h"
#include "game/common/group/item/WrapListItemView.h"
#include "game/common/group/skill/SkillListItemView.h"
#include "routes/battle.h"
#include "routes/equip.h"
#include "routes/hero.h"
#include "routes/item.h"
#include "routes/skill.h"
#include "support/GameTest.h"
#include "support/Sheet.h"
#include "support/Spy.h"
#include "support/TestStore.h"

namespace {

struct Cells : GameTest {
    // The spied views do not cover the sheet, so a test can tap the same cell again and again.
    Cells() {
        spyOn<EquipInfoView, SkillInfoView, HeroInfoView, ItemInfoView, ItemIncludeView, ItemCDKeyView,
              BattleListView>();
    }

    // The fixed name lets tests address whatever cell they placed as "cell".
    template <class Cell>
    Cell& place() {
        return sheet.add<Cell>(at(300, 200).named("cell"));
    }
    // Registering the record makes it reachable by id, as the cells look it up.
    template <class T>
    Ref<T> add(Members members) {
        const auto record = make<T>(members);
        App::db->add(record);
        return record;
    }
    // The id must exist, as the lookup is dereferenced unchecked.
    static QString icon(const QString& id) { return App::db->getDataById(id)->getIcon(); }

    Sheet& sheet = Sheet::open();
};

TEST_F(Cells, AnItemShowsThePictureBorderAndMarkOfItsKind) {
    // A soul whose hero does not exist: it keeps its soul mark but gets no picture and the plain
    // border.
    add<ItemSoulVO>({{"id", "itemsoul_lost"}, {"uuid", "lost"}});
    const QString best = icon("equipquality_0"), plain = cell::border;
    // Fragment keys count from 1: ":1" is the first icon and ":7" is fragments[6], while ":0" and
    // ":8" lie outside and show nothing.
    const auto fragments = App::db->get<PieceSkillVO>("pieceskill_3")->piece->icons;
    const QString skillGrade = App::db->get<SkillVO>("skill_3")->quality->getIcon();
    const struct {
        QString id, picture, border;
        bool soul = false, piece = false;
    } cases[] = {
        {"itemsoul_1", icon("hero_1"), best, true},
        {"equip_2", icon("equip_2"), best},
        {"itempiece_2", icon("equip_2"), best, false, true},
        {"proptype_sweep", icon("proptype_sweep"), plain},
        {"pieceskill_3", icon("skill_3"), skillGrade},
        {"pieceskill_3:1", fragments.front()->getIcon(), skillGrade},
        {"pieceskill_3:0", "", plain},
        {"pieceskill_3:7", fragments[6]->getIcon(), skillGrade},
        {"pieceskill_3:8", "", plain},
        {"pieceicon_0", "", plain},
        {"itemuse_1:detail", "", plain},
        {"itemsoul_lost", "", plain, true},
    };
    // One cell runs through all the cases, so a mark or picture left over from the previous case
    // would be caught.
    auto& cell = place<EveryItemView>();
    for (const auto& expected : cases) {
        SCOPED_TRACE(qPrintable(expected.id));
        cell.setDataSource(expected.id);
        EXPECT_EQ(cell._mcPic.skin(), expected.picture);
        EXPECT_EQ(cell._mcBorder.skin(), expected.border);
        EXPECT_EQ(cell._mcSoul.visible(), expected.soul);
        EXPECT_EQ(cell._mcPiece.visible(), expected.piece);
    }
}

TEST_F(Cells, EachFormBringsItsAmountAndTheNextValueUndoesIt) {
    auto& cell = place<EveryItemView>();
    const auto wine = App::db->getDataById("itemuse_1");
    // In this form the part after the colon is ignored and the item is found. The same text given
    // as a bare string in the test above finds nothing.
    cell.setDataSource(make<ZitemVO>({{"item", "itemuse_1:detail"}, {"amount", 5}}));
    EXPECT_EQ(ui.text("cell"), "5 杜康酒");
    // A battle reward shows no amount and moves the name down to 90; the next value has to bring
    // it back to 10.
    cell.setDataSource(make<WarRewardVO>({{"item", wine}, {"value", 2}}));
    EXPECT_EQ(ui.text("cell"), "杜康酒");
    EXPECT_EQ(cell._tfName.y(), 90);
    cell.setDataSource(make<StickBonusVO>({{"item", wine}, {"value", 3}}));
    EXPECT_EQ(ui.text("cell"), "3 杜康酒");
    EXPECT_EQ(cell._tfName.y(), 10);
    cell.setDataSource(make<LadderShopVO>({{"item", wine}, {"amount", 3}}));
    EXPECT_EQ(ui.text("cell"), "杜康酒");
    // The caller's choice to hide the name must outlast the next value, which leaves only the
    // amount.
    cell._tfName.setVisible(false);
    cell.setDataSource(ItemEntry{wine, 4});
    EXPECT_EQ(ui.text("cell"), "4");
    // An amount without an item is not shown either.
    cell.setDataSource(make<StickBonusVO>({{"value", 3}}));
    EXPECT_EQ(ui.text("cell"), "");
}

TEST_F(Cells, ATapOpensTheCardOfTheKind) {
    auto& cell = place<EveryItemView>();
    const auto tap = [&](const auto& value) {
        cell.setDataSource(value);
        ui.tap("cell");
    };
    tap("equip_2");
    EXPECT_EQ(Spy<EquipInfoView>::take().value().equipInfo->id, "equip_2");
    // A single fragment opens the card of the whole skill.
    tap("pieceskill_3:2");
    EXPECT_EQ(Spy<SkillInfoView>::take().value().skillInfo->id, "skill_3");
    tap("itemsoul_4");
    const auto soul = Spy<HeroInfoView>::take().value();
    EXPECT_EQ(soul.heroId, "hero_4");
    EXPECT_TRUE(soul.soul);
    tap("itemdispatch_1");
    EXPECT_EQ(Spy<ItemIncludeView>::take().value().id, "itemdispatch_1");
    tap("itemcdkey_0");
    EXPECT_TRUE(Spy<ItemCDKeyView>::take());

    // A sold offer is remembered as the item and the entry's id joined by a colon, so the same
    // item without that id is not marked as sold.
    player().celebrations = {"itemfinance_0:sale"};
    tap(ItemEntry{.item = "itemfinance_0", .id = "sale"});
    EXPECT_TRUE(cell._mcSold.visible());
    tap("unknown");
    EXPECT_FALSE(Spy<ItemInfoView>::take());
    tap("itemfinance_0");
    EXPECT_FALSE(cell._mcSold.visible());
    EXPECT_EQ(Spy<ItemInfoView>::take().value().id, "itemfinance_0");
}

TEST_F(Cells, TheSimpleCellGradesOnlySomeKindsAndClearsItsAmount) {
    auto& cell = place<WrapItemView>();
    cell.setDataSource(ItemEntry{"itemuse_1", 7});
    EXPECT_EQ(cell._mcBorder.skin(), cell::border);
    // The border follows the hero's stage: stage 1 takes entry 1 of the upgrade qualities instead
    // of the base grade.
    const auto hero = make<PlayerHeroVO>({{"template", "hero_12"}, {"stage", 1}});
    cell.setDataSource(hero);
    EXPECT_EQ(cell._mcBorder.skin(), hero->templateDict()->cat->quality->upgradeQuality[1]->getIcon());
    EXPECT_EQ(cell._tfAmount.text(), "7");
    // The amount 9 must vanish along with the unknown item.
    cell.setDataSource(ItemEntry{"unknown", 9});
    EXPECT_EQ(ui.text("cell"), "");
}

TEST_F(Cells, ABagRowCountsWhatThePlayerHolds) {
    // Fragments are counted in a map of their own, apart from the usable items below. The relic
    // has no record in App::db, but is held all the same.
    player().pieceskill = mapOf({make<ZitemVO>({{"id", "pieceskill_3:2"}, {"amount", 3}})});
    player().baguse = mapOf({make<ZitemVO>({{"id", "relic"}, {"amount", 8}})});
    auto& row = place<WrapListItemView>();
    // An item that is held in no quantity can show "0" or no count at all, depending on its kind.
    for (const auto& [key, count] :
         {std::pair{"pieceskill_3:2", "3"}, {"itemfinance_0", ""}, {"itemuse_1", "0"}, {"relic", "8"}}) {
        row.setDataSource(key);
        EXPECT_EQ(ui.text("cell._mcItem"), count) << key;
    }
    // The row still holds the relic, the last key of the loop. With no record to draw on, it shows
    // a stock name and description and the bare id.
    EXPECT_EQ(ui.text("cell"), "8 未知道具 上古仙人遗留的神秘道具 relic");
}

TEST_F(Cells, OnlyABattleSourceNamesItsBattle) {
    auto& row = place<GotoItemView>();
    // The source is a stage within a battle: the row names the battle war_1, but the button passes
    // on the full war_1.2.
    row.setDataSource(App::db->getDataById("war_1.2"));
    EXPECT_EQ(row._tfName.text(), "战役·" + App::db->getDataById("war_1")->name);
    ui.tap("cell._btnGo");
    EXPECT_EQ(Spy<BattleListView>::take().value().warId, "war_1.2");
    row.setDataSource(App::db->levelreward[0]);
    ui.tap("cell._btnGo");
    EXPECT_EQ(Spy<BattleListView>::take().value().warId, "");
}

TEST_F(Cells, HeroCellsDropWhatOnlyAnOwnedHeroHas) {
    const auto hero = make<PlayerHeroVO>(
        {{"id", "mine"}, {"template", "hero_12"}, {"level", 9}, {"stage", 1}, {"breakup", 2}, {"attack", 4321}});
    // The head is given only the key, so the hero must be in the player's map first.
    player().playerhero->set("mine", hero);
    const auto grade = hero->templateDict()->cat->quality;

    auto& head = sheet.add<HeroItemView>();
    head.setDataSource("mine");
    EXPECT_EQ(head._tfLevel.text(), "Lv.9");
    EXPECT_EQ(head._mcBack.skin(), grade->upgradeQuality[1]->getIcon());
    // A template has no level or stage, so the level text goes and the border returns to the base
    // grade.
    head.setDataSource("hero_12");
    EXPECT_EQ(head._tfLevel.text(), "");
    EXPECT_EQ(head._mcBack.skin(), grade->getIcon());

    auto& row = place<HeroListItemView>();
    row.setDataSource(hero);
    row.showStatus(1);
    EXPECT_THAT(ui.texts("cell"), testing::IsSupersetOf({"Lv.9", "2", "4321"}));
    // Breakup, status and attack belong to the owned hero and must not linger in the reused row.
    row.setDataSource(hero->templateDict());
    EXPECT_FALSE(row._mcBreakup.visible() || row._mcUse.visible() || ui.shows("4321"));

    // The stage lies beyond the list of upgrade qualities; the row must fall back on the plain
    // border instead of reading past the end.
    hero->stage = 99;
    row.setDataSource(hero);
    EXPECT_EQ(row._mcBack.skin(), cell::border);
}

TEST_F(Cells, AFigureBreathesOnlyWhileItHoldsSomeoneOnTheStage) {
    // The shared pointer keeps the figure alive while it is off the sheet.
    const auto figure = std::static_pointer_cast<HeroShowView>(place<HeroShowView>().shared_from_this());
    // Compares the scale at two moments 700 ms apart, so any movement in progress shows as a
    // difference.
    const auto breathes = [&] {
        const double before = figure->_mcHead.scaleX();
        ui.advance(700);
        return figure->_mcHead.scaleX() != before;
    };
    figure->setDataSource("hero_7");
    EXPECT_TRUE(breathes());
    figure->removeFromParent();
    EXPECT_FALSE(breathes());
    sheet.addChild(*figure);
    // The figure is back on the sheet here, so only the missing hero can keep it still.
    figure->clear();
    EXPECT_FALSE(breathes());
    EXPECT_TRUE(figure->_mcHead.skin().endsWith("_shadow.png"));
}

TEST_F(Cells, APieceSplitsItsAmountIntoStageAndLevel) {
    auto& cell = place<EquipCacheItemView>();
    // 2005 splits into stage 2 and level 5, and the tap passes the undivided number on.
    cell.setDataSource(make<ZitemVO>({{"item", "equip_1"}, {"amount", 2005}}));
    EXPECT_EQ(ui.text("cell"), "方天画戟 Lv.5 2");
    ui.tap("cell");
    EXPECT_EQ(Spy<EquipInfoView>::take().value().equipLevel, 2005);
    // The key "0" stands for an empty slot: it has its own text and opens no card.
    cell.setDataSource("0");
    EXPECT_EQ(ui.text("cell"), "无装备");
    ui.tap("cell");
    EXPECT_FALSE(Spy<EquipInfoView>::take());
}

TEST_F(Cells, ATimedPieceCountsDownWhileItsRowIsShown) {
    add<EquipVO>({{"id", "equip_timed"}, {"timeout", 5}})->special = {
        make<EquipSpecialVO>({{"point", 10}, {"upPoint", 2}})};
    // Holds the row while it is off the sheet, so that its text can still be read.
    const auto row = std::static_pointer_cast<EquipListItemView>(place<EquipListItemView>().shared_from_this());
    const EquipRow piece{.id = "mine", .item = "equip_timed", .amount = 1003};
    row->setDataSource(piece);
    EXPECT_EQ(ui.text("cell"), "2016 尚未装备");

    // Expiries are in seconds. After 1.1 of the 3.5 seconds 2.4 remain, shown as 2.
    player().equiptimeout->set("mine", TimeUtils::getClientTime() / 1000 + 3.5);
    row->setDataSource(piece);
    ui.advance(1100);
    EXPECT_EQ(row->_tfTime.text(), "2秒");
    row->removeFromParent();
    ui.advance(5000);
    // A row off the sheet stops counting and keeps its old text, although the piece has expired
    // meanwhile.
    EXPECT_EQ(row->_tfTime.text(), "2秒");
    sheet.addChild(*row);
    // Returning to the sheet refreshes the text at once, with no tick to wait for.
    EXPECT_EQ(row->_tfTime.text(), "已过期");
}

TEST_F(Cells, ASkillRowShowsItsEffectOrItsWorthAsMaterial) {
    // As material a skill is worth 100 plus half its experience: 11 gives 105.5, shown as 105.
    const auto grade = make<SkillQualityVO>({{"uuid", "0"}, {"rate", 0.5}, {"exp", 100}});
    // Level 1 lasts up to and including 10 experience, so the amounts 10 and 11 below fall on
    // either side of the step.
    grade->exps = {make<UpgradeExpVO>({{"exp", 10}}), make<UpgradeExpVO>({{"exp", 20}})};
    add<SkillVO>({{"id", "skill_drill"},
                  {"name", "操练"},
                  {"quality", grade},
                  {"target", SkillTargetEnum::MYSINGLE()},
                  {"enhance", make<AttrHeroVO>({{"name", "攻击力"}})},
                  {"basic", 0.155},
                  {"growth", 0.1},
                  {"incidence", 0.29},
                  {"incidenceenhance", 0.02}});
    auto& row = place<SkillListInfoItemView>();
    // At level 1 the growth does not count yet: 0.155 shows as 15%, cut and not rounded.
    row.setDataSource({.item = "skill_drill", .amount = 10, .heroName = "关羽"});
    EXPECT_EQ(ui.text("cell"), "Lv.1 操练 攻击增加 15% 触发几率 29% 关羽");
    // The selection form puts the worth in place of the effect. At level 2 the chance is 0.29 +
    // 0.02.
    row.setDataSourceSelect({.item = "skill_drill", .amount = 11});
    EXPECT_EQ(ui.text("cell"), "Lv.2 操练 技能经验 105 触发几率 31%");
    ui.tap("cell._mcBorder");
    EXPECT_EQ(Spy<SkillInfoView>::take().value().skillLevel, 2);
    // Only the fixed caption is left when the skill is unknown.
    row.setDataSource({.item = "unknown"});
    EXPECT_EQ(ui.text("cell"), "触发几率");
}

TEST_F(Cells, ThePageSwitcherPagesOnIosAndLeavesElsewhere) {
    // Two columns by three rows make pages of six, so the seven entries set below need two pages.
    auto& list = sheet.add<List<WrapItemView, QString>>(at(700, 100), {.columns = 2, .rows = 3});
    // Off iOS the switcher leaves the sheet when it is bound, which also frees the name "cell" for
    // the next one.
    place<PageCutView>().bind(list);
    EXPECT_FALSE(ui.find("cell"));

    const QString device = std::exchange(Config::deviceType, "ios");
    auto& pages = place<PageCutView>();
    pages.bind(list);
    // The device type is global, so it is put back as soon as the switcher has been bound, before
    // a failed check or a later test can meet it.
    Config::deviceType = device;
    EXPECT_FALSE(pages.visible());
    list.setRows(std::vector<QString>(7, "equip_1"));
    // The switcher is hidden while the list is empty; rewinding after the rows are set brings it
    // up with the right page count.
    pages.rewind();
    // At either end a further tap changes nothing: left stays on 1/2 and right stays on 2/2.
    for (const auto& [arrow, page] : {std::pair{"_btnLeft", "1/2"}, {"_btnRight", "2/2"}, {"_btnRight", "2/2"}}) {
        ui.tap(QString("cell.") + arrow);
        EXPECT_EQ(ui.text("cell"), page);
    }
    EXPECT_EQ(list.startIndex(), 6);
    pages.rewind();
    EXPECT_EQ(ui.text("cell"), "1/2");
}

TEST_F(Cells, TheLevelGateOpensAtItsLevel) {
    player().level = 10;
    // The required level itself is enough.
    EXPECT_TRUE(passLevelGate(10));
    // A dialog can be passed instead of a number; this one requires level 20, and the refusal
    // tells the player so.
    EXPECT_FALSE(passLevelGate(DialogEnum::HEROLIST3()));
    EXPECT_TRUE(ui.shows("本功能需要玩家等级 20 级后开启。"));
}

} // namespace
