/*
 * Checks that a date-time is written as one fixed-width text and that parsing this text gives the
 * same instant back, cut to whole milliseconds.
 */
#include "eventsdk/Utils.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace TavrickDL;
using Engine::DateTime;

namespace {

TEST(Utils, TimestampsHaveFixedWidthsAcrossTheCalendar) {
    struct Case {
        DateTime time;
        const char* text;
    };
    // The rows cover both ends of the range, a leap day and zero padding: year 987 with 1 ms must
    // print as 0987 and .001.
    const Case cases[] = {
        {DateTime::FromParts(2026, 1, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc), "2026-01-01 12:00:00.000"},
        {DateTime::FromParts(2024, 2, 29, 7, 8, 9, 10), "2024-02-29 07:08:09.010"},
        {DateTime::FromParts(1999, 12, 31, 23, 59, 59, 999), "1999-12-31 23:59:59.999"},
        {DateTime::MinValue(), "0001-01-01 00:00:00.000"},
        {DateTime::MaxValue(), "9999-12-31 23:59:59.999"},
        {DateTime::FromParts(987, 6, 5, 4, 3, 2, 1), "0987-06-05 04:03:02.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::FormatTimestamp(c.time), c.text);
        auto back = Utils::ParseTimestamp(c.text);
        // ASSERT ends the test here, since the next check dereferences the optional.
        ASSERT_TRUE(back.has_value()) << c.text;
        // Ticks finer than a millisecond are not written.
        EXPECT_EQ(back->ticks, c.time.ticks - c.time.ticks % Engine::TimeSpan::TicksPerMillisecond) << c.text;
    }
}

}  // namespace
