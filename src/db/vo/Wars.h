/*
 * Declares the records for wars and their battles, rewards and maps, and for scenes and dialogues.
 * They form a tree of links: a war lists its battles and star rewards and points to its map, and a
 * battle lists its own rewards and the dialogue before and after it. Dialogue lines have one type,
 * whether they belong to a battle or to a drama. Icons go through picture(), so the table and the
 * id decide the file name and a type chooses only the ending.
 */
#pragma once

#include "db/vo/VOBase.h"

// Derives from RewardVO, so a war can also stand where a RewardVO is expected.
struct WarVO : RewardVO {
    RECORD(RewardVO);
    FIELD(QString, desc);
    FIELD(Records<WarBattleVO>, battles);
    FIELD(Ref<HeroVO>, tipHero);
    FIELD(Records<StarRewardVO>, rewards);
    FIELD(double, enhance);
    FIELD(Ref<WarSceneVO>, scene);

    QString getIcon() const override { return picture(".png"); }
};

struct WarBattleVO : VOBase {
    RECORD(VOBase);
    // Untyped, unlike the record lists beside it, so an element has to be converted before its
    // fields can be read.
    FIELD(Values, fighters);
    FIELD(Ref<TechVO>, buf);
    FIELD(Ref<TechVO>, debuf);
    FIELD(double, m1);
    FIELD(double, exp);
    FIELD(Records<WarRewardVO>, rewards);
    FIELD(Ref<WarTypeVO>, wartype);
    FIELD(Records<DramaDialogVO>, beforeword);
    FIELD(Records<DramaDialogVO>, afterword);
    FIELD(Ref<SceneVO>, scene);
};

/// A battle allows `challenge` fights a day, each for `action` points; resetting the count costs `m2`.
struct WarTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, challenge);
    FIELD(double, m2);
    FIELD(double, action);

    QString getIcon() const override { return picture(".png"); }
};

struct WarRewardVO : RewardRow {
    RECORD(RewardRow);
    FIELD(double, weight);
};

struct StarRewardVO : VOBase {
    RECORD(VOBase);
    FIELD(Records<StarDispatchVO>, rewards);
    FIELD(double, stars);
};

struct StarDispatchVO : RewardRow {
    RECORD(RewardRow);
};

struct WarFallVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, percentage);
    FIELD(Values, rewards);
    FIELD(Ref<CeleTypeVO>, celetype);

    QString getIcon() const override { return picture(".png"); }
};

/// A war's map, with the place of each battle's marker.
struct WarSceneVO : VOBase {
    RECORD(VOBase);
    FIELD(Records<WarScenePointVO>, items);

    QString getIcon() const override { return picture(".jpg"); }
    // The suffix follows the id directly: an id of x_1 gives x_1_type0.png.
    QString getType0() const { return picture("_type0.png"); }
    QString getType1() const { return picture("_type1.png"); }
    QString getType2() const { return picture("_type2.png"); }
};

struct WarScenePointVO : VOBase {
    RECORD(VOBase);
    FIELD(double, x);
    FIELD(double, y);
};

struct SceneVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return picture(".jpg"); }
};

struct DramaVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<SceneVO>, scene);
    FIELD(Records<DramaDialogVO>, dialogs);
};

struct DramaDialogVO : VOBase {
    RECORD(VOBase);
    /// Nobody stands for the player, the first npc for the guide.
    FIELD(Ref<CharVO>, hero);
    /// Lines separated by "\r".
    FIELD(QString, content);
    FIELD(QString, event);
};
