#include <gtest/gtest.h>

#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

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
    TAVRICK_RECORD(count, ratio, _name, flag, kind, list, inner)
};

struct Extended : Sample {
    int extra = 9;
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
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"_name":"remote","list":[9],"inner":{"a":7},"unknown":1,"name":"no"})", s));
    EXPECT_EQ(s._name, "remote") << "names match exactly, underscores included";
    EXPECT_EQ(s.count, 5) << "absent members keep their values";
    EXPECT_EQ(s.list, std::vector<int>{9}) << "lists are replaced whole";
    EXPECT_EQ(s.inner.a, 7);
    EXPECT_EQ(s.inner.b, "x") << "nested records are replaced whole";
}

TEST(Record, InvalidInputLeavesRecordUntouched) {
    struct Case {
        const char* json;
    };
    for (Case c : {Case{"{not json"}, Case{R"({"count":"five"})"}, Case{R"({"count":1,"list":[1,"x"]})"},
                   Case{R"({"inner":{"a":true}})"}, Case{R"([1,2])"}, Case{R"({"count":2.5})"}}) {
        Sample s;
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(c.json, s, &error)) << c.json;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Json::ToJson(s), Json::ToJson(Sample{})) << c.json;
    }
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

class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, MissingResourceIsNullWithOneWarningNamingThePath) {
    EXPECT_EQ(Resources::Load<TuningAsset>("Nowhere/Tuning"), nullptr);
    EXPECT_EQ(logs.Count(LogType::Warning, "Resources: nothing at path \"Nowhere/Tuning\""), 1) << logs.Dump();
    EXPECT_EQ(Resources::Load<TextAsset>("../etc/passwd"), nullptr) << "paths stay inside the assets folder";
}

TEST_F(ResourcesTest, PolymorphicAssetOverwritesThroughItsBase) {
    TuningAsset asset;
    ScriptableObject& base = asset;
    ASSERT_TRUE(base.FromJsonOverwrite(R"({"speed":8})"));
    EXPECT_EQ(asset.speed, 8);
    EXPECT_EQ(base.ToJson(), R"({"speed":8,"label":"none"})");
    EXPECT_FALSE(base.FromJsonOverwrite(R"({"speed":"fast"})"));
    EXPECT_EQ(asset.speed, 8);
}

}  // namespace
}  // namespace Engine
