/*
 * Checks that prices, revenue and parameter values turn into text and back with a dot as the
 * decimal sign, and that text which is not wholly a number gives no value.
 */
#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

using Tavrick::Analytics::InvariantNumbers;

namespace {

TEST(InvariantNumbers, CentsComeExactlyFromTheDecimalText) {
    // Rounding goes towards the larger number: "1.001" gives 101, and "-1.999" gives -199, not
    // -200. Outer spaces are accepted, a comma is not, and a result too large for an int gives no
    // value.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1.99", 199}, {"0.99", 99},   {"2", 200},           {"1.001", 101},        {"0.1", 10},
        {" 4.5 ", 450}, {"-1.999", -199}, {"1,99", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt},
        {"abc", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [text, cents] : cases) EXPECT_EQ(InvariantNumbers::HundredthsRoundedUp(text), cents) << text;
}

TEST(InvariantNumbers, DecimalTextRoundTripsAndParsesOnlyWholeInvariantNumbers) {
    EXPECT_EQ(InvariantNumbers::DecimalText(0.0123), "0.0123");
    EXPECT_EQ(InvariantNumbers::DecimalText(2.0), "2");
    EXPECT_EQ(InvariantNumbers::ParseDecimal("0.0123"), 0.0123);
    EXPECT_EQ(InvariantNumbers::ParseDecimal("0,0123"), std::nullopt);
    EXPECT_EQ(InvariantNumbers::ParseDecimal("1.5x"), std::nullopt);
    EXPECT_EQ(InvariantNumbers::ParseInt32("+12"), 12);
    // Above 2147483647, the largest 32-bit value, so it is rejected and not wrapped.
    EXPECT_EQ(InvariantNumbers::ParseInt32("3000000000"), std::nullopt);
    EXPECT_EQ(InvariantNumbers::ParameterText(Engine::Json::OrderedValue(0.5)), "0.5");
    EXPECT_EQ(InvariantNumbers::ParameterText(Engine::Json::OrderedValue(true)), "true");
}

}  // namespace
