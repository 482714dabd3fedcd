/*
 * Pins down the exact text that Json writes for each kind of value and the strict grammar that it
 * accepts when reading. Expected results are compared as text, and the round trip test feeds
 * written text back through the reader and writes it again. Failures show up as empty optionals,
 * for broken input as well as for a map that contains itself. Maps keep the order in which their
 * keys were first set, in both directions.
 */
#include "eventsdk/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TavrickDL;

namespace {
// The marker is not valid JSON and equals no expected text, so a failed serialization shows up in
// the comparison.
std::string Text(const Value& v) { return Json::Serialize(v).value_or("<failed>"); }
}  // namespace

TEST(Json, EscapesEachCharacterAsTheCollectorReadsIt) {
    // Characters from space to ~ are written as they are, apart from the quote and the backslash;
    // the rest become escapes, so the text is plain ASCII. A code point above FFFF takes two:
    // 1F600 less 10000 is F600, whose upper and lower ten bits give d83d and de00.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"caf\xc3\xa9", R"("caf\u00e9")"},
        {"a\tb", R"("a\tb")"},
        {"\b\f\n\r", R"("\b\f\n\r")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\x7f", R"("\u007f")"},
        {"\x0b\x01", R"("\u000b\u0001")"},
        {"a/b", R"("a/b")"},
        {" ~", R"(" ~")"},
        {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},  // each half of the surrogate pair
        {"\xe2\x82\xac", R"("\u20ac")"},
        {"\xff", R"("\ufffd")"},  // not UTF-8
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Text(Value(in)), out) << out;
}

TEST(Json, WritesNumbersInTheirRoundTripTexts) {
    // Floats must be written from their own type: 0.1f gives "0.1", whereas widened to double
    // first it would show 0.10000000149011612. A whole 42.0 loses its point, and minus zero keeps
    // its sign. A char is written as a string but an unsigned char as a number.
    const std::vector<std::pair<Value, std::string>> cases = {
        {0.1f, "0.1"},
        {1e-7, "1E-07"},
        {0.1, "0.1"},
        {42, "42"},
        {42.0, "42"},
        {-1.5f, "-1.5"},
        // Plain from 0.0001 on; one decade lower is E-notation, as the invariant culture writes it.
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {0.00001f, "1E-05"},
        {-1.5e-5, "-1.5E-05"},
        {1e-300, "1E-300"},
        // Plain below the general precision (15 digits of a double, 7 of a float), or the
        // number's own digits when it has more.
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1e17, "1E+17"},
        {1234567890123456.8, "1234567890123456.8"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.2345679E+08"},
        {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-0.0, "-0"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {std::numeric_limits<unsigned long long>::max(), "18446744073709551615"},
        {static_cast<unsigned char>(255), "255"},
        {'x', R"("x")"},
        {true, "true"},
        {nullptr, "null"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Text(in), out) << out;
}

TEST(Json, NonFiniteNumbersBecomeNullSoTheBatchStaysValid) {
    // JSON has no notation for these values, and writing one as it stands would make the whole
    // document unreadable. With null the key and its neighbours survive.
    auto map = MakeMap({{"nan", std::nan("")},
                        {"inf", std::numeric_limits<float>::infinity()},
                        {"ninf", -std::numeric_limits<double>::infinity()}});
    std::string text = Text(Value(map));
    EXPECT_EQ(text, R"({"nan":null,"inf":null,"ninf":null})");
    EXPECT_TRUE(Json::Deserialize(text).has_value());
}

TEST(Json, MapsKeepInsertionOrderAndListsNest) {
    // "b" comes first on purpose, so that a map sorted by key would fail here.
    auto map = MakeMap({{"b", 1}, {"a", ValueList{Value("x"), Value(MakeMap({{"k", nullptr}}))}}});
    map->Set("b", 2);  // replaced in place
    EXPECT_EQ(Text(Value(map)), R"({"b":2,"a":["x",{"k":null}]})");
}

TEST(Json, ACycleFailsWithAReasonInsteadOfOverflowing) {
    auto map = MakeMap();
    // The map now contains itself, and a walk without a check would recurse until the stack is
    // exhausted.
    map->Set("self", Value(map));
    std::string error;
    EXPECT_FALSE(Json::Serialize(Value(map), &error).has_value());
    EXPECT_FALSE(error.empty());
    map->Set("self", nullptr);  // break the cycle so the map is freed
}

TEST(Json, ReadsBackWhatItWrites) {
    auto map = MakeMap({{"s", "caf\xc3\xa9\t\xf0\x9f\x98\x80"}, {"n", 7}, {"d", 2.5}, {"l", ValueList{true, nullptr}}});
    std::string text = Text(Value(map));
    auto back = Json::Deserialize(text);
    ASSERT_TRUE(back.has_value());
    // Comparing the two texts covers order, nesting and escapes at once, without an equality test
    // on values.
    EXPECT_EQ(Text(*back), text);
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\\x\"", "1 2"})
        EXPECT_FALSE(Json::Deserialize(bad).has_value()) << bad;
}

TEST(Json, TheReaderTakesOnlyStrictJson) {
    // 1e400 follows the grammar but is too large for a double. The bytes ED A0 80 encode half of a
    // surrogate pair, which UTF-8 forbids. The explicit length of 5 keeps the NUL inside the
    // string, where a plain literal would end.
    const std::vector<std::string> bad = {
        // numbers outside the grammar
        "1.", ".5", "01", "-01", "+1", "1e", "1e+", "-", "1.e5", "0x10", "Infinity", "NaN", "[1.]", "{\"a\":01}",
        "1e400",
        // strings with raw control characters, bad UTF-8 or bad escapes
        "\"a\tb\"", std::string("\"a\0b\"", 5), "\"\xff\"", "\"\xc3\"", "\"\xed\xa0\x80\"", "\"\\u12\"", "\"\\U0041\"",
        // literals and structure
        "tru", "nulll", "[true false]", "{\"a\":1,}", "{a:1}", "['a']", "\xef\xbb\xbf{}", "{}x",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(Json::Deserialize(text).has_value()) << text;
        // IsValid must agree with Deserialize on each text, here and in the accepted cases below.
        EXPECT_FALSE(Json::IsValid(text)) << text;
    }
    // The second text is what the value gives when written again. "-0" comes back as an integer
    // and loses its sign. 9223372036854775808 is one more than a signed 64-bit integer holds, so
    // it is read as a double. A lone surrogate written as an escape is accepted and replaced,
    // unlike the raw bytes above.
    const std::vector<std::pair<std::string, std::string>> good = {
        {"0", "0"}, {"-0", "0"}, {"-1.5e-3", "-0.0015"}, {"1E+2", "100"}, {"2.50", "2.5"}, {" [ ] ", "[]"},
        {"{}", "{}"}, {"\"caf\xc3\xa9\"", "\"caf\\u00e9\""}, {"\"\\u00e9\\/\"", "\"\\u00e9/\""},
        {"\"\\ud800\"", "\"\\ufffd\""}, {"9223372036854775808", "9.223372036854776E+18"},
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},  // a repeated key keeps its place
    };
    for (const auto& [text, written] : good) {
        auto v = Json::Deserialize(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(Text(*v), written) << text;
        EXPECT_TRUE(Json::IsValid(text)) << text;
    }
}

TEST(Json, AnObjectWithManyKeysReadsWholeWithItsLastValueForARepeatedKey) {
    // Reading cost once grew with the square of the keys; the benchmark times this document.
    constexpr int kKeys = 80000;
    std::string text = "{";
    // Each member leaves a comma behind it, so the two repeated keys can follow directly and the
    // last one closes the object.
    for (int k = 0; k < kKeys; ++k) text += "\"k" + std::to_string(k) + "\":" + std::to_string(k) + ",";
    text += "\"k5\":-5,\"k79999\":\"last\"}";
    ASSERT_TRUE(Json::IsValid(text));
    auto v = Json::Deserialize(text);
    ASSERT_TRUE(v && v->Is<MapPtr>());
    const ParamMap& map = **v->As<MapPtr>();
    // The text has 80002 members, but k5 and k79999 repeat earlier ones and add no entry.
    ASSERT_EQ(map.size(), static_cast<size_t>(kKeys));
    auto it = map.begin();
    EXPECT_EQ(it->first, "k0");
    EXPECT_EQ((it + 5)->first, "k5");
    // The later value -5 sits at the original position between k4 and k6, not at the end.
    EXPECT_EQ(*(it + 5)->second.As<int64_t>(), -5);
    EXPECT_EQ((it + 6)->first, "k6");
    EXPECT_EQ((map.end() - 1)->first, "k79999");
    EXPECT_EQ(*(map.end() - 1)->second.As<std::string>(), "last");
    // Finds a key from the middle by name, to show that lookup works as well as walking the
    // entries in order.
    EXPECT_EQ(*map.Find("k43210")->As<int64_t>(), 43210);
}
