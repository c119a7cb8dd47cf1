#pragma once

#include "cache/vo/CacheBase.h"

struct PKHeroVO : CacheBase {
    RECORD(CacheBase);
    /// The id of a hero or an npc.
    FIELD(QString, hero);
    FIELD(double, troop);
    FIELD(double, maxtroop);
    FIELD(Texts, bufs);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, momentum);
    FIELD(QString, skill1);
    FIELD(QString, skill2);
    FIELD(QString, skill3);

    Ref<HeroVO> heroDict() const;
};

/// `posy` counts from 1 on the side that is hit.
struct PKHurtVO : CacheBase {
    RECORD(CacheBase);
    FIELD(double, posy);
    FIELD(double, point);
};

struct PKAttackVO : CacheBase {
    RECORD(CacheBase);
    /// The attacker's side (1, else 2) and its position there, from 1.
    FIELD(double, posx);
    FIELD(double, posy);
    /// Possibly followed by ":" and a detail. A text that names no skill is a plain attack.
    FIELD(QString, skillid);
    FIELD(Records<PKHurtVO>, hurts);
};

struct PKThreadVO : CacheBase {
    RECORD(CacheBase);
    FIELD(Records<PKAttackVO>, attacks);
};

struct PKRoundVO : CacheBase {
    RECORD(CacheBase);
    FIELD(Records<PKHeroVO>, fighter1);
    FIELD(Records<PKHeroVO>, fighter2);
    FIELD(Records<PKThreadVO>, threads);
};

/// A whole fight, as the server computed it.
struct PKResultVO : CacheBase {
    RECORD(CacheBase);
    FIELD(Records<PKHeroVO>, fighter1);
    FIELD(Records<PKHeroVO>, fighter2);
    FIELD(Records<PKRoundVO>, rounds);
    FIELD(double, winner);
    FIELD(double, star);
    FIELD(QString, warid);
    /// The technologies that strengthen and weaken each side.
    FIELD(QString, buf1);
    FIELD(QString, buf2);
    FIELD(QString, debuf1);
    FIELD(QString, debuf2);

    Ref<TechVO> buf1Dict() const;
    Ref<TechVO> buf2Dict() const;
    Ref<TechVO> debuf1Dict() const;
    Ref<TechVO> debuf2Dict() const;
};
