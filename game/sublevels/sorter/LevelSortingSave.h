#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Sublevels {

/// A sorter layout: entry c of row r is the colour number of the piece in column c of row r,
/// -1 for an empty cell. Stored as the JSON text of this record.
class LevelSortingSave {
public:
    static constexpr int Rows = 5;
    static constexpr int Columns = 4;
    /// Longer texts are refused before they are read.
    static constexpr size_t MaxTextBytes = 4096;

    std::vector<int> colorsRow_0;
    std::vector<int> colorsRow_1;
    std::vector<int> colorsRow_2;
    std::vector<int> colorsRow_3;
    std::vector<int> colorsRow_4;
    TAVRICK_RECORD(colorsRow_0, colorsRow_1, colorsRow_2, colorsRow_3, colorsRow_4)

    /// The row array of row `r` (0 to 4).
    std::vector<int>& Row(int r);
    const std::vector<int>& Row(int r) const;
    /// The colour at column `c`, row `r` of a checked layout.
    int ColorAt(int c, int r) const { return Row(r)[static_cast<size_t>(c)]; }

    /// Reads a layout text and checks it against pieces of `colors` colours: every row present
    /// with four entries, each -1 or below `colors`, no key twice, at least one piece and one
    /// empty cell, and no colour with fewer pieces than a row. Nothing, with the reason in
    /// `why`, when the text is refused.
    static std::optional<LevelSortingSave> Parse(std::string_view text, int colors, std::string* why = nullptr);
    /// The layout text (members in declared order).
    std::string ToText() const;
};

}  // namespace Tavrick::Sublevels
