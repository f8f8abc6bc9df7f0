// The zone of a world-atlas place checked again when the chart data are
// confirmed, over a hand-made zone 5 hours west with a US-style change to
// daylight saving (02:00 local on 14 March 2021, back at 02:00 local on
// 15 March): when it is resolved again, what changes, and what the user is
// told.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "atlas/zone_recheck.h"

namespace vantaro {
namespace {

// The only id the test resolver knows; any other id, such as "Nowhere/Else" in the table, comes
// back unresolved.
const char* const kZoneId = "Test/UsLike";

// The resolver of the table: the rules of the zone at a birth moment over
// the hand-made zone; any other id is unknown.  Counts its calls.
struct TestResolver {
    // Read after each recheck to tell whether the resolver was asked: once when the row's
    // `resolves` is set, never otherwise.
    int calls = 0;
    // For an unknown id this returns a resolution that carries only the id. For the known id it
    // turns the birth clock into wall seconds and resolves it against three spans: EST, then EDT
    // from the forward change, then EST again from the change back.
    ZoneResolution operator()(const std::string& zoneId, const BirthClock& c, int longitudeArcSecondsWest) {
        ++calls;
        ZoneResolution r;
        r.zoneId = zoneId;
        if (zoneId != kZoneId) return r;
        // The instant of 07:00 UTC on 14 March, which is 02:00 local at five hours west.
        const int64_t forward = WallSeconds(2021, 3, 14, 7, 0, 0);
        // The instant of 06:00 UTC on 15 March, which is 02:00 local while saving puts the zone
        // four hours west.
        const int64_t back = WallSeconds(2021, 3, 15, 6, 0, 0);
        // Each span starts at its instant and holds the offset in seconds east of UTC, the saving
        // and the name; -18000 is five hours west.
        const std::vector<OffsetSpan> spans = {
            {0, -18000, 0, "EST"}, {forward, -14400, 3600, "EDT"}, {back, -18000, 0, "EST"}};
        // With Occurrence::kFirst, a repeated wall time takes its first instant. So 01:30 on 15
        // March resolves to EDT (240 minutes), as the repeated-hour row expects.
        r = ResolveWallTime(WallSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second), spans, false, 0,
                            longitudeArcSecondsWest, Occurrence::kFirst);
        // The call replaces the whole resolution, so the id has to be set again after it.
        r.zoneId = zoneId;
        r.databaseVersion = "test";
        return r;
    }
};

TEST(RecheckZoneTest, Table) {
    // The moment of the world-atlas lookup in most rows, a day before the change while EST holds
    // at 300 minutes west.
    const BirthClock lookup{2021, 3, 13, 12, 0, 0};  // standard time, EST 300 min west
    struct Case {
        const char* label;
        std::optional<BirthClock> lookedUpAt;
        BirthClock now;
        bool typedByHand;
        const char* zoneId;
        int currentZone;
        // Set when the row expects RecheckZone to call the resolver. Rows with no lookup moment,
        // an unmoved moment, a zone typed by hand or no zone id expect no call.
        bool resolves;  // the resolver is asked
        bool resolved;
        bool changed;
        int zone;              // when changed
        const char* zoneName;  // when changed
        const char* message;   // the start of the message, when changed
        const char* warning;   // a part of the message's warning; "" when none
    } cases[] = {
        {"no world-atlas lookup",
         std::nullopt,
         {2021, 7, 1, 12, 0, 0},
         false,
         kZoneId,
         300,
         false,
         false,
         false,
         0,
         "",
         "",
         ""},
        {"same moment as the lookup", lookup, lookup, false, kZoneId, 300, false, false, false, 0, "", "", ""},
        {"moved, but the zone typed by hand",
         lookup,
         {2021, 7, 1, 12, 0, 0},
         true,
         kZoneId,
         480,
         false,
         false,
         false,
         0,
         "",
         "",
         ""},
        {"moved, no zone id", lookup, {2021, 7, 1, 12, 0, 0}, false, "", 300, false, false, false, 0, "", "", ""},
        {"moved, unknown zone id",
         lookup,
         {2021, 7, 1, 12, 0, 0},
         false,
         "Nowhere/Else",
         300,
         true,
         false,
         false,
         0,
         "",
         "",
         ""},
        {"a second later, same zone: the note only",
         lookup,
         {2021, 3, 13, 12, 0, 1},
         false,
         kZoneId,
         300,
         true,
         true,
         false,
         0,
         "",
         "",
         ""},
        {"into daylight saving",
         lookup,
         {2021, 3, 14, 12, 0, 0},
         false,
         kZoneId,
         300,
         true,
         true,
         true,
         240,
         "EDT",
         "The zone changed with the new date and time: Test/UsLike: EDT UTC-04:00 (daylight saving 60 min)",
         ""},
        {"back from daylight saving",
         BirthClock{2021, 3, 14, 12, 0, 0},
         {2021, 3, 15, 12, 0, 0},
         false,
         kZoneId,
         240,
         true,
         true,
         true,
         300,
         "EST",
         "The zone changed with the new date and time: Test/UsLike: EST",
         ""},
        {"into the repeated hour: warned",
         lookup,
         {2021, 3, 15, 1, 30, 0},
         false,
         kZoneId,
         300,
         true,
         true,
         true,
         240,
         "EDT",
         "The zone changed",
         "The clock time 01:30 occurred twice here"},
        {"the skipped hour, same zone: no message",
         lookup,
         {2021, 3, 14, 2, 30, 0},
         false,
         kZoneId,
         300,
         true,
         true,
         false,
         0,
         "",
         "",
         ""},
        {"the skipped hour from another zone: warned",
         BirthClock{2021, 3, 14, 12, 0, 0},
         {2021, 3, 14, 2, 30, 0},
         false,
         kZoneId,
         240,
         true,
         true,
         true,
         300,
         "EST",
         "The zone changed",
         "The clock time 02:30 did not occur here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestResolver resolver;
        // 4 * 3600 is passed through to the resolver as its longitude in arc-seconds west.
        const ZoneRecheck r = RecheckZone(
            c.lookedUpAt, c.now, c.typedByHand, c.zoneId, c.currentZone, 4 * 3600,
            [&resolver](const std::string& id, const BirthClock& clock, int lon) { return resolver(id, clock, lon); });
        EXPECT_EQ(resolver.calls, c.resolves ? 1 : 0);
        EXPECT_EQ(r.resolved, c.resolved);
        EXPECT_EQ(r.changed, c.changed);
        // A note exists exactly when the zone was resolved, and it then begins with the zone id.
        EXPECT_EQ(r.note.empty(), !c.resolved) << r.note;
        if (c.resolved) {
            EXPECT_EQ(r.note.rfind("Test/UsLike: ", 0), 0u) << r.note;
        }
        // An unchanged zone must produce no message. The zone and name fields are then left
        // unchecked, as their zeros and empty strings hold no meaning.
        if (!c.changed) {
            EXPECT_TRUE(r.message.empty()) << r.message;
            continue;
        }
        EXPECT_EQ(r.zone, c.zone);
        EXPECT_EQ(r.zoneName, c.zoneName);
        EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
        // A blank line inside the message separates the change from its warning. It must appear
        // only in rows that name a warning.
        EXPECT_EQ(r.message.find("\n\n") != std::string::npos, *c.warning != '\0') << r.message;
        if (*c.warning != '\0') {
            EXPECT_NE(r.message.find(c.warning), std::string::npos) << r.message;
        }
    }
}

}  // namespace
}  // namespace vantaro
