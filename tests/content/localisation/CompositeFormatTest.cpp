/*
 * Checks the filling of numbered placeholders such as {0:0.00} with values of mixed types.
 * FormatComposite handles a whole text and gives back no value, plus an error, when the text or an
 * index is at fault; FormatValue writes one value by its format alone. FormatArguments packs typed
 * arguments, enumerations included, for FormatComposite. The tests built on EngineTest also read
 * the log, because an unknown type is reported there.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/localisation/CompositeFormat.h"
#include "engine/testing/EngineTest.h"

using Tavrick::Localisation::FormatArguments;
using Tavrick::Localisation::FormatComposite;
using Tavrick::Localisation::FormatValue;

namespace {

struct Case {
    const char* format;
    std::vector<std::any> values;
    const char* expected;  // null: not filled
};

TEST(CompositeFormat, FillsPlaceholdersAsCompositeFormattingDoes) {
    // Some rows turn on a detail: -0.04 with F1 rounds to zero and drops its minus sign, 2.25 with
    // 0.0 gives 2.3 because halves go away from zero, and in {{{0}}} the doubled braces are
    // literal ones around the placeholder {0}.
    const std::vector<Case> cases = {
        {"Level {0}", {12}, "Level 12"},
        {"{1} of {0}", {std::string("ten"), 3}, "3 of ten"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{0:0.00} s", {3.14159}, "3.14 s"},
        {"{0:0.0}", {2.25f}, "2.3"},
        {"{0:F1}", {-0.04}, "0.0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:D3}", {7}, "007"},
        {"{0:00}:{1:00}", {5, 9}, "05:09"},
        {"{0:#,##0}", {9876}, "9,876"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"{{{0}}}", {1}, "{1}"},
        {"{ 0 }", {true}, "True"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"no placeholders", {}, "no placeholders"},
        // Faults of the text or the caller: the text comes back unfilled.
        {"{1}", {1}, nullptr},
        {"{0} {", {1}, nullptr},
        {"{0} }", {1}, nullptr},
        {"{x}", {1}, nullptr},
        {"{0", {1}, nullptr},
        {"{99999999999}", {1}, nullptr},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by one row cannot satisfy the check of the
        // next.
        std::string error;
        auto out = FormatComposite(c.format, c.values, &error);
        if (c.expected) {
            ASSERT_TRUE(out.has_value()) << c.format << ": " << error;
            EXPECT_EQ(*out, c.expected) << c.format;
        } else {
            EXPECT_FALSE(out.has_value()) << c.format << " gave " << out.value_or("");
            EXPECT_FALSE(error.empty()) << c.format;
        }
    }
}

// The unsigned char base shows that an enumeration is written as a number: Gold must come out as
// 3, not as the character with that code.
enum class Rank : unsigned char { Bronze = 1, Gold = 3 };
enum Plain { PlainZero, PlainOne };

class CompositeFormatValues : public Engine::EngineTest {};

TEST_F(CompositeFormatValues, EveryIntegralAndFloatingTypeIsWritten) {
    struct ValueCase {
        std::any value;
        const char* format;
        const char* expected;
    };
    // The smallest long long has a magnitude, 9223372036854775808, that long long itself cannot
    // hold, so simply negating it would overflow. D3 counts digits without the sign, so -5 gives
    // -005. Signed and unsigned char are written as numbers, plain char as a character.
    const std::vector<ValueCase> cases = {
        {static_cast<short>(-12), "", "-12"},
        {static_cast<unsigned short>(65535), "N0", "65,535"},
        {static_cast<unsigned char>(200), "", "200"},
        {static_cast<signed char>(-5), "D3", "-005"},
        {std::numeric_limits<long long>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<unsigned long long>::max(), "", "18446744073709551615"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        {static_cast<short>(7), "F2", "7.00"},
        {static_cast<unsigned>(1234), "#,##0", "1,234"},
        {static_cast<long double>(2.5), "", "2.5"},
        {static_cast<long double>(2.25), "0.0", "2.3"},  // halves away from zero
        {'x', "", "x"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.expected;
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 0) << logs.Dump();
}

TEST_F(CompositeFormatValues, EnumerationsTravelAsNumbersAndUnknownTypesAreLogged) {
    EXPECT_EQ(FormatComposite("{0} / {1} / {2:D2}", FormatArguments(Rank::Gold, PlainOne, Rank::Bronze)),
              "3 / 1 / 01");
    struct Opaque {};
    EXPECT_EQ(FormatValue(Opaque{}, ""), "");
    // Exactly one error: the enumerations above must have been written without any, and the
    // unknown type gives an empty text and one line.
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 1) << logs.Dump();
}

}  // namespace
