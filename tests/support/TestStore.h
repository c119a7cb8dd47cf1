#pragma once

#include "App.h"
#include "base/Clock.h"
#include "db/DataBase.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

using Members = std::initializer_list<std::pair<QString, Value>>;

/// A record, or a map, with the given fields or entries.
template <class T>
Ref<T> make(Members members = {}) {
    const auto record = Ref<T>::make();
    for (const auto& [name, value] : members)
        record->set(name, value);
    return record;
}

/// A map of records under their ids.
inline Ref<ObjectVO> mapOf(std::initializer_list<Ref<CacheBase>> records) {
    const auto map = Ref<ObjectVO>::make();
    for (const auto& record : records)
        map->set(record->id, record);
    return map;
}

/// The application's store and clock, filled by hand: an empty player on a server whose time is the device's.
class TestStore : public testing::Test {
protected:
    TestStore() {
        App::db = &db;
        App::clock = &clock;
        db.passport = player;
        db.server = make<ServerVO>({{"id", "server"}, {"servertime", 0}, {"clienttime", 0}});
    }
    ~TestStore() override {
        App::db = nullptr;
        App::clock = nullptr;
    }

    /// A static record in the store; its uuid is what follows the first "_" of the id.
    template <class T>
    Ref<T> add(const QString& id, Members members = {}) {
        const auto record = make<T>(members);
        record->id = id;
        record->uuid = id.section(u'_', 1);
        db.add(record);
        return record;
    }

    DataBase db;
    ManualClock clock;
    const Ref<PassportVO> player = make<PassportVO>({{"id", "player"}});
};
