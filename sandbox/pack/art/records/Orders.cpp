/*
 * Turns the static tables into drawing orders, keyed by picture path. For each record it gathers
 * the paths that the getters name, picks the record whose looks are to be shown, and packs that
 * one into a Subject with its motif. What follows the id in the file name becomes the ending, and
 * the folder in the path replaces the subject's table, so that painters are looked up by folder
 * and ending.
 */
#include "records/Orders.h"

#include "db/DataBase.h"
#include "db/Records.h"

namespace art {
namespace {

template <class T, class... Getter>
void collect(QStringList& paths, const Ref<VOBase>& record, Getter... getters) {
    // A record that is no T adds nothing, so picturesOf can try one type after the other without
    // knowing what it holds.
    if (const Ref<T> typed = record.as<T>())
        (paths.append((typed.get()->*getters)()), ...);
}

QStringList picturesOf(const Ref<VOBase>& record) {
    QStringList paths{record->getIcon(), record->getExtreme()};
    collect<ItemVO>(paths, record, &ItemVO::getTitle);
    collect<CharVO>(paths, record, &CharVO::getPic, &CharVO::getShadow);
    collect<AdventureGameVO>(paths, record, &AdventureGameVO::getTitle);
    collect<QualityVO>(paths, record, &QualityVO::getBack, &QualityVO::getTxt);
    collect<HeroQualityVO>(paths, record, &HeroQualityVO::getStand);
    collect<HeroGrowupVO>(paths, record, &HeroGrowupVO::getTxt);
    collect<LotteryVO>(paths, record, &LotteryVO::getTitle);
    collect<StickVO>(paths, record, &StickVO::getTitle);
    collect<CampaignVO>(paths, record, &CampaignVO::getRule);
    collect<EquipVO>(paths, record, &EquipVO::getEffect);
    collect<ActivityVO>(paths, record, &ActivityVO::getBlack);
    collect<AttrUseVO>(paths, record, &AttrUseVO::getIconbg);
    collect<SkillVO>(paths, record, &SkillVO::getPic, &SkillVO::getAnimation);
    collect<TechVO>(paths, record, &TechVO::getIcon1, &TechVO::getStar, &TechVO::getPic, &TechVO::getPic1);
    collect<WarSceneVO>(paths, record, &WarSceneVO::getType0, &WarSceneVO::getType1, &WarSceneVO::getType2);
    // Getters may give null or empty paths. Both equal QString(), so both go.
    paths.removeAll(QString());
    return paths;
}

/// Souls show their hero, pieces what they build, and a boss its first fighter.
Ref<VOBase> depicted(const DataBase& data, const Ref<VOBase>& record) {
    // A soul with the uuid 12 looks up "hero_12". When nothing is found, the record stands for
    // itself.
    Ref<VOBase> other;
    if (record.as<ItemSoulVO>())
        other = data.getDataById("hero_" + record->uuid);
    else if (record.as<ItemPieceVO>())
        other = data.getDataById("equip_" + record->uuid);
    else if (record.as<PieceSkillVO>())
        other = data.getDataById("skill_" + record->uuid);
    else if (const auto boss = record.as<WorldBossVO>(); boss && boss->fighters.size() > 0)
        other = boss->fighters[0]->hero;
    return other ? other : record;
}

int gradeOf(const Ref<VOBase>& record) {
    const Value fields = record;
    // A grade is its own quality; others have one directly or through their category, tried in
    // this order. A uuid that is no number gives 0, not -1.
    for (const Value& candidate : {fields, fields["quality"], fields["cat"]["quality"]})
        if (const auto quality = candidate.as<QualityVO>())
            return quality->uuid.toInt();
    return -1;
}

Subject subjectOf(const Ref<VOBase>& record, const Motifs& motifs) {
    Subject subject{tableOf(*record->recordType()), record->id,     record->uuid, record->name,
                    Value(record)["desc"].text(),   gradeOf(record)};
    if (const auto scene = record.as<WarSceneVO>())
        for (const auto& point : scene->items)
            subject.points.append({point->x, point->y});
    // Runs once table, id, uuid and name are set, as the rules compare them. The table is still
    // the one from tableOf here; ordersFor puts the folder in its place later.
    motifs.choose(subject);
    return subject;
}

/// Most files are named by the id; grades go by uuid, and the technologies share "tech.png".
QString endingOf(const QString& path, const VOBase& record, const Subject& subject) {
    const QString file = path.section('/', -1);
    // With the id "hero_3", "hero_3_pic.png" leaves "_pic.png". The depicted record's id is tried
    // too, then the bare uuid, so that "3_bg.jpg" leaves "_bg.jpg". A name that fits none is its
    // own ending, as "tech.png" is.
    for (const QString& stem : {record.id, subject.id, record.uuid})
        if (file.startsWith(stem))
            return file.mid(stem.size());
    return file;
}

} // namespace

std::map<QString, Order> ordersFor(const DataBase& data, const Motifs& motifs) {
    std::map<QString, Order> orders;
    for (const Field& table : StaticTables::staticType().fields) {
        const Value rows = table.get(data);
        for (const Value& row : rows.items()) {
            const auto record = row.as<VOBase>();
            const Subject subject = subjectOf(depicted(data, record), motifs);
            for (const QString& path : picturesOf(record)) {
                Order order{subject, endingOf(path, *record, subject)};
                // In ".../itemsoul/x.png" this is "itemsoul", so a soul's picture has the hero's
                // data but goes to the painters of itemsoul.
                order.subject.table = path.section('/', -2, -2);
                // Two records may name one path; the first one met keeps it. The key starts at
                // "ui/", and a path without that is kept whole.
                orders.try_emplace(path.mid(path.indexOf("ui/")), order);
            }
        }
    }
    return orders;
}

} // namespace art
