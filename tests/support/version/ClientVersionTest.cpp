/*
 * Pins how version texts are parsed and ordered. Parse takes two to four numeric components, and
 * Compare orders them as numbers, with a missing one counting as 0.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/version/ClientVersion.h"

using Tavrick::Support::ClientVersion;

namespace {

int Compare(const std::string& a, const std::string& b) {
    std::optional<ClientVersion> va = ClientVersion::Parse(a), vb = ClientVersion::Parse(b);
    EXPECT_TRUE(va && vb) << a << " / " << b;
    // The value 99 is outside -1 to 1, so a text that cannot be read also fails the caller's
    // comparison.
    if (!va || !vb) return 99;
    return ClientVersion::Compare(*va, *vb);
}

TEST(ClientVersion, MissingComponentsCountAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Components compare as numbers, not as text: "1.10" is above "1.9". The largest component
    // accepted is 2147483647.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},        {"1.2.0", "1.2.0.0", 0},  {"1.2", "1.2.0.0", 0},  {"1.4.2", "1.3", 1},
        {"1.4.2", "1.5.0", -1},     {"1.4", "1.4.0", 0},      {"1.5.0", "1.5.0", 0},  {"1.0", "0.0.0", 1},
        {"1.0", "1.0.0", 0},        {"1.2", "1.2.0.1", -1},   {"1.2.1", "1.2", 1},
        {"1.0.0", "0.0.0", 1},      {"1.10", "1.9", 1},       {"2.0", "10.0", -1},    {" 1.2.3 ", "1.2.3", 0},
        {"2147483647.0", "1.0", 1}, {"01.2", "1.2", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Compare(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(ClientVersion, TextsOfAnotherFormCannotBeRead) {
    // Blanks are accepted around a version, as in " 1.2.3 ", but not inside it.
    for (const char* text : {"", " ", "1", "1.x", "1.2.3.4.5", "-1.2", "1.-2", "+1.2", "1..2", ".1.2", "1.2.",
                             "1. 2", "1.2a", "a.b", "2147483648.0", "1.99999999999", "1,2", "v1.2"})
        EXPECT_FALSE(ClientVersion::Parse(text)) << '"' << text << '"';
}

TEST(ClientVersion, ComponentsAsWritten) {
    auto v = ClientVersion::Parse("3.14.15");
    ASSERT_TRUE(v);
    // A missing component is stored as -1, which Compare has to treat as 0. The extra parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(v->Components(), (std::array<int, 4>{3, 14, 15, -1}));
}

}  // namespace
