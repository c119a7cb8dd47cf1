/*
 * Checks the plain functions behind the player's figures, with no screen or clock: amounts
 * shortened in units of 万, and the time until stamina is refilled.
 */
#include "game/common/PlayerFigures.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

QString written(const ShortAmount& amount) {
    return amount.digits + (amount.wan ? "万" : "");
}

TEST(PlayerFiguresTest, TheTopBarAndTheCardShortenAmountsEachInItsOwnWay) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {9999, "9999", "9999"},  {10'000, "1万", "10000"},        {10'001, "1万", "1.0万"},
        {20'000, "2万", "2万"},  {12'999, "1.2万", "1.2万"},      {999'999, "99.9万", "99.9万"},
        {1e6, "100万", "100万"}, {1'239'000, "123万", "123.9万"}, {unsetNumber, "0", "0"}};
    for (const auto& [amount, bar, card] : cases) {
        EXPECT_EQ(written(shortCopper(amount)), bar);
        EXPECT_EQ(written(NumberToMillion(amount)), card);
    }
}

TEST(PlayerFiguresTest, RefillsComeAtFullHours) {
    const QTime now(14, 25, 10);
    // From 14:25:10 the next refill is 34:49 away. At 9 of 30, 21 are missing; at 2 an hour that
    // takes 11 refills, so ten more hours follow the first.
    for (const auto& [stamina, full] : {std::pair(0, "14:34:49"), {9, "10:34:49"}, {27, "01:34:49"}, {28, "00:34:49"}})
        EXPECT_EQ(refillOf(stamina, 30, 2, now).full, full);
    EXPECT_EQ(refillOf(0, 10, 1, now).full, "09:34:49");
    EXPECT_EQ(refillOf(9, 10, 1, now).next, "00:34:49");
    EXPECT_EQ(refillOf(40, 30, 2, now).next + refillOf(40, 30, 2, now).full, "00:00:00已满");
}

} // namespace
