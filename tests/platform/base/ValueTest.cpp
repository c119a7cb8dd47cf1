#include "base/Lifetime.h"
#include "base/RecordDefinition.h"
#include "support/Printing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Named : Object {
    RECORD(Object);
    FIELD(QString, name);
};
struct Unit : Named {
    RECORD(Named);
    FIELD(double, troop);
    FIELD(QString, template_);
    FIELD(Ref<Unit>, leader);
    FIELD(Records<Named>, followers);
};
struct Bare : Unit {
    RECORD(Unit);
};
DEFINE_RECORD(Named, "")
DEFINE_RECORD(Unit, "vo.unit")
DEFINE_RECORD(Bare, "vo.bare")

TEST(Record, OneDeclarationGivesSortedFieldsAndAccessByName) {
    QStringList names;
    for (const Field& field : Bare::staticType().fields)
        names << field.name;
    EXPECT_EQ(names.join(' '), "followers leader name template troop");

    const auto unit = Ref<Unit>::make();
    EXPECT_TRUE(std::isnan(unit->troop));
    EXPECT_TRUE(unit->get("followers").isNothing());
    unit->set("template", "hero_7");
    unit->set("followers", Value::list());
    unit->set("leader", Ref<Named>::make());
    unit->set("undeclared", 1);
    EXPECT_EQ(unit->template_, "hero_7");
    EXPECT_TRUE(unit->get("followers").isList());
    EXPECT_FALSE(unit->leader) << "a record of the wrong type reads as absent";
    EXPECT_THROW(unit->leader->name.size(), std::logic_error);
    EXPECT_THROW(unit->followers[0], std::out_of_range);
}

TEST(Number, ReadsAndWritesTexts) {
    for (const auto& [text, number] : std::initializer_list<std::pair<const char*, double>>{
             {" 007 ", 7}, {"", 0}, {"1e3", 1000}, {"0x1F", 31}, {"-.5", -0.5}, {"5.", 5}, {"-Infinity", -INFINITY}})
        EXPECT_EQ(toNumber(text), number) << text;
    for (const char* text : {"12ab", "１２", "nan", "inf", "1,2", "-0x1", "."})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    for (const auto& [number, text] : std::initializer_list<std::pair<double, const char*>>{
             {1500000000000, "1500000000000"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "0"}, {1e-7, "1e-7"}})
        EXPECT_EQ(toText(number), text);
    EXPECT_EQ(toInt(unsetNumber), 0);
    EXPECT_EQ(toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(wholePercent(0.29), 29);
    EXPECT_EQ(wholePercent(0.155), 15);
    EXPECT_EQ(percentText(0.07), "7");
}

TEST(Value, LooseEqualityOrderAndCycles) {
    EXPECT_TRUE(looselyEqual(5, "5"));
    EXPECT_TRUE(looselyEqual(false, ""));
    EXPECT_TRUE(looselyEqual(Value(), nullptr));
    EXPECT_FALSE(looselyEqual(nullptr, 0));
    EXPECT_FALSE(looselyEqual("5", "5.0"));

    const Value map = Value::object({{"b", 1}, {"a", 2}, {"c", 3}, {"b", 4}});
    map.as<Object>()->entries()->remove("a");
    EXPECT_EQ(Value::listOf(map.entries().keys()).toString(), "b,c");
    EXPECT_EQ(map["b"], 4);

    const Value list = Value::list({1});
    list.sharedList()->push_back(list);
    EXPECT_EQ(list.toString(), "1,");
    list.sharedList()->removeAt(1);

    EXPECT_FALSE(Value::fromJson("1, 2"));
    EXPECT_EQ(Value::fromJson("7"), Value(7));
}

TEST(Signal, ListenersEndWithTheirOwnerAndAreNeverDoubled) {
    Signal<int> signal;
    Lifetime first, second;
    int heard = 0;
    for (int showing = 0; showing < 2; ++showing)
        signal.connect(first, [&](int amount) {
            heard += amount;
            second.end();
        });
    signal.connect(second, [&] { heard += 100; });
    signal(1);
    EXPECT_EQ(heard, 1);
    first.end();
    signal(1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(signal.empty());
}

} // namespace
