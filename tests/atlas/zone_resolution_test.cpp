// The rules of the zone at a birth moment over hand-made offset spans: one
// occurrence, a repeated hour, a skipped hour, local mean time, negative
// daylight saving and rounding to whole minutes.

#include <gtest/gtest.h>

#include "atlas/zone_resolution.h"

namespace vantaro {
namespace {

// A zone 5 hours west that moves to daylight saving at 07:00 UTC and back at
// 06:00 UTC a day later (the US rule: 02:00 local both times).
const int64_t kForward = WallSeconds(2021, 3, 14, 7, 0, 0);
const int64_t kBack = WallSeconds(2021, 3, 15, 6, 0, 0);
const std::vector<OffsetSpan> kUsLike = {
    {0, -18000, 0, "EST"}, {kForward, -14400, 3600, "EDT"}, {kBack, -18000, 0, "EST"}};

TEST(ResolveWallTimeTest, Table) {
    struct Case {
        const char* label;
        int64_t wall;
        Occurrence occurrence;
        int zone;
        int dst;
        ZoneWarning warning;
        int otherZone;
    } cases[] = {
        {"before the change", WallSeconds(2021, 3, 14, 1, 30, 0), Occurrence::kFirst, 300, 0, ZoneWarning::kNone, 0},
        {"skipped hour takes the zone before", WallSeconds(2021, 3, 14, 2, 30, 0), Occurrence::kFirst, 300, 0,
         ZoneWarning::kSkippedHour, 240},
        {"after the change", WallSeconds(2021, 3, 14, 3, 0, 0), Occurrence::kFirst, 240, 60, ZoneWarning::kNone, 0},
        {"repeated hour, first", WallSeconds(2021, 3, 15, 1, 30, 0), Occurrence::kFirst, 240, 60,
         ZoneWarning::kRepeatedHour, 300},
        {"repeated hour, second", WallSeconds(2021, 3, 15, 1, 30, 0), Occurrence::kSecond, 300, 0,
         ZoneWarning::kRepeatedHour, 240},
        {"just after the repeat", WallSeconds(2021, 3, 15, 2, 0, 0), Occurrence::kFirst, 300, 0, ZoneWarning::kNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ZoneResolution r = ResolveWallTime(c.wall, kUsLike, false, 0, 0, c.occurrence);
        EXPECT_EQ(r.zone, c.zone);
        EXPECT_EQ(r.dstMinutes, c.dst);
        EXPECT_EQ(r.warning, c.warning);
        if (c.warning != ZoneWarning::kNone) {
            EXPECT_EQ(r.otherZone, c.otherZone);
        }
    }
}

TEST(ResolveWallTimeTest, LocalMeanTimeOfThePlaceBeforeTheFirstChange) {
    // The database's principal city is at +5:53:28; the place at 72°52'57" E
    // (262377 arc-seconds) keeps +4:51:32, rounded to +4:52.
    const int64_t first = WallSeconds(1854, 6, 27, 18, 6, 32);
    const std::vector<OffsetSpan> spans = {{0, 21208, 0, "LMT"}};
    const ZoneResolution r = ResolveWallTime(WallSeconds(1850, 1, 1, 12, 0, 0), spans, true, first, -262377,
                                             Occurrence::kFirst);
    EXPECT_TRUE(r.localMeanTime);
    EXPECT_EQ(r.offsetSeconds, 17492);
    EXPECT_EQ(r.zone, -292);
    EXPECT_EQ(r.abbreviation, "LMT");
    EXPECT_FALSE(r.principalCityHistory);
    EXPECT_EQ(LocalMeanTimeSeconds(15 * 3600), -3600);  // 15 degrees west: one hour behind
}

TEST(ResolveWallTimeTest, NegativeSavingIsStandardAndOffsetsRound) {
    const std::vector<OffsetSpan> dublin = {{0, 0, -3600, "GMT"}};
    const ZoneResolution winter = ResolveWallTime(WallSeconds(2025, 1, 15, 12, 0, 0), dublin, false, 0, 0,
                                                  Occurrence::kFirst);
    EXPECT_EQ(winter.zone, 0);
    EXPECT_EQ(winter.dstMinutes, 0);
    // Amsterdam 1935: +1:19:32 with an hour of saving rounds to +1:20.
    const std::vector<OffsetSpan> amsterdam = {{0, 4772, 3600, "NST"}};
    const ZoneResolution summer = ResolveWallTime(WallSeconds(1935, 7, 1, 12, 0, 0), amsterdam, false, 0, 0,
                                                  Occurrence::kFirst);
    EXPECT_EQ(summer.zone, -80);
    EXPECT_EQ(summer.dstMinutes, 60);
    EXPECT_TRUE(summer.principalCityHistory);
    EXPECT_EQ(RoundToMinutes(29), 0);
    EXPECT_EQ(RoundToMinutes(30), 1);
    EXPECT_EQ(RoundToMinutes(-30), -1);
}

TEST(ResolutionTextTest, SummaryAndWarning) {
    ZoneResolution r = ResolveWallTime(WallSeconds(2021, 3, 15, 1, 30, 0), kUsLike, false, 0, 0, Occurrence::kFirst);
    r.zoneId = "America/New_York";
    r.databaseVersion = "2025b";
    EXPECT_EQ(ResolutionSummary(r),
              "America/New_York: EDT UTC-04:00 (daylight saving 60 min), first of a repeated hour, tz database 2025b");
    EXPECT_EQ(ResolutionWarning(r, "01:30"),
              "The clock time 01:30 occurred twice here: clocks were turned back.\n"
              "Taken: the first occurrence, UTC-04:00.\nThe second occurrence would be UTC-05:00.");
}

}  // namespace
}  // namespace vantaro
