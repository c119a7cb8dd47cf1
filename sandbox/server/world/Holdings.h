#pragma once

#include "db/DataBase.h"

// Building blocks of a player's record. Nothing here goes through the client's store.
namespace sandbox {

/// An empty map with that id.
Ref<ObjectVO> newMap(const QString& id);
/// Gives every unset map of the record an empty one, named after its field.
void createMaps(CacheBase& record);
/// Enters a stack under the key, replacing what was there.
Ref<ZitemVO> putStack(ObjectVO& map, const QString& key, const QString& item, double amount);

/// The total experience with which a level is reached.
double playerExpAt(const DataBase& db, int level);
double heroExpAt(const DataBase& db, const HeroVO& hero, int level);
int skillLevelOf(const SkillVO& skill, double amount);

/// The hero comes with its own skill in the first slot.
Ref<PlayerHeroVO> addHero(const DataBase& db, PassportVO& player, const QString& heroId, int level = 1);
/// These return the new key. `amount` is coded as in ZitemVO.
QString addEquip(PassportVO& player, const QString& equipId, double amount = 1);
QString addSkill(PassportVO& player, const QString& skillId, double amount = 1);

/// The line-up, of the player's own record or of a public one.
Records<PlayerHeroVO> stagedHeroes(const PassportVO& player);
/// In the line-up, or the partner of a hero in it.
bool isFielded(const PassportVO& player, const QString& heroKey);
/// Works out which bonds are active. Due after any change of line-up, partners, equipment or skills.
void refreshRelations(const DataBase& db, PassportVO& player);
/// What others may see of a player. It shares the player's maps.
Ref<PassportVO> publicRecordOf(const PassportVO& player);

} // namespace sandbox
