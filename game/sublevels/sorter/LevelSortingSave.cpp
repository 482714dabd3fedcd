#include "game/sublevels/sorter/LevelSortingSave.h"

#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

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
    return save;
}

std::string LevelSortingSave::ToText() const { return Engine::Json::ToJson(*this); }

}  // namespace Tavrick::Sublevels
