/*
 * Defines the cache records and resolves the ids they hold into other records. Each lookup goes
 * through App::db at the time of the call and keeps nothing, so a changed id takes effect at once.
 * App::db must be filled before any of them is called.
 */
#include "App.h"
#include "base/RecordDefinition.h"
#include "db/DataBase.h"

// CacheBase is defined by hand; the list macro then applies the same definition to the other
// records.
DEFINE_RECORD(CacheBase, "")
CACHE_RECORDS(DEFINE_RECORD)

Ref<HeroVO> PlayerHeroVO::templateDict() const {
    return App::db->get<HeroVO>(template_);
}

// Equipment keys are looked up in the passport held by App::db, whoever the hero belongs to. For
// another player's hero, ask that player's record instead, as attributesOf() does with its owner.
Ref<ZitemVO> PlayerHeroVO::equip1Cache() const {
    return App::db->passport->getEquip(equip1);
}

Ref<ZitemVO> PlayerHeroVO::equip2Cache() const {
    return App::db->passport->getEquip(equip2);
}

Ref<ZitemVO> PlayerHeroVO::equip3Cache() const {
    return App::db->passport->getEquip(equip3);
}

Ref<ZitemVO> PlayerHeroVO::equip4Cache() const {
    return App::db->passport->getEquip(equip4);
}

Ref<ZitemVO> PlayerHeroVO::equip5Cache() const {
    return App::db->passport->getEquip(equip5);
}

// The partner, too, is sought among the heroes of App::db's passport.
Ref<PlayerHeroVO> PlayerHeroVO::partnerCache() const {
    return App::db->passport->getPlayerhero(partner);
}

Ref<BloodyStageGroupVO> CampaignBloodVO::stepDict() const {
    return App::db->get<BloodyStageGroupVO>(step);
}

Ref<BloodyStageGroupVO> CampaignBloodVO::beforeDict() const {
    return App::db->get<BloodyStageGroupVO>(before);
}

Ref<TaskVO> PassportVO::taskDict() const {
    return App::db->get<TaskVO>(task);
}

Ref<TechVO> PassportVO::tech0Dict() const {
    return App::db->get<TechVO>(tech0);
}

Ref<TechVO> PassportVO::tech1Dict() const {
    return App::db->get<TechVO>(tech1);
}

Ref<CeleTypeVO> CelebrationVO::celetypeDict() const {
    return App::db->get<CeleTypeVO>(celetype);
}

Ref<HeroVO> PKHeroVO::heroDict() const {
    return App::db->get<HeroVO>(hero);
}

Ref<TechVO> PKResultVO::buf1Dict() const {
    return App::db->get<TechVO>(buf1);
}

Ref<TechVO> PKResultVO::buf2Dict() const {
    return App::db->get<TechVO>(buf2);
}

Ref<TechVO> PKResultVO::debuf1Dict() const {
    return App::db->get<TechVO>(debuf1);
}

Ref<TechVO> PKResultVO::debuf2Dict() const {
    return App::db->get<TechVO>(debuf2);
}
