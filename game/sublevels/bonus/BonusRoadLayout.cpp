/*
 * Decides whether a stored road can be built. A bad start, finish or ground refuses the whole road
 * before the lists are touched, while a bad barrier or coin costs only itself. The survivors keep
 * their order.
 */
#include "game/sublevels/bonus/BonusRoadLayout.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

TAVRICK_ASSET_RECORD_JSON(BonusRoadLayout)

namespace {

using Game::Levels::LayoutBox;
using Game::Levels::LayoutPose;

bool InWorld(float v) { return std::isfinite(v) && std::fabs(v) <= BonusRoad::MaxCoordinate; }
bool InWorld(Engine::Vector3 v) { return InWorld(v.x) && InWorld(v.y) && InWorld(v.z); }
// Yaw is held to the coordinate bound, not to a single turn.
bool Buildable(const LayoutPose& pose) { return InWorld(pose.position) && InWorld(pose.yaw); }
bool Buildable(const LayoutBox& box) {
    const Engine::Vector3 s = box.size;
    // Centre and size are bounded separately, so a box centred on the limit may reach half its
    // size past it.
    return InWorld(box.center) && InWorld(box.yaw) && InWorld(s) && s.x > 0 && s.y > 0 && s.z > 0;
}

void Warn(std::string_view source, const std::string& what) {
    Engine::Debug::LogWarning("BonusRoadLayout " + std::string(source) + ": " + what);
}

}  // namespace

bool BonusRoad::Sanitize(std::string_view source) {
    if (!Buildable(start) || !Buildable(finish) || !Buildable(ground)) {
        Warn(source, std::string("refused: ") + (!Buildable(start) ? "the start" : !Buildable(finish) ? "the finish" : "the ground") +
                         " cannot be built");
        return false;
    }
    // Standing on the finish, the truck's way to it has no direction: the road could never end.
    if ((finish.position - start.position).sqrMagnitude() < 1.0f) {
        // The distance is squared: offsets of 0.6 on two axes give 0.72 and are refused, exactly
        // one unit passes.
        Warn(source, "refused: the finish stands on the start");
        return false;
    }
    std::vector<LayoutBox> keptBarriers;
    for (size_t i = 0; i < barriers.size(); ++i) {
        // The limit counts kept barriers, so with 130 listed and two unbuildable ones first, the
        // other 128 all stay.
        if (keptBarriers.size() >= MaxBarriers || !Buildable(barriers[i])) {
            Warn(source, "barrier " + std::to_string(i) + " left out");
            continue;
        }
        keptBarriers.push_back(barriers[i]);
    }
    barriers = std::move(keptBarriers);
    std::vector<BonusCoinLayout> keptCoins;
    for (size_t i = 0; i < coins.size(); ++i) {
        const BonusCoinLayout& c = coins[i];
        if (keptCoins.size() >= MaxCoins || !InWorld(c.position) || c.count < 1 || c.count > MaxCoinCount) {
            Warn(source, "coin " + std::to_string(i) + " left out");
            continue;
        }
        keptCoins.push_back(c);
    }
    coins = std::move(keptCoins);
    // A road left with no barriers or coins still passes.
    return true;
}

}  // namespace Tavrick::Sublevels
