/*
 * Trims loaded yard layouts in place, so that the code building the yards can rely on their counts
 * and indices. A tangle yard is settled in two passes, hydrants before hoses, because a hose is
 * judged against the final hydrant list. Entries that pass keep their order, and each change
 * writes a warning naming the source.
 */
#include "game/sublevels/SublevelLayouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

TAVRICK_ASSET_RECORD_JSON(TangleLayout)
TAVRICK_ASSET_RECORD_JSON(ShooterLayout)

namespace {

bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Layout positions stay within a small yard.
bool InYard(Engine::Vector3 v) { return Finite(v) && std::fabs(v.x) <= 100 && std::fabs(v.y) <= 100 && std::fabs(v.z) <= 100; }

void Drop(std::string_view source, const std::string& what) {
    Engine::Debug::LogWarning("SublevelLayout " + std::string(source) + ": " + what + " left out");
}

}  // namespace

void TangleLayout::Sanitize(std::string_view source) {
    if (hydrants.size() > MaxHydrants) {
        Drop(source, std::to_string(hydrants.size() - MaxHydrants) + " hydrants beyond " + std::to_string(MaxHydrants));
        hydrants.resize(MaxHydrants);
    }
    // A stray hydrant is moved, not removed: hoses refer to hydrants by index, and erasing hydrant
    // 2 would make a hose on hydrant 3 point at the wrong one.
    for (size_t i = 0; i < hydrants.size(); ++i)
        if (!InYard(hydrants[i])) {
            Engine::Debug::LogWarning("SublevelLayout " + std::string(source) + ": hydrant " + std::to_string(i) +
                                      " outside the yard, placed at the origin");
            hydrants[i] = {};
        }
    std::vector<HoseLayout> kept;
    std::vector<int> types, taken;
    for (size_t i = 0; i < hoses.size(); ++i) {
        const HoseLayout& h = hoses[i];
        const std::string name = "hose " + std::to_string(i);
        // The limit counts hoses kept, not hoses read: with seven hoses of which only the second
        // is bad, the other six all stay.
        if (kept.size() >= MaxHoses) {
            Drop(source, name + " beyond " + std::to_string(MaxHoses));
            continue;
        }
        // Only hoses already kept block a colour or a hydrant, so the first valid hose wins a
        // clash and a dropped one reserves nothing.
        const bool typeOk = h.type >= 1 && h.type <= 9 && std::find(types.begin(), types.end(), h.type) == types.end();
        const bool hydrantOk = h.hydrant >= 0 && h.hydrant < static_cast<int>(hydrants.size()) &&
                               std::find(taken.begin(), taken.end(), h.hydrant) == taken.end();
        const bool shapeOk = std::isfinite(h.length) && h.length >= 0.5f && h.length <= 40.0f && h.segments >= 1 &&
                             h.segments <= MaxSegments && InYard(h.fighter);
        if (!typeOk || !hydrantOk || !shapeOk) {
            Drop(source, name + (!typeOk ? " (colour)" : !hydrantOk ? " (hydrant)" : " (shape)"));
            continue;
        }
        types.push_back(h.type);
        taken.push_back(h.hydrant);
        kept.push_back(h);
    }
    hoses = std::move(kept);
}

bool ShooterLayout::Sanitize(std::string_view source) {
    std::vector<Engine::Vector3> kept;
    for (size_t i = 0; i < bins.size(); ++i) {
        // A bad bin does not use up one of the MaxBins places.
        if (kept.size() >= MaxBins || !InYard(bins[i])) {
            Drop(source, "bin " + std::to_string(i));
            continue;
        }
        kept.push_back(bins[i]);
    }
    bins = std::move(kept);
    if (bins.empty()) {
        // Nothing to hit: the yard could never be won.
        Engine::Debug::LogWarning("SublevelLayout " + std::string(source) + ": no bin left, the yard is refused");
        return false;
    }
    return true;
}

}  // namespace Tavrick::Sublevels
