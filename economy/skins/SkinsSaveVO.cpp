/*
 * Finds or creates theme records by `GroupIndex` and keeps a group's unlocked names free of
 * duplicates.
 */
#include "economy/skins/SkinsSaveVO.h"

#include <algorithm>

namespace Tavrick::Skins {

void SkinGroupVO::UnlockSkin(const std::string& id) {
    if (std::find(UnlockedSkins.begin(), UnlockedSkins.end(), id) == UnlockedSkins.end()) UnlockedSkins.push_back(id);
}

bool SkinsSaveVO::HasGroup(int id) const {
    return std::any_of(Groups.begin(), Groups.end(), [id](const SkinGroupVO& g) { return g.GroupIndex == id; });
}

SkinGroupVO& SkinsSaveVO::GetGroup(int id) {
    for (auto it = Groups.rbegin(); it != Groups.rend(); ++it)
        if (it->GroupIndex == id) return *it;
    // Growing the vector may move its records, so references from earlier calls must not be kept.
    Groups.push_back(SkinGroupVO{id, 0, {}});
    return Groups.back();
}

}  // namespace Tavrick::Skins
