#include "eventsdk/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TavrickDL;

namespace {
std::string Text(const Value& v) { return Json::Serialize(v).value_or("<failed>"); }
}  // namespace

TEST(Json, EscapesEachCharacterAsTheCollectorReadsIt) {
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
    const std::vector<std::pair<Value, std::string>> cases = {
        {0.1f, "0.1"},
        {1e-7, "1E-07"},
        {0.1, "0.1"},
        {42, "42"},
        {42.0, "42"},
        {-1.5f, "-1.5"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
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
    auto map = MakeMap({{"nan", std::nan("")},
                        {"inf", std::numeric_limits<float>::infinity()},
                        {"ninf", -std::numeric_limits<double>::infinity()}});
    std::string text = Text(Value(map));
    EXPECT_EQ(text, R"({"nan":null,"inf":null,"ninf":null})");
    EXPECT_TRUE(Json::Deserialize(text).has_value());
}

TEST(Json, MapsKeepInsertionOrderAndListsNest) {
    auto map = MakeMap({{"b", 1}, {"a", ValueList{Value("x"), Value(MakeMap({{"k", nullptr}}))}}});
    map->Set("b", 2);  // replaced in place
    EXPECT_EQ(Text(Value(map)), R"({"b":2,"a":["x",{"k":null}]})");
}

TEST(Json, ACycleFailsWithAReasonInsteadOfOverflowing) {
    auto map = MakeMap();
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
    EXPECT_EQ(Text(*back), text);
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\\x\"", "1 2"})
        EXPECT_FALSE(Json::Deserialize(bad).has_value()) << bad;
}
