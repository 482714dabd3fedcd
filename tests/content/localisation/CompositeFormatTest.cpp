#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "content/localisation/CompositeFormat.h"

using Tavrick::Localisation::FormatComposite;

namespace {

struct Case {
    const char* format;
    std::vector<std::any> values;
    const char* expected;  // null: not filled
};

TEST(CompositeFormat, FillsPlaceholdersAsCompositeFormattingDoes) {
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

}  // namespace
