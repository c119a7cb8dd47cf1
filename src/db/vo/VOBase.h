#pragma once

#include "base/Record.h"
#include "db/RecordTypes.h"
#include "db/TextForm.h"

/// The name of the table that a type's records fill, if they have one.
inline QString tableOf(const RecordType& type) {
    return type.alias.section(u'.', 1);
}

/// The base of every static record. An id is table_uuid, or the owner's id, "." and an index.
struct VOBase : Object {
    RECORD(Object);
    FIELD(QString, id);
    FIELD(QString, uuid);
    FIELD(QString, name);

    // Empty for a type without such a picture.
    virtual QString getIcon() const { return {}; }
    virtual QString getExtreme() const { return {}; }

    /// The alias, then the names of the fields.
    Texts properties() const { return propertiesOf(*this); }
    QString toString() const override { return textForm(*this, Nested::ById); }

protected:
    static QString getExtension(const QString& path);
    /// The picture named by the id, in the folder of the record's table.
    QString picture(const char* suffix) const;
};

struct ItemVO : VOBase {
    RECORD(VOBase);

    virtual QString getTitle() const { return {}; }
};

/// A hero or a non-player character.
struct CharVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    /// The battle cry.
    FIELD(QString, skillword);
    /// The offset of the full picture.
    FIELD(double, picX);
    FIELD(double, picY);

    virtual QString getPic() const { return {}; }
    virtual QString getShadow() const { return {}; }
};

struct AdventureGameVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<SceneVO>, scene);

    virtual QString getTitle() const { return {}; }
};

struct RewardVO : VOBase {
    RECORD(VOBase);
};

/// A grade of heroes, equipment or skills. The three tables share their pictures grade by grade.
struct QualityVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);

    QString getIcon() const override { return getExtension("ui/img/quality/" + uuid + ".png"); }
    QString getBack() const { return getExtension("ui/img/quality/" + uuid + "_bg.jpg"); }
    QString getTxt() const { return getExtension("ui/img/quality/" + uuid + "_txt.png"); }
};

/// `value` of `item`. Every list of such rows converts to Records<RewardRow>.
struct RewardRow : VOBase {
    RECORD(VOBase);
    FIELD(Ref<VOBase>, item);
    FIELD(double, value);
};

/// One member of a line-up that the data fixes.
struct FighterRow : VOBase {
    RECORD(VOBase);
    FIELD(Ref<CharVO>, hero);
    FIELD(double, attack);
    FIELD(double, defense);
    FIELD(double, troop);
    FIELD(double, momentum);
    FIELD(Ref<SkillVO>, skillconf);
    FIELD(double, skill);
};
