/*
 * Checks the edges of the date helpers: how a span is printed as a countdown, how adding stops at
 * the first and last date, and which stored texts are read or refused.
 */
#include <gtest/gtest.h>

#include "economy/timing/LocalDates.h"

using Engine::DateTime;
using Engine::TimeSpan;
using Tavrick::Economy::LocalDates;

namespace {

// Hours run on past a day, so 1500 minutes and a second give 25:00:01. Parts of a second are
// dropped, not rounded, and a negative span shows as zero.
TEST(LocalDates, CountdownShowsTotalHours) {
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::FromSeconds(29 * 60 + 59), "00:29:59"},
        {TimeSpan::FromHours(25), "25:00:00"},
        {TimeSpan::FromMinutes(1500) + TimeSpan::FromSeconds(1), "25:00:01"},
        {TimeSpan::FromMilliseconds(999), "00:00:00"},
        {TimeSpan::FromSeconds(-5), "00:00:00"},
        {TimeSpan{DateTime::MaxTicks}, "87649415:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalDates::FormatCountdown(c.span), c.text) << c.text;
}

TEST(LocalDates, ArithmeticStopsAtTheCalendarEnds) {
    EXPECT_EQ(LocalDates::AddClamped(DateTime::MinValue(), TimeSpan::FromMinutes(-1)), DateTime::MinValue());
    EXPECT_EQ(LocalDates::AddClamped(DateTime::MaxValue(), TimeSpan::FromMinutes(1)), DateTime::MaxValue());
    // INT64_MAX hours can't be scaled to a finer unit in 64 bits. The helper must stop at its
    // limit, because a wrapped value could turn negative and land on the wrong end.
    EXPECT_EQ(LocalDates::AddClamped(DateTime::FromParts(2026, 1, 1), LocalDates::Hours(INT64_MAX)), DateTime::MaxValue());
    EXPECT_EQ(LocalDates::AddClamped(DateTime::FromParts(2026, 1, 1), LocalDates::Minutes(INT64_MIN + 1)),
              DateTime::MinValue());
    EXPECT_EQ(LocalDates::AddClamped(DateTime::FromParts(2026, 1, 1), LocalDates::Minutes(90)),
              DateTime::FromParts(2026, 1, 1, 1, 30));
}

TEST(LocalDates, StoredTextsReadBackLeniently) {
    const DateTime date = DateTime::FromParts(2026, 3, 10, 13, 0, 30);
    EXPECT_EQ(LocalDates::Parse(LocalDates::ToText(date)), date);
    EXPECT_EQ(LocalDates::Parse("  " + LocalDates::ToText(date) + "\n"), date);
    // Day comes first in this form, as 25 can't be a month. 13/13/2025 below fails in either
    // order.
    EXPECT_EQ(LocalDates::Parse("25/12/2025 10:00:00"), DateTime::FromParts(2025, 12, 25, 10));
    for (const char* bad : {"", "garbage", "13/13/2025", "99999-01-01", "0001-01-01T00:00:00.-5"})
        EXPECT_FALSE(LocalDates::Parse(bad)) << bad;
}

}  // namespace
