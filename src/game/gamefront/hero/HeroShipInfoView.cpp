/*
 * Shows one hero with attributes, skills, equipment, bonds and partner, from the player's own
 * line-up or somebody else's. init() settles whose hero it is, its position and whether it may be
 * edited. showPosition() then moves `position` and `hero` together, and showHero() draws from
 * them. `editable` decides whether a tap opens a popup for changing or for viewing. What changes
 * the hero gets refresh() as its callback, which takes up the current passport and shows the
 * position again.
 */
#include "game/gamefront/hero/HeroShipInfoView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/common/LineUp.h"
#include "game/common/Stars.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/hero/Growth.h"
#include "routes/equip.h"
#include "routes/skill.h"

namespace {

constexpr const char* slotNames[] = {"武器", "防具", "马匹", "令牌"};
constexpr int artifactSlot = 4;
constexpr const char* divineGrade = "4";
constexpr QRgb activeBond = 0xff0000, idleBond = 0xf5df53;

// The order gives the slot number that openSkill() indexes with.
Texts skillKeys(const PlayerHeroVO& hero) {
    return {hero.skill1, hero.skill2, hero.skill3};
}

// equip5 lands at index 4, which is artifactSlot; the four before it match slotNames.
Texts equipKeys(const PlayerHeroVO& hero) {
    return {hero.equip1, hero.equip2, hero.equip3, hero.equip4, hero.equip5};
}

} // namespace

// The popups and actions call back with different arguments, so only the type varies; the work is
// the same and ignores them.
template <class... Args>
Callback<Args...> HeroShipInfoView::refresh() {
    return {shown, [this] {
                player = App::db->passport;
                // Looks the hero up again by position, since another may stand there by now.
                showPosition(position);
                Guidance::initTask(*this);
            }};
}

HeroShipInfoView::HeroShipInfoView() {
    _mcAttruse.onRender([this](ShipAttrUI& cell, const Ref<AttrHeroVO>& attribute) { drawAttribute(cell, attribute); });
    _mcEquip.onRender([](ShipEquipUI& cell, const Ref<ZitemVO>& piece, int slot) {
        cell._mcItem.setDataSource(piece);
        cell._mcCaption.setSkin(QString("png.dialog.txt.") + slotNames[slot]);
    });
    _mcRelations.onRender([this](ShipRelationUI& cell, const Ref<RelationVO>& bond) {
        cell._tfName.setText(bond->name);
        // The ids are joined by colons. Comparing whole parts keeps "1" from matching inside "12".
        cell._tfName.setColour(hero->relations.split(u':').contains(bond->id) ? activeBond : idleBond);
    });
    // Without this a cell could keep the name of a bond of the hero shown before.
    _mcRelations.onRenderEmpty = [](ShipRelationUI& cell, int) { cell._tfName.setText({}); };

    _btnPrev.onClick = [this] { showPosition(LineUp::neighbour(*player, position, -1)); };
    _btnNext.onClick = [this] { showPosition(LineUp::neighbour(*player, position, 1)); };
    // selectNoStage lets heroes who already have a place be offered too, so that two can swap.
    _btnChange.onClick = [this] {
        App::dialog->showPanel<HeroShipChangeView>({.btnName = "上阵",
                                                    .pos = position,
                                                    .heroId = hero->id,
                                                    .selectNoStage = true,
                                                    .callback = refresh<const QString&>()},
                                                   false);
    };
    _btnEquip.onClick = [this] { App::action->equip.shipall(hero->id, refresh<const Value&>()); };
    _mcSkill.onTap([this](const Ref<ZitemVO>&, int slot) { openSkill(slot); });
    _mcEquip.onTap([this](const Ref<ZitemVO>&, int slot) { openEquip(slot); });
    _mcEquip5.onClick = _mcEquip5Icon.onClick = [this] { openEquip(artifactSlot); };
    _mcPartner.onClick = [this] { openPartner(); };
    // The card works on static data, so it takes the template's id and not that of the player's
    // own hero.
    _mcRelationsInfo.onClick = [this] { App::dialog->showPanel<HeroInfoView>({hero->template_, 1}); };
}

void HeroShipInfoView::init(const HeroShipInfoArgs& args) {
    // One of the two has to be given: a hero id alone means the player's own passport, and a
    // passport alone means the first hero of its line-up.
    if (!args.passport && args.heroId.isNothing())
        return App::dialog->alert("未指定查看的武将");
    const auto owner = args.passport ? args.passport : App::db->passport;
    if (!owner)
        return App::dialog->alert("未指定查看的玩家");
    const Value entry =
        args.heroId.truthy() ? args.heroId : owner->stagefighter.value(LineUp::neighbour(*owner, -1, 1));
    const auto first = LineUp::heroOf(*owner, entry);
    if (!first || !first->templateDict())
        return App::dialog->alert("未指定查看的武将");

    // Nothing is stored until the checks above have passed, so a refused call leaves the previous
    // hero intact.
    player = owner;
    hero = first;
    closed = args.callback;
    position = LineUp::positionOf(*player, entry);
    // Editing needs both an entry given as text and a place in the line-up; otherwise the slots
    // only open for viewing.
    editable = entry.isText() && position >= 0;
    // Emptied for a hero outside the line-up, or the bonuses of an earlier init() would show.
    starBonuses = position >= 0 ? Stars::bonuses(*player) : QHash<QString, double>();

    _btnChange.setVisible(editable);
    _mcWord.setVisible(editable);
    _btnEquip.setVisible(editable);
    _btnPrev.setVisible(position >= 0);
    _btnNext.setVisible(position >= 0);
    showHero();
    open();
    Guidance::initTask(*this);
}

void HeroShipInfoView::close(const QString& type) {
    UIPanelPop::close(type);
    // Calls what init() was given, once the base class has closed the panel.
    closed();
    Guidance::resumeOnMainScreen();
}

void HeroShipInfoView::showPosition(int index) {
    // An index without a hero, such as a negative one from neighbour(), changes nothing and the
    // present hero stays.
    if (const auto there = LineUp::heroOf(*player, player->stagefighter.value(index)); there && there->templateDict()) {
        position = index;
        hero = there;
        showHero();
    }
}

void HeroShipInfoView::showHero() {
    const auto record = hero->templateDict();
    _mcHero.setDataSource(hero);
    _tfName.setText(record->name);
    _tfLevel.setText(Looks::levelText(hero->level));
    _tfExp.setText(Utils::getHeroExpStr(hero->template_, hero->exp, hero->stage));
    _mcAttruse.setRows(App::db->attrhero);
    _mcRelations.setRows(record->relations);
    // A negative neighbour means there is nobody further that way.
    _btnPrev.setDisabled(LineUp::neighbour(*player, position, -1) < 0);
    _btnNext.setDisabled(LineUp::neighbour(*player, position, 1) < 0);

    // Graded at the hero's present stage, so the result can differ from the grade on the static
    // card.
    const auto growth = Growth::gradeOf(Growth::valuesAt(record, hero->stage));
    _mcHeroGroup.setSkin(growth->getTxt());
    _btnGroup.setVisible(!growth->desc.isEmpty());
    _btnGroup.onClick = [growth] { App::dialog->alert(growth->desc); };

    _mcSkill.setRows({player->getSkill(hero->skill1), player->getSkill(hero->skill2), player->getSkill(hero->skill3)});
    // The fifth piece is drawn by showArtifact() instead.
    _mcEquip.setRows({player->getEquip(hero->equip1), player->getEquip(hero->equip2), player->getEquip(hero->equip3),
                      player->getEquip(hero->equip4)});
    showPartner();
    showArtifact();
}

void HeroShipInfoView::drawAttribute(ShipAttrUI& cell, const Ref<AttrHeroVO>& attribute) const {
    // An attribute without a bonus gives 0, which hides the added figure.
    const double bonus = starBonuses.value(attribute->uuid);
    cell._mcItem.setDataSource(attribute);
    cell._tfName.setText(attribute->name);
    cell._tfNum.setNumber(hero->get(attribute->uuid).toNumber());
    cell._tfAdd.setText(bonus > 0 ? toText(bonus) : QString());
    cell._mcAdd.setVisible(bonus > 0);
}

void HeroShipInfoView::showPartner() {
    const auto partner = App::db->get<HeroVO>(partnerId());
    const auto stage = LineUp::stages().value(position);
    // An empty partner slot is worth showing only where it can be filled.
    _mcPartner.setVisible(partner || editable);
    _mcPartnerIcon.setSkin(partner ? partner->getIcon() : "png.dialog.icon.shadow");
    // openPartner() reads this visibility back, so it is the rule as well as the picture: a stage
    // asking for level 30 is locked at 20 and open at 30.
    _mcLock.setVisible(editable && stage && stage->partner > player->level);
}

void HeroShipInfoView::showArtifact() {
    const auto grade = Looks::stageGradeOf(hero);
    const auto piece = player->getEquip(hero->equip5);
    const auto artifact = piece ? App::db->get<EquipVO>(piece->item) : nullptr;
    // openEquip() tests this visibility, so it has to be set before a tap on the slot is handled.
    _mcEquipLock.setVisible(!grade || grade->uuid != divineGrade);
    // The empty slot and the artifact's icon exclude each other; without an artifact and without
    // editing neither shows.
    _mcEquip5.setVisible(editable && !artifact);
    _mcEquip5Icon.setVisible(bool(artifact));
    _mcEquip5Icon.setSkin(artifact ? artifact->getEffect() : QString());
    artifact ? _mcEquip5Icon.play() : _mcEquip5Icon.stop();
}

void HeroShipInfoView::openSkill(int slot) {
    const QString key = skillKeys(*hero)[slot];
    // A slot is filled when the player has the skill, not merely when a key is set. An empty slot
    // that cannot be edited does nothing.
    const bool filled = bool(player->getSkill(key));
    if (editable && filled)
        App::dialog->showPanel<SkillShipInfoView>({slot, hero->id, key, refresh()}, false);
    else if (editable)
        App::dialog->showPanel<SkillListAddView>({slot, hero->id, {}, refresh()}, false);
    else if (filled)
        App::dialog->showPanel<SkillInfoView>({.skillId = key, .player = player}, false);
}

void HeroShipInfoView::openEquip(int slot) {
    const QString key = equipKeys(*hero)[slot];
    const bool filled = bool(player->getEquip(key));
    // Tested before the other cases, so a locked slot can neither be filled nor have its piece
    // changed.
    if (editable && slot == artifactSlot && _mcEquipLock.visible())
        App::dialog->alert("本神器位只对神将开启。");
    else if (editable && filled)
        App::dialog->showPanel<EquipShipInfoView>({slot, hero->id, key, refresh()}, false);
    else if (editable)
        App::dialog->showPanel<EquipListAddView>({slot, hero->id, {}, refresh()}, false);
    else if (filled)
        App::dialog->showPanel<EquipInfoView>({.equipId = key, .player = player}, false);
}

void HeroShipInfoView::openPartner() {
    // Without editing, the slot is visible only when there is a partner, so the card has a hero to
    // show. The lock in turn is visible only when a stage was found for `position`, which makes
    // the lookup below valid.
    if (!editable)
        App::dialog->showPanel<HeroInfoView>({partnerId()});
    else if (_mcLock.visible())
        App::dialog->alert("本副将位需要玩家等级 " + toText(LineUp::stages()[position]->partner) + " 级后开启。");
    else
        App::dialog->showPanel<HeroShipChangeView>(
            {.btnName = "支援", .pos = position, .heroId = hero->id, .callback = refresh<const QString&>()}, false);
}
