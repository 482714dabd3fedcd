#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace Tavrick::Files {

/// Width and height read from the header of a PNG or a JPEG (baseline, extended or progressive);
/// nothing for any other bytes, a truncated header, or a side of 0 or past `maxSide`.
std::optional<std::pair<int, int>> ImageSize(std::string_view bytes, int maxSide);

}  // namespace Tavrick::Files
