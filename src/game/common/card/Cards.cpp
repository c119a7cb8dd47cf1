/*
 * Fills skill and equipment cards. The arguments either carry a static record or name something
 * owned by a player; the find functions reduce both to a record with its level, and showFace draws
 * what the two kinds of card share. When nothing is found, the card is left as it was and the
 * caller learns it from the empty result.
 */
#include "game/common/card/Cards.h"

#include "core/utils/Levels.h"
#include "db/DataBase.h"
#include "game/common/group/skill/SkillValues.h"

namespace {

// Returns a reference to the record itself. Without a player it falls back on the logged-in one,
// who has to exist by then.
const PassportVO& ownerOf(const Ref<PassportVO>& player) {
    return player ? *player : *App::db->passport;
}

Cards::ShownSkill findSkill(const SkillInfoArgs& args) {
    // A given record takes precedence over the id, and its level is raised to at least 1.
    if (args.skillInfo)
        return {args.skillInfo, std::max(1, args.skillLevel)};
    if (const auto owned = ownerOf(args.player).getSkill(args.skillId))
        return {App::db->get<SkillVO>(owned->item), Skills::levelOf(*owned)};
    return {};
}

// The number is a code from which both the level and the breakthrough stage are read, so pass it
// on whole.
std::pair<Ref<EquipVO>, double> findEquip(const EquipInfoArgs& args) {
    if (args.equipInfo)
        return {args.equipInfo, isNonZero(args.equipLevel) ? args.equipLevel : 1};
    if (const auto owned = ownerOf(args.player).getEquip(args.equipId))
        return {App::db->get<EquipVO>(owned->item), owned->amount};
    return {};
}

void showFace(CardUI& card, const Ref<VOBase>& record, int level) {
    card._mcInfo.setDataSource(record);
    // The card has a name label of its own.
    card._mcInfo._tfName.setVisible(false);
    card._mcInfo._tfAmount.setText(Looks::levelText(level));
    card._mcInfo._tfAmount.setVisible(true);
    card._tfName.setText(record->name);
    card._mcQual.setSkin(Looks::gradeWordOf(record));
    card._tfDesc.setText(Looks::descOf(record));
}

} // namespace

Cards::ShownSkill Cards::showSkill(CardUI& card, const SkillInfoArgs& args) {
    const ShownSkill skill = findSkill(args);
    if (skill.record) {
        showFace(card, skill.record, skill.level);
        card._tfBuff.setText(Skills::effectName(*skill.record));
        card._mcType.setSkin(Looks::iconOf(skill.record->enhance));
        card._tfNum.setText(Skills::valueText(*skill.record, skill.level));
    }
    return skill;
}

Ref<EquipVO> Cards::showEquip(CardUI& card, const EquipInfoArgs& args) {
    const auto [equip, code] = findEquip(args);
    if (!equip)
        return {};
    showFace(card, equip, Equips::levelOf(code));

    const int stage = Equips::stageOf(code);
    card._mcBreakup.setVisible(stage > 0);
    card._tfBreakup.setVisible(stage > 0);
    card._tfBreakup.setNumber(stage);
    card._mcTime.setVisible(equip->timeout > 0);
    card._tfTime.setVisible(equip->timeout > 0);

    const auto main = Equips::mainAttributeOf(equip);
    // Without a main attribute these four would show nothing meaningful, or keep the values of the
    // piece shown before.
    for (Node* part : std::initializer_list<Node*>{&card._tfTitle, &card._tfBuff, &card._mcType, &card._tfNum})
        part->setVisible(bool(main));
    card._mcAttrs.setRows(Equips::specialsOf(equip, code));
    if (main) {
        card._tfBuff.setText(main->name + "增益");
        card._mcType.setSkin(main->getIcon());
        card._tfNum.setNumber(Utils::countEquipAttr(equip, code));
    }
    return equip;
}

void Cards::showButtons(EquipInfoUI& card, bool owned) {
    card._btnReplace.setVisible(owned);
    card._btnUpgrade.setLabel(owned ? "强化" : "确定");
}
