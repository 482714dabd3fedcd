#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Skins {

/// One group's stored state.
struct SkinGroupVO {
    int GroupIndex = 0;
    /// Index in the group's themes; one outside them means no active theme.
    int ActiveSkinIndex = 0;
    /// Theme names the player unlocked, no duplicates.
    std::vector<std::string> UnlockedSkins;

    void UnlockSkin(const std::string& id);

    TAVRICK_RECORD(GroupIndex, ActiveSkinIndex, UnlockedSkins)
};

/// The record kept in the save member "theme_manager".
struct SkinsSaveVO {
    std::vector<SkinGroupVO> Groups;

    bool HasGroup(int id) const;
    /// The last record of the group; created (index 0, nothing unlocked) when there is none.
    SkinGroupVO& GetGroup(int id);

    TAVRICK_RECORD(Groups)
};

}  // namespace Tavrick::Skins
