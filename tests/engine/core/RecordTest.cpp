/*
 * Checks that structs whose fields are listed in a record macro can be written as JSON and
 * overwritten from it. The rules under test are that fields keep their declared order, members
 * absent from the text keep their values, lists and maps are replaced whole, and input that is
 * refused changes nothing. To prove the last rule, tests compare the target's JSON with that of a
 * fresh object. The end of the file applies the same rules to an asset reached through its base
 * class and asks for resources that can't be loaded.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// The gap between the values matters: Large has to appear in the JSON as 3, its value, and not as
// 1, its position.
enum class Kind { Small = 0, Large = 3 };

struct Inner {
    int a = 1;
    std::string b = "x";
    TAVRICK_RECORD(a, b)
};

struct Sample {
    int count = 5;
    float ratio = 0.5f;
    std::string _name = "default";
    bool flag = false;
    Kind kind = Kind::Small;
    std::vector<int> list{1, 2, 3};
    Inner inner;
    // The order of this list is the order of the fields in the JSON, and each name is used as it
    // stands, so the key for _name keeps its underscore.
    TAVRICK_RECORD(count, ratio, _name, flag, kind, list, inner)
};

struct Extended : Sample {
    int extra = 9;
    // The base is named first and its fields come first in the JSON, ahead of extra.
    TAVRICK_RECORD_DERIVED(Sample, extra)
};

TEST(Record, ToJsonKeepsDeclaredOrderAndEnumsAsNumbers) {
    Sample s;
    s.kind = Kind::Large;
    EXPECT_EQ(Json::ToJson(s),
              R"({"count":5,"ratio":0.5,"_name":"default","flag":false,"kind":3,"list":[1,2,3],"inner":{"a":1,"b":"x"}})");
    EXPECT_NE(Json::ToJson(s, true).find("\n  \"count\": 5"), std::string::npos);
    Extended e;
    EXPECT_EQ(Json::FieldNames(e).front(), "count");
    EXPECT_EQ(Json::FieldNames(e).back(), "extra");
}

TEST(Record, OverwriteRules) {
    Sample s;
    s.inner.b = "kept?";
    // Neither "unknown" nor "name" matches a field. Such keys are passed over and do not make the
    // call fail.
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"_name":"remote","list":[9],"inner":{"a":7},"unknown":1,"name":"no"})", s));
    EXPECT_EQ(s._name, "remote") << "names match exactly, underscores included";
    EXPECT_EQ(s.count, 5) << "absent members keep their values";
    EXPECT_EQ(s.list, std::vector<int>{9}) << "lists are replaced whole";
    EXPECT_EQ(s.inner.a, 7);
    EXPECT_EQ(s.inner.b, "kept?") << "absent members keep their values inside nested records too";
}

TEST(Record, InvalidInputLeavesRecordUntouched) {
    struct Case {
        const char* json;
    };
    // In the third text count = 1 is valid and comes before the bad list item. A reader that
    // stored fields as it went would leave count changed, so the whole text has to be checked
    // before anything is kept.
    for (Case c : {Case{"{not json"}, Case{R"({"count":"five"})"}, Case{R"({"count":1,"list":[1,"x"]})"},
                   Case{R"({"inner":{"a":true}})"}, Case{R"([1,2])"}, Case{R"({"count":2.5})"}}) {
        Sample s;
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(c.json, s, &error)) << c.json;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Json::ToJson(s), Json::ToJson(Sample{})) << c.json;
    }
}

struct Middle {
    Inner inner;
    int level = 1;
    TAVRICK_RECORD(inner, level)
};

struct Outer {
    Middle middle;
    std::optional<Inner> maybe;
    std::vector<Inner> items;
    std::map<std::string, Inner> byName;
    TAVRICK_RECORD(middle, maybe, items, byName)
};

TEST(Record, NestedRecordsKeepTheMembersTheJsonLeavesOut) {
    Outer o;
    // The starting values differ from the defaults a = 1, b = "x" and level = 1, so a member that
    // was kept can be told from one that was reset.
    o.middle.inner = {4, "kept"};
    o.middle.level = 8;
    o.maybe = Inner{5, "kept"};
    o.items = {{6, "gone"}, {7, "gone"}};
    o.byName = {{"old", {8, "gone"}}};
    ASSERT_TRUE(Json::FromJsonOverwrite(
        R"({"middle":{"inner":{"b":"new"}},"maybe":{"a":50},"items":[{"a":60}],"byName":{"k":{"b":"v"}}})",
        o));
    EXPECT_EQ(o.middle.inner.a, 4) << "two levels down";
    EXPECT_EQ(o.middle.inner.b, "new");
    EXPECT_EQ(o.middle.level, 8);
    ASSERT_TRUE(o.maybe);
    EXPECT_EQ(o.maybe->a, 50);
    EXPECT_EQ(o.maybe->b, "kept") << "a record inside an optional that holds one";
    // Lists and maps are replaced whole: their entries are fresh records.
    ASSERT_EQ(o.items.size(), 1u);
    EXPECT_EQ(o.items[0].a, 60);
    // The default, not "gone": the new entry does not start from the old one at the same index.
    EXPECT_EQ(o.items[0].b, "x");
    ASSERT_EQ(o.byName.size(), 1u);
    EXPECT_EQ(o.byName["k"].a, 1);

    // An explicit null is a value, unlike an absent key. It resets inner, while level, which the
    // text leaves out, stays at 8.
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"middle":{"inner":null}})", o));
    EXPECT_EQ(Json::ToJson(o.middle.inner), Json::ToJson(Inner{})) << "null resets a nested record";
    EXPECT_EQ(o.middle.level, 8);
}

// The byte-sized underlying type sets the range: 255 is accepted below although no enumerator has
// that value, and 256 is refused.
enum class Small : uint8_t { A = 0, B = 200 };

struct Numbers {
    int count = 5;
    uint32_t positive = 6;
    int64_t wide = 7;
    Kind kind = Kind::Small;
    Small small = Small::A;
    float ratio = 0.5f;
    double precise = 0.25;
    Vector3 position{1, 2, 3};
    TAVRICK_RECORD(count, positive, wide, kind, small, ratio, precise, position)
};

TEST(Record, NumbersThatDoNotFitTheirFieldAreRefusedLikeWrongTypes) {
    // Each text is just outside or far outside its field's range. Some would look valid after a
    // careless cast: 4294967296 cut to 32 bits is 0, which is Kind::Small, and -1 as a uint32_t is
    // 4294967295.
    const char* refused[] = {
        R"({"count":1e10})",
        R"({"count":2147483648})",
        R"({"count":-2147483649.0})",
        R"({"positive":-1.0})",
        R"({"positive":-1})",
        R"({"positive":4294967296})",
        R"({"wide":18446744073709551615})",
        R"({"wide":9.3e18})",
        R"({"kind":1e10})",
        R"({"kind":4294967296})",
        R"({"small":256})",
        R"({"small":-1})",
        R"({"ratio":1e39})",
        R"({"ratio":-3.5e38})",
        R"({"position":{"x":1e39}})",
    };
    for (const char* json : refused) {
        Numbers n;
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(json, n, &error)) << json;
        EXPECT_NE(error.find("within its field's range"), std::string::npos) << json << ": " << error;
        EXPECT_EQ(Json::ToJson(n), Json::ToJson(Numbers{})) << json;
    }

    Numbers n;
    // The other side of the same limits, where values must be accepted. An integer field or enum
    // takes a number with a decimal point if it is whole, such as 3.0.
    ASSERT_TRUE(Json::FromJsonOverwrite(
        R"({"count":-2147483648.0,"positive":4294967295,"wide":-9223372036854775808,"kind":3.0,
            "small":255,"ratio":3.4028235e38,"precise":1e300,"position":{"x":-3.4028235e38}})",
        n));
    EXPECT_EQ(n.count, INT32_MIN);
    EXPECT_EQ(n.positive, UINT32_MAX);
    EXPECT_EQ(n.wide, INT64_MIN);
    EXPECT_EQ(n.kind, Kind::Large);
    EXPECT_EQ(static_cast<int>(n.small), 255);
    EXPECT_EQ(n.ratio, FLT_MAX) << "the shortest text of FLT_MAX lies just above it and still fits";
    EXPECT_EQ(n.precise, 1e300);
    EXPECT_EQ(n.position.x, -FLT_MAX);

    // Setting a single field applies the same range check as reading text, and a refusal leaves
    // the earlier value in place.
    EXPECT_FALSE(Json::SetField(n, "count", Json::Value(1e10)));
    EXPECT_EQ(n.count, INT32_MIN);
}

TEST(Record, NonFiniteNumbersAreWrittenAsValuesTheReaderTakesBack) {
    const float inf = INFINITY;
    Numbers n;
    n.ratio = inf;
    // This field is a double, so negative infinity must come back as -DBL_MAX, while the float
    // fields stop at FLT_MAX.
    n.precise = -HUGE_VAL;
    n.position = {-inf, NAN, 1};
    const std::string json = Json::ToJson(n);
    // JSON has no notation for infinity or NaN. A null in their place would lose the number, so
    // none may appear.
    EXPECT_EQ(json.find("null"), std::string::npos) << json;
    Numbers back;
    std::string error;
    ASSERT_TRUE(Json::FromJsonOverwrite(json, back, &error)) << json << ": " << error;
    EXPECT_EQ(back.ratio, FLT_MAX);
    EXPECT_EQ(back.precise, -DBL_MAX);
    EXPECT_EQ(back.position.x, -FLT_MAX);
    EXPECT_EQ(back.position.y, 0.0f) << "NaN has no nearest value; it travels as 0";
}

// Nested(2, "[", "", "]") gives "[[]]".
std::string Nested(int depth, const std::string& open, const std::string& leaf, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += leaf;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Its one field takes a JSON tree of any shape, so nesting inside it is bounded by the depth limit
// alone.
struct Free {
    Json::OrderedValue any;
    TAVRICK_RECORD(any)
};

TEST(Record, NestingDeeperThanTheLimitIsRefusedByEveryReader) {
    // Deep enough that a reader which calls itself once per level could run out of stack, so the
    // depth must be refused before that.
    const std::string deepArrays = Nested(100000, "[", "", "]");
    const std::string deepObjects = Nested(100000, R"({"a":)", "1", "}");
    for (const std::string* text : {&deepArrays, &deepObjects}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(*text, &error));
        EXPECT_EQ(error, "JSON nests deeper than 64 levels");
        EXPECT_FALSE(Json::ParseOrdered(*text));
    }
    Free f;
    std::string error;
    EXPECT_FALSE(Json::FromJsonOverwrite(R"({"any":)" + deepArrays + "}", f, &error));
    EXPECT_EQ(error, "JSON nests deeper than 64 levels");

    // The limit counts arrays and objects, the root included; brackets inside strings do not count.
    EXPECT_TRUE(Json::Parse(Nested(Json::kMaxDepth, "[", "", "]")));
    EXPECT_FALSE(Json::Parse(Nested(Json::kMaxDepth + 1, "[", "", "]")));
    // The string also holds an escaped quote and an escaped backslash. A depth count that took the
    // escaped quote for the end of the string would go on to count the 1000 braces after it.
    EXPECT_TRUE(
        Json::Parse(R"({"s":")" + std::string(1000, '[') + R"(\"\\)" + std::string(1000, '{') + R"("})"));
    // The object around the field takes one level itself, which leaves kMaxDepth - 1 for the
    // arrays.
    EXPECT_TRUE(Json::FromJsonOverwrite(R"({"any":)" + Nested(Json::kMaxDepth - 1, "[", "", "]") + "}", f));
}

struct Scores {
    std::map<std::string, int> byName;
    TAVRICK_RECORD(byName)
};

TEST(Record, ErrorNamesAHugeKeyByAnExcerpt) {
    Scores scores;
    std::string error;
    const std::string key(100000, 'k');
    EXPECT_FALSE(Json::FromJsonOverwrite(R"({"byName":{")" + key + R"(":"x"}})", scores, &error));
    EXPECT_LT(error.size(), 1000u);
    // 100007 is the key's 100000 bytes plus the 7 of "byName." before it: the error names the
    // whole path, and the cut applies to that path.
    EXPECT_NE(error.find("... (100007 bytes)' is not an integer"), std::string::npos) << error.substr(0, 40);
}

TEST(Record, FreeFormFieldTakesATreeOfTheOtherKindWhateverItsText) {
    Free f;
    // Converted node by node: a round trip through text would throw on the invalid UTF-8.
    ASSERT_TRUE(Json::SetField(f, "any", Json::Value{{"raw", "\xff\xfe"}, {"n", 1}}));
    EXPECT_EQ(f.any["raw"], "\xff\xfe");
    EXPECT_EQ(f.any["n"], 1);
}

TEST(Record, FieldByName) {
    Sample s;
    EXPECT_TRUE(Json::SetField(s, "count", 12));
    EXPECT_EQ(s.count, 12);
    EXPECT_FALSE(Json::SetField(s, "count", "text"));
    EXPECT_FALSE(Json::SetField(s, "missing", 1));
    EXPECT_EQ(Json::GetField(s, "_name")->get<std::string>(), "default");
}

class TuningAsset : public ScriptableObject {
public:
    int speed = 3;
    std::string label = "none";
    TAVRICK_ASSET_RECORD(ScriptableObject, speed, label)
};
TAVRICK_ASSET_RECORD_JSON(TuningAsset)

class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, MissingResourceIsNullWithOneWarningNamingThePath) {
    EXPECT_EQ(Resources::Load<TuningAsset>("Nowhere/Tuning"), nullptr);
    EXPECT_EQ(logs.Count(LogType::Warning, "Resources: nothing at path \"Nowhere/Tuning\""), 1) << logs.Dump();
    EXPECT_EQ(Resources::Load<TextAsset>("../etc/passwd"), nullptr) << "paths stay inside the assets folder";
}

TEST_F(ResourcesTest, PolymorphicAssetOverwritesThroughItsBase) {
    TuningAsset asset;
    // From here the asset is read and written through the base type, so the calls have to find the
    // derived class's own fields at run time.
    ScriptableObject& base = asset;
    ASSERT_TRUE(base.FromJsonOverwrite(R"({"speed":8})"));
    EXPECT_EQ(asset.speed, 8);
    EXPECT_EQ(base.ToJson(), R"({"speed":8,"label":"none"})");
    EXPECT_FALSE(base.FromJsonOverwrite(R"({"speed":"fast"})"));
    // Still the 8 from the accepted text and not the default 3: a refused overwrite does not reset
    // the asset.
    EXPECT_EQ(asset.speed, 8);
}

}  // namespace
}  // namespace Engine
