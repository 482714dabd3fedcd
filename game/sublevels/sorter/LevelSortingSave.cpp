#include "game/sublevels/sorter/LevelSortingSave.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

namespace {

// The first key that an object of the text holds twice, or "": the reader would keep only the
// last of them, and the layout the author meant would be lost without a word.
std::string RepeatedKey(std::string_view text) {
    std::vector<std::set<std::string>> objects;
    std::string repeated;
    auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start) objects.emplace_back();
        else if (event == E::object_end && !objects.empty()) objects.pop_back();
        else if (event == E::key && !objects.empty() && parsed.is_string() && repeated.empty())
            if (!objects.back().insert(parsed.get<std::string>()).second) repeated = parsed.get<std::string>();
        return true;
    };
    [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), callback, false);
    return repeated;
}

}  // namespace

std::vector<int>& LevelSortingSave::Row(int r) {
    return const_cast<std::vector<int>&>(static_cast<const LevelSortingSave*>(this)->Row(r));
}

const std::vector<int>& LevelSortingSave::Row(int r) const {
    switch (r) {
        case 0: return colorsRow_0;
        case 1: return colorsRow_1;
        case 2: return colorsRow_2;
        case 3: return colorsRow_3;
        default: return colorsRow_4;
    }
}

std::optional<LevelSortingSave> LevelSortingSave::Parse(std::string_view text, int colors, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<LevelSortingSave> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > MaxTextBytes) return refuse("longer than " + std::to_string(MaxTextBytes) + " bytes");
    LevelSortingSave save;
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(text, save, &error)) return refuse("does not parse (" + error + ")");
    if (const std::string key = RepeatedKey(text); !key.empty()) return refuse("repeats the key " + key);
    for (int r = 0; r < Rows; ++r) {
        const std::vector<int>& row = save.Row(r);
        const std::string name = "colorsRow_" + std::to_string(r);
        if (row.empty()) return refuse("lacks " + name);
        if (row.size() != static_cast<size_t>(Columns))
            return refuse(name + " holds " + std::to_string(row.size()) + " cells, not " + std::to_string(Columns));
        for (int c = 0; c < Columns; ++c) {
            const int color = row[static_cast<size_t>(c)];
            if (color < -1 || color >= colors)
                return refuse(name + " names colour " + std::to_string(color) + " outside -1.." +
                              std::to_string(colors - 1));
        }
    }
    // Only a grid that can be solved is played: the player needs an empty cell to move into and
    // a piece to move, and a row can only hold one colour when that colour fills it.
    std::map<int, int> pieces;
    int empty = 0;
    for (int r = 0; r < Rows; ++r)
        for (int color : save.Row(r)) {
            if (color < 0) ++empty;
            else ++pieces[color];
        }
    if (empty == Rows * Columns) return refuse("holds no piece");
    if (empty == 0) return refuse("has no empty cell");
    for (const auto& [color, count] : pieces)
        if (count < Columns)
            return refuse("holds " + std::to_string(count) + " pieces of colour " + std::to_string(color) +
                          ", fewer than a row");
    return save;
}

std::string LevelSortingSave::ToText() const { return Engine::Json::ToJson(*this); }

}  // namespace Tavrick::Sublevels
