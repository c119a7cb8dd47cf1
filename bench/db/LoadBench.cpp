/*
 * Times reading one made-up database in two forms: what DataBase::save wrote, through
 * DataBase::load, and deflated JSON of the same records, through QJsonDocument. generate builds
 * the value tree, asJson turns it into JSON, and filesOf makes both files for a size on first
 * request. Each benchmark fetches its file before its timed loop, so making the data is not
 * counted.
 */
#include "base/Zlib.h"
#include "db/DataBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

/// Heroes in categories, each with a skill, two stages and a bond with other heroes: five records a hero.
Value generate(int count) {
    const Value entities = Value::object();
    const auto create = [&]<class T>(Records<T>& list, const QString& id) {
        const auto record = Ref<T>::make();
        record->id = id;
        record->uuid = id.section(u'_', 1);
        record->name = "名字" + record->uuid;
        // Figures start from the number of records made so far, so they vary between records.
        // Every third one is a quarter of a small number: n = 1, 2, 3, 4 give 1, 2, 0.75, 4.
        for (int n = entities.entries().size(); const Field& field : T::staticType().fields)
            if (field.kind() == Field::Kind::Number)
                field.set(*record, ++n % 3 ? n % 997 : n % 97 / 4.0);
        entities.set(id, record);
        list.push_back(record);
        return record;
    };
    Records<HeroCatVO> cats;
    Records<HeroVO> heroes;
    Records<SkillVO> skills;
    // The count is tested only before a hero, so the total can overshoot: for a count of 10 the
    // first round makes 6 records with its category and the second 5, 11 in all.
    for (int i = 0; entities.entries().size() < count; ++i) {
        if (i % 100 == 0)
            create(cats, "herocat_" + toText(i));
        const auto hero = create(heroes, "hero_" + toText(i));
        hero->desc = hero->name + "，勇冠三军，威震天下。";
        hero->cat = cats.back();
        hero->cat->heroes.push_back(hero);
        hero->skill = create(skills, "skill_" + toText(i));
        create(hero->upgrades, hero->id + ".0");
        create(hero->upgrades, hero->id + ".1");
        // Both friends are already in the list, as neither index exceeds i: hero 7 gets heroes 3
        // and 2, and hero 0 gets itself twice.
        create(hero->relations, hero->id + ".2")->friends = {heroes[i / 2], heroes[i / 3]};
    }
    const Value modules = Value::object(
        {{"herocat", Value::listOf(cats)}, {"hero", Value::listOf(heroes)}, {"skill", Value::listOf(skills)}});
    return Value::object({{"entities", entities}, {"modules", modules}});
}

/// JSON has no references, so a record stands whole only under its id in `entities`.
QJsonValue asJson(const Value& value, bool whole = false) {
    if (value.isList()) {
        QJsonArray items;
        for (const Value& item : value.items())
            items.append(asJson(item));
        return items;
    }
    if (!value.isObject())
        return value.isNumber() ? QJsonValue(value.toNumber()) : value.isText() ? value.text() : QJsonValue();
    const RecordType* type = value.sharedObject()->recordType();
    // Stopping at the id is also what ends the recursion, since a hero points to its category and
    // the category lists its heroes.
    if (type && !whole)
        return value["id"].text();
    QVariantMap members;
    // Only entries of an object are passed on as whole. Records in `entities` are such entries,
    // while those in the lists of `modules` go through the list branch and become ids.
    for (const auto& [key, entry] : value.entries())
        members.insert(key, asJson(entry, true));
    if (type)
        for (const Field& field : type->fields)
            members.insert(field.name, asJson(value[field.name]));
    return QJsonObject::fromVariantMap(members);
}

struct Files {
    QByteArray amf, json;
};

const Files& filesOf(int count) {
    // Callers keep a reference to the result, which stays good when another size is added, because
    // std::map does not move its elements.
    static std::map<int, Files> made;
    if (!made.contains(count)) {
        const Value root = generate(count);
        DataBase db;
        db.setDataBase(root);
        made[count] = {db.save(), deflated(QJsonDocument(asJson(root).toObject()).toJson(QJsonDocument::Compact))};
    }
    return made[count];
}

// Neither side counts freeing what it read: the game keeps its data until it ends.

void db_load(benchmark::State& state) {
    const QByteArray& file = filesOf(int(state.range())).amf;
    for (auto _ : state) {
        auto db = std::make_unique<DataBase>();
        if (!db->load(file) || db->hero.empty())
            state.SkipWithError("the file did not load");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(db_load)->Arg(12'500)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void db_json(benchmark::State& state) {
    const QByteArray& file = filesOf(int(state.range())).json;
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(inflated(file, 1 << 30));
        if (document.isNull())
            state.SkipWithError("the file did not parse");
        state.PauseTiming();
        document = {};
        state.ResumeTiming();
    }
}
BENCHMARK(db_json)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

} // namespace
