/*
 * Checks the AMF 0 and AMF 3 reader and writer against literal bytes and by round trips. Two small
 * record types stand for typed objects, and aliases maps their names in the bytes to those types.
 * Values are compared through shown, which turns a tree into text; where a value contains itself,
 * the tests compare fields and identities instead. The later tests cover reference limits, very
 * long chains and input that has to be rejected.
 */
#include "amf/Amf.h"
#include "base/RecordDefinition.h"
#include "support/Printing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Can point to itself directly or through a list, which gives the tests cycles and chains of any
// length.
struct Link : Object {
    RECORD(Object);
    FIELD(double, n);
    FIELD(Ref<Link>, next);
    FIELD(Records<Link>, peers);
};
struct Bag : Object {
    RECORD(Object);
    FIELD(QString, id);
    // Lets this record carry named entries beside its declared field, so both ways of storing a
    // member occur in one object.
    ValueMap* entries() override { return &members; }
    ValueMap members;
};
DEFINE_RECORD(Link, "L")
DEFINE_RECORD(Bag, "B")

const AliasTable& aliases() {
    // Static, because a reference to the table is returned and it has to outlive each reader made
    // from it.
    static const AliasTable table{{"L", &Link::staticType()}, {"B", &Bag::staticType()}};
    return table;
}

QByteArray hex(const char* digits) {
    // fromHex skips characters that are not hex digits, so the spaces in the literals just group
    // the bytes.
    return QByteArray::fromHex(digits);
}

QByteArray encoded(const Value& value) {
    amf::Writer writer;
    writer.writeAmf3(value);
    return writer.bytes();
}

Value decoded(const QByteArray& bytes) {
    return amf::Reader(bytes, aliases()).readAmf3();
}

// Writes items before entries and puts text in quotes, so that 1 and '1' differ. It follows every
// child without a check for cycles and must not be given a value that contains itself.
QString shown(const Value& value) {
    QStringList parts;
    for (const Value& item : value.items())
        parts << shown(item);
    for (const auto& [key, entry] : value.entries())
        parts << key + ":" + shown(entry);
    if (value.kind() >= Value::Kind::List)
        return QString(value.isList() ? "[%1]" : "{%1}").arg(parts.join(','));
    return value.isText() ? "'" + value.text() + "'" : value.toString();
}

TEST(Amf, WritesAndReadsTheSameLiteralBytes) {
    // Used twice in the last case. The list takes reference 0 and this object 1, so its second use
    // is written as 0a 02, the index shifted left by one with the low bit clear.
    const Value shared = Value::object({{"a", "a"}});
    // The integers sit at the limits of the encoded lengths. AMF 3 integers have 29 bits with a
    // sign, so -(1 << 28) still fits while 1 << 28 becomes a double. Negative zero is a double
    // too, as an integer would lose its sign.
    const std::pair<Value, const char*> cases[] = {
        {Value(), "00"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 8100"},
        {0x4000, "04 818000"},
        {0x200000, "04 80c08000"},
        {-1, "04 ffffffff"},
        {-(1 << 28), "04 c0808000"},
        {1 << 28, "05 41b0000000000000"},
        {-0.0, "05 8000000000000000"},
        {"", "06 01"},
        {"汉", "06 07 e6b189"},
        {Value::list({shared, shared, Value::object()}), "09 07 01  0a 0b 01 0361 0600 01  0a 02  0a 01 01"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encoded(value).toHex().toStdString(), hex(bytes).toHex().toStdString());
        EXPECT_EQ(shown(decoded(hex(bytes))), shown(value)) << bytes;
    }
}

TEST(Amf, ReadsFormsThatItNeverWrites) {
    // A leading 11 switches from AMF 0 to AMF 3, so one call to readAmf0 serves both kinds; the
    // last four cases stay in AMF 0.
    const std::pair<const char*, const char*> cases[] = {
        {"11 09 05 01 08 01 408f400000000000 08 02", "[1000,1000]"},
        {"11 09 03 0361 0401 01 0402", "{a:1,0:2}"},
        {"11 0c 05 01ff", "[1,255]"},
        {"11 0d 03 00 ffffffff", "[-1]"},
        {"11 0e 03 01 ffffffff", "[4294967295]"},
        {"11 10 03 00 032a 0603 78", "['x']"},
        {"11 11 03 00 0407 03", "{7:true}"},
        {"11 0b 09 3c612f3e", "'<a/>'"},
        {"11 0a 13 0358 036b 0405", "{k:5}"},
        {"11 09 05 01 0a 07 17 782e41727261794c697374 09 03 01 0401 0a 02", "[[1],[1]]"},
        {"0a 00000003 03 0001 61 0101 000009 07 0001 06", "[{a:true},{a:true},undefined]"},
        {"08 00000000 0001 61 0c 00000001 62 000009", "{a:'b'}"},
        {"0b 408f400000000000 0000", "1000"},
        {"02 0000", "''"},
    };
    for (const auto& [digits, expected] : cases) {
        const QByteArray bytes = hex(digits);
        amf::Reader reader(bytes, aliases());
        EXPECT_EQ(shown(reader.readAmf0()), expected);
        // The right value is not enough: a reader that stopped early or late would spoil whatever
        // follows in the stream.
        EXPECT_TRUE(reader.atEnd()) << digits;
    }
}

TEST(Amf, Amf0CarriesRecordsListsAndCyclesWithoutSwitching) {
    const auto bag = Ref<Bag>::make();
    bag->id = "1";
    const auto link = Ref<Link>::make();
    link->n = 2;
    link->next = link;
    bag->set("k", link);
    const Value shared = Value::object({{"a", "a"}});
    const Value value = Value::list({shared, shared, bag});
    amf::Writer writer;
    writer.writeAmf0(value);
    // The list has reference 0 and the shared object 1, hence 07 0001 for its second appearance.
    EXPECT_TRUE(writer.bytes().startsWith(hex("0a 00000003  03 0001 61 02 0001 61 000009  07 0001"
                                              "10 0001 42  0002 6964 02 0001 31  0001 6b 10 0001 4c  0001 6e 00 4000")))
        << writer.bytes().toHex().toStdString();
    EXPECT_FALSE(writer.bytes().contains('\x11'));

    amf::Reader reader(writer.bytes(), aliases());
    const Value copy = reader.readAmf0();
    EXPECT_TRUE(reader.atEnd());
    // Compares identity, not content: what was one object before must be one object after reading.
    EXPECT_EQ(copy.items()[0].sharedObject(), copy.items()[1].sharedObject());
    const auto bagCopy = copy.items()[2].as<Bag>();
    ASSERT_TRUE(bagCopy);
    EXPECT_EQ(bagCopy->id, "1");
    const auto linkCopy = bagCopy->get("k").as<Link>();
    ASSERT_TRUE(linkCopy);
    EXPECT_EQ(linkCopy->n, 2);
    EXPECT_EQ(Ref(linkCopy->next), linkCopy);
    // Each link holds a counted reference to itself, so both cycles are opened by hand to let the
    // records be freed.
    link->next = nullptr;
    linkCopy->next = nullptr;
}

TEST(Amf, EachEncodingInOneWriterRefersToItsOwnObjects) {
    // As a command's header is AMF 0 and its arguments switch to AMF 3.
    const Value first = Value::object({{"n", "1"}}), second = Value::object({{"n", "2"}});
    const Value header = Value::object({{"fmsVer", "v"}}), repeated = Value::list({first, second, first});
    // The two encodings number their objects separately. Either order is tried, since an object
    // counted in the wrong table would shift the references of whichever part comes later.
    for (const bool amf3First : {false, true}) {
        SCOPED_TRACE(amf3First ? "AMF 3, then AMF 0" : "AMF 0, then AMF 3");
        amf::Writer writer;
        amf3First ? writer.writeSwitched(repeated) : writer.writeAmf0(header);
        writer.writeAmf0(Value::list({header, header}));
        amf3First ? writer.writeAmf0(header) : writer.writeSwitched(repeated);
        writer.writeAmf0(Value::list({second, second}));
        amf::Reader reader(writer.bytes(), aliases());
        QStringList read;
        while (!reader.atEnd())
            read << shown(reader.readAmf0());
        const QString list = "[{n:'1'},{n:'2'},{n:'1'}]", pair = "[{fmsVer:'v'},{fmsVer:'v'}]";
        EXPECT_EQ(read.join(' '), amf3First ? list + " " + pair + " {fmsVer:'v'} [{n:'2'},{n:'2'}]"
                                            : "{fmsVer:'v'} " + pair + " " + list + " [{n:'2'},{n:'2'}]");
    }
}

TEST(Amf, Amf0WritesAgainWhatLiesBeyondItsReferencesAndCutsSuchACycle) {
    Values many;
    // AMF 0 references have 16 bits. The list is 0 and these 65536 objects are 1 to 65536, so the
    // object after them has no number that fits. It is written out in full both times, with null
    // where it would contain itself, while many[0] can still be referred to as 1.
    for (int i = 0; i <= 0xffff; ++i)
        many.push_back(Value::object());
    const Value far = Value::object();
    far.set("self", far);
    many.push_back(far);
    many.push_back(far);
    many.push_back(many[0]);
    amf::Writer writer;
    writer.writeAmf0(Value::list(many));
    far.set("self", nullptr);
    const QByteArray farOnce = hex("03 0004 73656c66 05 000009");
    EXPECT_TRUE(writer.bytes().endsWith(farOnce + farOnce + hex("07 0001")));
    EXPECT_EQ(amf::Reader(writer.bytes(), aliases()).readAmf0().items().size(), many.size());
}

TEST(Amf, RecordsKeepTheirTypeAndEntries) {
    const auto bag = Ref<Bag>::make();
    bag->id = "1";
    bag->set("k", Ref<Link>::make());
    // 1b announces a type with one declared field that also takes named entries, and 33 one with
    // three fields and no entries.
    EXPECT_TRUE(encoded(bag).startsWith(hex("0a 1b 0342 056964 060331 036b 0a 33 034c")));

    const Value copy = decoded(encoded(bag));
    EXPECT_EQ(copy.as<Bag>()->id, "1");
    EXPECT_EQ(copy.entries().size(), 1);
    // Fields that were not set come back as not set: the number is NaN and the list is absent, not
    // empty.
    EXPECT_TRUE(std::isnan(copy["k"].as<Link>()->n));
    EXPECT_FALSE(copy["k"].as<Link>()->peers.isSet());
}

TEST(Amf, AListFieldThatRefersToAnUnfinishedArrayGetsAllOfIt) {
    // The first record's peers refers to list 0, which is still being read and has no items yet.
    // Once reading ends, the field must hold both records, the first of them being its owner. The
    // member x is not declared in the type and is passed over.
    const QByteArray bytes = hex("09 05 01  0a 23 034c 0b7065657273 0378 0900 0401  0a 01 01 01");
    amf::Reader reader(bytes, aliases());
    const Value all = reader.readAmf3();
    const auto first = all.items()[0].as<Link>();
    ASSERT_EQ(first->peers.size(), 2);
    EXPECT_EQ(first->peers[0], first);
    reader.discard();
}

TEST(Amf, ALongChainIsReadWrittenAndFreedWithoutRecursion) {
    constexpr int length = 100'000;
    // The first record describes its type and the others refer back to that, hence length - 1
    // repeats; the final 01 is the null that ends the chain. One stack frame for each of the
    // 100000 links could exhaust the stack.
    const QByteArray bytes = hex("0a 13 034c 096e657874") + hex("0a 01").repeated(length - 1) + hex("01");
    const Value chain = decoded(bytes);
    amf::Writer amf0;
    amf0.writeAmf0(chain);
    for (const Value& copy : {decoded(encoded(chain)), amf::Reader(amf0.bytes(), aliases()).readAmf0()}) {
        int count = 0;
        for (auto link = copy.as<Link>(); link; link = Ref(link->next))
            ++count;
        EXPECT_EQ(count, length);
    }
}

TEST(Amf, BadBytesThrow) {
    // 81c001 is the number 24577, which is 12288 or 0x3000 items with the low bit marking a list
    // written in place.
    const QByteArray bigArray = hex("09 81c001 01") + hex("01").repeated(0x3000);
    // The cases include missing bytes, unknown markers, references to nothing, counts beyond the
    // input and extreme nesting. In the last one, 1001 records refer to the same list of 12288
    // items, so about 16 KB would grow into more than 12 million list entries.
    const QByteArray cases[] = {
        {},
        hex("12"),
        hex("11 12"),
        hex("11 06 00"),
        hex("11 0a 00"),
        hex("11 0a 05"),
        hex("11 06 ffffffff"),
        hex("11 09 ffffffff 01"),
        hex("11 0f ffffffff 00"),
        hex("11 0a fffffff3 01"),
        hex("11 0a 07 0358"),
        hex("11 09 05 01 09 00"),
        hex("07 0000"),
        hex("03 0000 05"),
        hex("0a ffffffff"),
        hex("0a 00000001").repeated(250'001) + hex("05"),
        hex("11") + hex("09 03 01").repeated(300'000) + hex("01"),
        hex("11 09 8f55 01") + bigArray + hex("0a 13 034c 0b7065657273 0902") + hex("0a 01 0902").repeated(1000),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(amf::Reader(bytes, aliases()).readAmf0(), DecodeError) << bytes.left(20).toHex().toStdString();
}

} // namespace
