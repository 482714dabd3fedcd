#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"
#include "game/levels/progression/LevelType.h"

namespace Tavrick {

/// One entry of the order of level kinds: a kind and the order in which its sublevels are
/// played. Read from the game data or the scene; `OnAfterDeserialize` derives the kind and the
/// order list after every read.
class LevelRemoteData {
public:
    LevelRemoteData() = default;
    LevelRemoteData(std::string levelType, std::string subLevelsOrder)
        : _levelType(std::move(levelType)), _subLevelsOrder(std::move(subLevelsOrder)) {
        OnAfterDeserialize();
    }

    /// The kind as a member name (exact case) or its number.
    std::string _levelType;
    /// Comma-separated sublevel numbers, for example "0,1,2,5,4".
    std::string _subLevelsOrder;

    TAVRICK_RECORD(_levelType, _subLevelsOrder)

    /// Parses `_levelType` (a text that names no member keeps the previous kind) and rebuilds
    /// the order from the parts of `_subLevelsOrder` that read as integers.
    void OnAfterDeserialize();

    /// The parsed kind; a number outside the enumeration is kept as given, for the manager's
    /// check to refuse.
    Tavrick::LevelType LevelEnumType() const { return _levelEnumType; }
    const std::vector<int>& SublevelsRange() const { return _sublevelsRange; }
    /// Drops the order elements `keep` refuses (the manager's check at load).
    template <class Pred>
    void KeepSublevels(Pred keep) {
        std::erase_if(_sublevelsRange, [&](int e) { return !keep(e); });
    }

private:
    Tavrick::LevelType _levelEnumType = Tavrick::LevelType::Main;
    std::vector<int> _sublevelsRange;
};

/// The integer a part of a comma-separated list holds (surrounding blanks and a sign allowed),
/// or false.
bool ParseListInteger(std::string_view part, int& out);

}  // namespace Tavrick
