/*
 * Answers the questions that the replay asks about a skill, a fighter or a fight order, without
 * changing them.
 */
#include "game/gamefront/battle/fight/FightRules.h"

#include "game/Game.h"
#include "routes/adventure.h"
#include "routes/skill.h"

Ref<SkillVO> skillNamed(const QString& id) {
    // "12:3" looks up "12"; an id without a colon is used whole.
    return App::db->get<SkillVO>(id.section(u':', 0, 0));
}

AttackKind attackKindOf(const Ref<SkillVO>& skill) {
    if (!skill)
        return AttackKind::Normal;
    // Quality 1 makes a super skill; quality 2, or none at all, leaves an ordinary one.
    return skill->quality && toInt(skill->quality->uuid) < 2 ? AttackKind::Super : AttackKind::Skill;
}

bool strikesAll(const Ref<SkillVO>& skill) {
    return skill && skill->target && skill->target == SkillTargetEnum::ALL();
}

bool isStanding(const Ref<PKHeroVO>& fighter) {
    return fighter && fighter->troop > 0;
}

double lifeShareOf(const Ref<PKHeroVO>& fighter) {
    if (!isStanding(fighter))
        return 0;
    // 30 of 120 gives 0.25. A maximum of 0, or one below the troop, gives 1 and is not divided by.
    return fighter->maxtroop > fighter->troop ? fighter->troop / fighter->maxtroop : 1;
}

Ref<CharVO> characterOf(const PKHeroVO& fighter) {
    if (const auto character = App::db->get<CharVO>(fighter.hero))
        return character;
    return App::db->npc.value(0);
}

bool side1ReallyWon(const FightOrder& order) {
    // A non-zero winner in the order overrules the record's.
    return order.winner ? order.winner == 1 : order.result->winner == 1;
}

Ref<SceneVO> battlefieldOf(const FightOrder& order) {
    // A war battle settles the scene before the panel is asked.
    if (const auto battle = App::db->get<WarBattleVO>(order.result->warid))
        return battle->scene;
    if (order.panel.is<ChallengeView>())
        return SceneEnum::COMMON_MAIN();
    if (order.panel.is<WorldBossView>())
        return SceneEnum::BATTLE_PALACE();
    if (order.panel.is<SkillPieceListView>() || order.panel.is<AdventureView>()) {
        // One draw serves both tests: 0.8 gives the field, 0.5 the palace, 0.3 the wall.
        const double lot = App::random->next();
        return lot > 0.7   ? SceneEnum::BATTLE_FIELD()
               : lot > 0.3 ? SceneEnum::BATTLE_PALACE()
                           : SceneEnum::BATTLE_WALL();
    }
    return SceneEnum::BATTLE_ARENA();
}
