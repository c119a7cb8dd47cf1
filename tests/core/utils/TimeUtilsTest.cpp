/*
 * Checks server time, time texts and day limits against a clock set by hand. Most cases sit right
 * on a boundary, where one unit gives way to the next or a day ends.
 */
#include "core/utils/TimeUtils.h"
#include "support/TestStore.h"

namespace {

using namespace TimeUtils;
using Times = TestStore;

// Reads the text as UTC+8 and gives milliseconds. The expected dates hold only when the code under
// test works in that zone too.
double at(const char* local) {
    return double(QDateTime::fromString(QString(local) + "+08:00", Qt::ISODate).toMSecsSinceEpoch());
}

TEST_F(Times, ServerNowRunsOnFromTheLastSync) {
    db.server->servertime = 1e9;
    db.server->clienttime = 5000;
    clock.setNow(8000);
    // The server's 1e9 seconds become milliseconds, plus the 3000 that passed on the device since
    // the sync at 5000. Without a server the device's clock is used as it is.
    EXPECT_EQ(getClientTime(), 1'000'000'003'000);
    db.server = nullptr;
    EXPECT_EQ(getClientTime(), 8000);
}

TEST_F(Times, Texts) {
    const double now = getClientTime();
    // A larger unit appears only once its length is exceeded, so exactly one minute reads 60
    // seconds and one day 24 hours. Zero units in between are dropped, but seconds stay.
    const std::pair<QString, const char*> cases[] = {
        {toTimeFromLong(at("2015-03-07T00:05:09")), "2015-03-07 00:05:09"},
        {toTimeFromLong(at("2015-03-07T00:05:09"), true), "03/07/15"},
        {getCountdownTimeToString(MINUTE), "60秒"},
        {getCountdownTimeToString(HOUR), "60分0秒"},
        {getCountdownTimeToString(DAY), "24小时0秒"},
        {getCountdownTimeToString(DAY + 1000), "1天1秒"},
        {getCountdownTimeToString(90'061'000), "1天1小时1分1秒"},
        {getCountdownTime(now), "0秒"},
        {getCountdownTime(now - 1), ""},
        {toTimeString(3725.9), "01:02:05"},
        {toTimeString(360'000), "100:00:00"},
        {toTimeString(-5), "00:00:00"},
        {ReportTime(now / 1000 - 90), "1分钟前"},
        {ReportTime(now / 1000 - 25 * 3600), "1天前"},
        {ReportTime(now / 1000 + 2), "0秒前"},
        {ShopCountDownTimeToString(1, 1439 * MINUTE), "剩余时间:1分钟"},
        {ShopCountDownTimeToString(1, DAY), ""},
        {ShopCountDownTimeToString(3, 0), "剩余时间:3天"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(Times, DaysAreThoseOfTheDevicesZone) {
    EXPECT_TRUE(isPassData(at("2026-03-07T00:00:00"), at("2026-03-07T23:59:59")));
    EXPECT_FALSE(isPassData(at("2026-03-08T00:00:00"), at("2026-03-07T23:59:59")));
    EXPECT_FALSE(isToday(unsetNumber));

    clock.setNow(at("2026-02-01T00:10:00"));
    // With a limit of 1, a change of date is enough, here after only 70 minutes and across a
    // month's end.
    EXPECT_TRUE(ShopCdBuyTimes(at("2026-01-31T23:00:00"), 1));
    clock.setNow(at("2026-03-13T23:00:00"));
    // With a limit of 3, a purchase on the 10th still blocks late on the 13th and is free at
    // midnight, whatever the hour of purchase.
    EXPECT_FALSE(ShopCdBuyTimes(at("2026-03-10T01:00:00"), 3));
    clock.advance(HOUR);
    EXPECT_TRUE(ShopCdBuyTimes(at("2026-03-10T01:00:00"), 3));
}

} // namespace
