/*
 * Pins down how a delta is merged into the cached records and which change events follow. The
 * first tests call updateCache on a single record; the later ones go through applyDelta on the
 * whole store and look at the order and data of the events. Across them, zero, null, an empty list
 * and a changed id each have their own meaning, and the expected values are the rules.
 */
#include "amf/Amf.h"
#include "cache/Delta.h"
#include "cache/event/CacheEvents.h"
#include "support/TestStore.h"

namespace {

class Cache : public TestStore {
protected:
    // Encodes to AMF3 and decodes again, so the merge sees a value rebuilt through the class
    // aliases and not the test's own object.
    static Value overTheWire(const Value& value) {
        amf::Writer writer;
        writer.writeAmf3(value);
        return amf::Reader(writer.bytes(), DataBase::aliases()).readAmf3();
    }
    static Ref<ZitemVO> stack(const char* id, double amount) { return make<ZitemVO>({{"id", id}, {"amount", amount}}); }

    // Returns the event names for comparing and keeps the events themselves, so that a test can
    // look at their data afterwards. 777 stands in as the client's time.
    QStringList apply(Members delta) {
        events = applyDelta(db, Value::object(delta), 777);
        QStringList names;
        for (const ChangeEvent& event : events)
            names << event.name;
        return names;
    }

    std::vector<ChangeEvent> events;
};

TEST_F(Cache, FieldsMergeAlikeFromPlainAndTypedDeltas) {
    const Value none = Value::list();
    // Each row gives the value held, the value sent and the text expected. Null and the unset
    // number leave a field alone, while an empty list sets a number to 0 and turns a list into
    // null. A held record is dropped by 0 or by a record whose id is "0", but survives a 7.
    const struct {
        const char* field;
        Value before, sent;
        const char* after;
    } cases[] = {
        {"level", 12, 13, "13"},
        {"level", 12, 0, "0"},
        {"level", 12, none, "0"},
        {"level", 12, nullptr, "12"},
        {"level", 12, unsetNumber, "12"},
        {"level", 12, "13", "0"},
        {"level", 12, "high", "12"},
        {"name", "a", "b", "b"},
        {"name", "a", " 0.0 ", "null"},
        {"name", "a", false, "null"},
        {"name", "a", 5, ""},
        {"techstars", Value::list({"a"}), Value::list({"b", "c"}), "b,c"},
        {"techstars", Value::list({"a"}), none, "null"},
        {"techstars", Value::list({"a"}), Value::list({"0"}), "null"},
        {"techstars", Value::list({"a"}), 0, "null"},
        {"techstars", Value::list({"a"}), "b", ""},
        {"equip", make<ObjectVO>(), 0, "null"},
        {"equip", make<ObjectVO>({{"id", "a"}}), 7, "[vo.mass]: {id: a, uuid: null, }"},
        {"bloodyarchive1", make<CampaignBloodVO>(), make<CampaignBloodVO>({{"id", "0"}}), "null"},
        {"invitefriends", 3, "many", "3"},
        {"invitefriends", "few", "many", "many"},
    };
    for (const auto& [field, before, sent, after] : cases) {
        // The same change is sent once as a plain object and once as a typed record, and both must
        // end alike.
        for (const Value& delta : {Value::object({{field, sent}}), Value(make<PassportVO>({{field, sent}}))}) {
            // A new record for each delta, as the merge alters it; exp is not sent and must stay
            // 5.
            const auto held = make<PassportVO>({{field, before}, {"exp", 5}});
            held->updateCache(overTheWire(delta));
            EXPECT_EQ(held->get(field).toString(), after) << field << " <- " << sent.toString().toStdString();
            EXPECT_EQ(held->exp, 5);
        }
    }
}

TEST_F(Cache, AMapMergesKeyByKeyUntilItsIdChanges) {
    const auto kept = stack("b", 2);
    // Not part of the delta, so it shows whether the entry was merged in place or replaced.
    kept->item = "equip_1";
    player->equip = mapOf({stack("a", 1), kept, stack("c", 3)});
    player->updateCache(
        Value::object({{"equip", make<ObjectVO>({{"a", 0}, {"b", stack("b", 9)}, {"c", 5}, {"d", 4}})}}));
    // The 0 removed a, the record merged into b, and the 5 left c as it was. The 4 for d is stored
    // under its key, yet it is no stack, so getEquip finds none and the list counts two.
    EXPECT_EQ(Value::listOf(entriesOf(player->equip).keys()).toString(), "b,c,d");
    EXPECT_EQ(player->getEquip("b"), kept);
    EXPECT_EQ(kept->amount, 9);
    EXPECT_EQ(kept->item, "equip_1");
    EXPECT_EQ(player->getEquip("c")->amount, 3);
    EXPECT_FALSE(player->getEquip("d"));
    EXPECT_EQ(player->equipList().size(), 2);

    // A map that names another id is no longer merged by key but takes the old one's place, the
    // very object sent.
    const auto other = make<ObjectVO>({{"id", "other"}});
    player->updateCache(Value::object({{"equip", other}}));
    EXPECT_EQ(player->equip, other);
}

TEST_F(Cache, AnEmptyFieldTakesARecordAsItCameAndTypesAPlainObject) {
    // On a held record this id means removal, as in the table above; on an empty field the record
    // is simply stored.
    const auto removed = make<CampaignBloodVO>({{"id", "0"}});
    player->updateCache(make<PassportVO>({{"bloodyarchive1", removed},
                                          {"bloodyarchive2", Value::object({{"m1", 40}})},
                                          {"stat", Value::object({{"id", "x"}, {"day", 1}, {"gone", 0}})}}));
    EXPECT_EQ(player->bloodyarchive1, removed);
    EXPECT_EQ(player->bloodyarchive2->m1, 40);
    // Neither the id nor the entry with the value 0 is listed.
    EXPECT_EQ(Value::listOf(player->statList()).toString(), "day");
}

TEST_F(Cache, CyclicAndSelfDeltasEnd) {
    const auto delta = make<PassportVO>({{"id", "player"}, {"level", 3}});
    // The delta now contains itself, so a merge that followed it blindly would not return.
    delta->friends = mapOf({delta});
    player->updateCache(delta);
    // The second merge meets the records that the first one left in the player.
    player->updateCache(delta);
    EXPECT_EQ(player->getFriends("player")->level, 3);

    player->invitefriends = player;
    // A record inside another is printed by its id, which is what ends the text here.
    EXPECT_TRUE(player->toString().contains("invitefriends: player, "));
    player->stat = make<ObjectVO>({{"a", 0}, {"b", 1}});
    // Source and target are the same object, so entries may go while they are being read.
    player->updateCache(player);
    EXPECT_EQ(player->statList().size(), 1);
    // Both records are part of cycles by now, so they are cleared before the test lets go of them.
    player->clear();
    delta->clear();
}

TEST_F(Cache, AMergedRootRaisesItsFieldsInOrderWithWhatTheDeltaCarried) {
    player->equip = mapOf({stack("a", 1)});
    const auto partial = mapOf({stack("b", 1)});
    const auto delta =
        make<PassportVO>({{"id", "player"}, {"level", 0}, {"equip", partial}, {"exp", "bad"}, {"soul", 0}});
    // The passport's events come before the server's although the server was sent first, and equip
    // comes before level although it was written after it. The unchanged id, the unreadable exp,
    // the empty hero list and the null agent raise nothing.
    EXPECT_EQ(apply({{"server", Value::object({{"id", "server"}, {"servertime", 9}})},
                     {"passport", delta},
                     {"hero", Value::list()},
                     {"agent", nullptr}}),
              QStringList({PassportEvent::EQUIP_UPDATE, PassportEvent::LEVEL_UPDATE, PassportEvent::SOUL_UPDATE,
                           "passport_allupdate", "server_servertime_update", "server_allupdate"}));
    // A field's event carries the part that was sent, not the merged map; the closing event
    // carries the whole record.
    EXPECT_EQ(events[0].data, Value(partial));
    EXPECT_EQ(events[2].data, Value(0));
    EXPECT_EQ(events[3].data, Value(player));
    EXPECT_EQ(db.server->clienttime, 777);
}

TEST_F(Cache, ARootOfAnotherIdIsReplacedOrRemoved) {
    // A change of id is reported by these two events alone, even though the level is new as well.
    const QStringList replaced{"passport_id_update", "passport_allupdate"};
    EXPECT_EQ(apply({{"passport", Value::object({{"id", "other"}, {"level", 4}})}}), replaced);
    EXPECT_EQ(db.passport->level, 4);
    // The id "0" removes the root and raises the same two names, but the closing event then
    // carries nothing.
    EXPECT_EQ(apply({{"passport", make<PassportVO>({{"id", "0"}})}}), replaced);
    EXPECT_FALSE(db.passport);
    EXPECT_TRUE(events[0].data.isObject());
    EXPECT_TRUE(events[1].data.isNothing());

    // A server time of 0 does not stamp the client's time, unlike the 9 in the test before.
    apply({{"server", Value::object({{"id", "server"}, {"servertime", 0}})}});
    EXPECT_EQ(db.server->clienttime, 0);
}

} // namespace
