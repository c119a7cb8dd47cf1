/*
 * Checks the small text helpers on a hand-filled store: cutting and searching, parsing parameters,
 * the text forms of values, and the lookups of error messages and of the guide's hero. Each test
 * gets a fresh store from the fixture, so the records that one adds are not seen by the next.
 */
#include "core/utils/Search.h"
#include "core/utils/Text.h"
#include "support/TestStore.h"
#include "utils/ComponentUtils.h"
#include "utils/ParamUtil.h"

namespace {

using TextUtils = TestStore;

TEST_F(TextUtils, TrimmingCuttingAndSearching) {
    // A text of exactly the limit stays whole. A cut one counts its dots: at 8, four letters and
    // three dots make 7. Chinese characters count for more than one, as five do not fit into 7,
    // and an emoji is kept or dropped whole.
    const std::pair<QString, const char*> cases[] = {
        {Utils::trim("  \ta  ", true, false), "\ta  "},
        {Utils::getMaxLengthText("abcdefghij", 10), "abcdefghij"},
        {Utils::getMaxLengthText("abcdefghij", 8), "abcd..."},
        {Utils::getMaxLengthText("一二三四五", 7), "一..."},
        {Utils::getMaxLengthText("😀😀😀", 10), "😀..."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);

    const Values servers{nullptr, Value::object({{"sid", 4}, {"name", nullptr}}), Value::object({{"sid", 5}})};
    // The number 5 is found by the text "5", and the null entry ahead of it does no harm.
    EXPECT_EQ(Utils::findItemInArray(servers, "sid", "5"), servers[2]);
    // Without a value to look for, a name that is null and one that is absent both match; the null
    // entry does not count.
    EXPECT_EQ(Utils::findItemsInArray(servers, "name").size(), 2);
}

TEST_F(TextUtils, Parameters) {
    const Value last = Value::list({Value::object({{"name", "x"}})});
    // Fractions are cut towards zero, digits followed by letters give 0, and 4294967297, which is
    // 2^32 + 1, wraps round to 1. "$R" walks into the last answer, and an index past its end gives
    // null.
    const std::pair<const char*, Value> cases[] = {
        {"false", false},   {" -12.9", -12},        {"12ab", 0}, {"4294967297", 1}, {"a-b.c", "a-b.c"},
        {"$R.0.name", "x"}, {"$R.1.name", nullptr},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParamUtil::parseValue(text, last), expected) << text;
}

TEST_F(TextUtils, TheLogFormLeavesOutEmptyEntriesAndEndsOnCycles) {
    // The zero and the empty text are left out, but "x" keeps its index 1.
    const Value delta = Value::object({{"a", 1}, {"b", 0}, {"c", Value::list({"", "x"})}, {"d", make<ErrorCodeVO>()}});
    delta.set("self", delta);
    EXPECT_EQ(ParamUtil::toString(delta),
              "{a=1,c={1=x},d=[vo.errorcode]: {id: null, name: null, uuid: null, },self={...}}");
    // Taken out of itself again, so that it does not keep itself alive after the test.
    delta.set("self", 0);
}

TEST_F(TextUtils, ATextThatIsSharedManyTimesDoesNotBlowTheTextFormsUp) {
    // Written out in full, the list alone would take 100 million characters, and the player three
    // times that.
    const Value often = Value::list(std::vector(10'000, Value(QString(10'000, u'x'))));
    const Value player = make<PassportVO>({{"buyitems", often}, {"stagefighter", often}, {"invitefriends", often}});
    EXPECT_LT(ParamUtil::toString(often).size(), 100'000);
    EXPECT_LT(often.toString().size(), 2'000'000);
    EXPECT_LT(player.toString().size(), 3'000'000);
}

TEST_F(TextUtils, ErrorMessagesAndTheGuide) {
    add<ActionVO>("action_hero_buy")->errors = {make<ActionErrorVO>({{"errorName", "魂魄不足"}})};
    // The 0 picks the action's first error, and the 7 behind it changes nothing. An index past the
    // end, none, one that is no number, or an unknown action gives the id back unchanged.
    EXPECT_EQ(ComponentUtils::getErrorMessage("hero_buy.0.7"), "魂魄不足");
    for (const char* id : {"hero_buy.1", "hero_buy", "hero_buy.x", "hero_sell.0"})
        EXPECT_EQ(ComponentUtils::getErrorMessage(id), id);

    const auto first = add<HeroVO>("hero_1");
    const auto war = add<WarVO>("war_2", {{"tipHero", add<HeroVO>("hero_2")}});
    // Only the part before the dot names the war, whose own hero wins over the first one in the
    // store.
    player->currentwar = "war_2.3";
    EXPECT_EQ(ComponentUtils::getGuideHero(), war->tipHero);
    db.passport = nullptr;
    EXPECT_EQ(ComponentUtils::getGuideHero(), first);
}

} // namespace
