#pragma once

#include "cache/vo/CacheBase.h"

/// An owned stack. `amount` is a count, except: stage × 1000 + level for equipment, experience + 1 for a skill.
struct ZitemVO : CacheBase {
    RECORD(CacheBase);
    /// A static record's id, possibly followed by ":" and a detail.
    FIELD(QString, item);
    FIELD(double, amount);
};

/// Its id is "playerhero:" + template. Slots hold keys into the owner's `equip`, `skill` and `playerhero`.
struct PlayerHeroVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, template_);
    FIELD(double, level);
    FIELD(double, exp);
    FIELD(double, stage);
    /// Awakenings done.
    FIELD(double, breakup);
    FIELD(double, potential);
    /// The trained points.
    FIELD(double, attack1);
    FIELD(double, defense1);
    FIELD(double, troop1);
    FIELD(double, momentum1);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
    FIELD(QString, equip1);
    FIELD(QString, equip2);
    FIELD(QString, equip3);
    FIELD(QString, equip4);
    FIELD(QString, equip5);
    FIELD(QString, skill1);
    FIELD(QString, skill2);
    FIELD(QString, skill3);
    FIELD(QString, partner);
    /// The ids of the active bonds, joined by ":".
    FIELD(QString, relations);

    Ref<HeroVO> templateDict() const;
    // These read the logged-in player's maps, whoever owns the hero.
    Ref<ZitemVO> equip1Cache() const;
    Ref<ZitemVO> equip2Cache() const;
    Ref<ZitemVO> equip3Cache() const;
    Ref<ZitemVO> equip4Cache() const;
    Ref<ZitemVO> equip5Cache() const;
    Ref<PlayerHeroVO> partnerCache() const;
};

struct MessageVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, friendid);
    FIELD(QString, friendname);
    /// "in" when received.
    FIELD(QString, direction);
    FIELD(QString, content);
    FIELD(double, createtime);
    FIELD(QString, expiretime);
};

struct ReportVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, type);
    FIELD(QString, competitorname);
    FIELD(QString, competitorid);
    FIELD(QString, ext);
    FIELD(double, createtime);
    FIELD(double, expiretime);
};

/// A run of the trial tower.
struct CampaignBloodVO : CacheBase {
    RECORD(CacheBase);
    FIELD(QString, step);
    FIELD(QString, before);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
    /// The choices on offer, joined by ",".
    FIELD(QString, enhance);
    /// 0 while the draw of `before` is still to be taken.
    FIELD(double, draw);
    FIELD(double, finished);
    FIELD(double, staramount);
    FIELD(double, starleft);
    FIELD(double, starreward);
    FIELD(double, m1);
    FIELD(double, storetime);

    Ref<BloodyStageGroupVO> stepDict() const;
    Ref<BloodyStageGroupVO> beforeDict() const;
};
