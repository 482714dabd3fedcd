#pragma once

// A record with a field of every kind records carry, and the properties that reading one from
// JSON text must keep. Shared by the record target and the save document target (whose members
// are record texts).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "fuzz/common/FuzzSupport.h"

namespace TavrickFuzz {

enum class Colour { Red, Green, Blue };
enum class Size : uint8_t { Small, Large };

struct Inner {
    int count = 1;
    std::string label = "inner";
    std::vector<float> weights{0.5f};
    TAVRICK_RECORD(count, label, weights)
};

struct Base {
    bool _flag = true;
    TAVRICK_RECORD(_flag)
};

struct Everything : Base {
    int level = 3;
    unsigned coins = 7;
    int64_t big = -9;
    uint8_t byte = 2;
    Colour colour = Colour::Green;
    Size size = Size::Large;
    float speed = 1.5f;
    double ratio = 0.25;
    std::string name = "name";
    Engine::Vector2 v2{1, 2};
    Engine::Vector3 v3{1, 2, 3};
    Engine::Quaternion rotation{0, 0, 0, 1};
    Engine::Color tint{1, 0.5f, 0.25f, 1};
    Engine::Json::Value tree = {{"a", 1}};
    Engine::Json::OrderedValue orderedTree = {{"b", 2}};
    std::vector<int> ints{1, 2};
    std::vector<Inner> inners{Inner{}};
    std::vector<std::vector<std::string>> grid{{"x"}};
    std::optional<int> maybe = 4;
    std::map<std::string, int> counts{{"k", 1}};
    Inner inner{5, "five", {}};
    TAVRICK_RECORD_DERIVED(Base, level, coins, big, byte, colour, size, speed, ratio, name, v2, v3, rotation, tint,
                           tree, orderedTree, ints, inners, grid, maybe, counts, inner)
};

/// The same fields as an asset record, read through its base class as configuration is.
class EverythingAsset : public Engine::ScriptableObject {
public:
    int level = 3;
    std::vector<Inner> inners{Inner{}};
    Inner inner{};
    std::optional<Colour> colour;
    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, level, inners, inner, colour)
};
// Each fuzzer is one translation unit, so the entry points can be defined here.
TAVRICK_ASSET_RECORD_JSON(EverythingAsset)

/// Reads `text` into records the ways the system does and checks: a refused text leaves the
/// record as it was; the ordered and the plain tree agree; what was read is written as text that
/// reads back to the same record.
inline void CheckRecordText(std::string_view text) {
    namespace Json = Engine::Json;
    static const std::string seedText = Json::ToJson(Everything{});

    Everything record;
    std::string error;
    bool ok = Json::FromJsonOverwrite(text, record, &error);
    const std::string written = Json::ToJson(record);
    if (!ok) FUZZ_CHECK(written == seedText, "a refused text changed the record: " + error);

    // The plain (unordered) tree, as asset records and remote values are read.
    if (auto tree = Json::Parse(text)) {
        Everything viaTree;
        bool treeOk = Json::Overwrite(*tree, viaTree);
        FUZZ_CHECK(treeOk == ok, "ordered and plain trees disagree on whether the text fits");
        // Compared as trees: a free-form ordered field keeps its members' order only when read
        // from the ordered tree.
        FUZZ_CHECK(Json::Parse(Json::ToJson(viaTree)) == Json::Parse(written),
                   "ordered and plain trees read different records");
    } else {
        FUZZ_CHECK(!ok, "the ordered reader took a text the plain one refused");
    }

    EverythingAsset asset;
    const std::string assetBefore = asset.ToJson();
    if (!asset.FromJsonOverwrite(text)) FUZZ_CHECK(asset.ToJson() == assetBefore, "a refused text changed the asset");

    if (!ok) return;
    Everything again;
    std::string againError;
    FUZZ_CHECK(Json::FromJsonOverwrite(written, again, &againError),
               "the record's own text is refused: " + againError + "\n" + written);
    FUZZ_CHECK(Json::ToJson(again) == written, "the record's text reads back different:\n" + written);
}

}  // namespace TavrickFuzz
