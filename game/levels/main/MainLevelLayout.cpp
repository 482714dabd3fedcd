/*
 * Turns a layout's JSON text into a MainLevelLayout, or into nothing and a reason.
 * ReadMainLevelLayout parses first and then hands the result to Check, which returns at the first
 * broken rule, so `error` names one problem even when there are several. The Valid overloads build
 * on one another, from a single number up to a box, car or spot, and AllValid applies the one that
 * fits its list.
 */
#include "game/levels/main/MainLevelLayout.h"

#include <cmath>

#include "engine/core/Json.h"

namespace Tavrick::Game::Levels {

namespace {

// The limit itself passes: -10000 and 10000 are accepted, 10001 is not. Angles and times go
// through the same test as positions.
bool Finite(float v) { return std::isfinite(v) && std::fabs(v) <= MainLevelLayout::MaxCoordinate; }

bool Valid(Engine::Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

bool Valid(const LayoutPose& p) { return Valid(p.position) && Finite(p.yaw); }

bool Valid(const LayoutBox& b) {
    return Valid(b.center) && Valid(b.size) && Finite(b.yaw) && b.size.x > 0 && b.size.y > 0 && b.size.z > 0;
}

bool Valid(const LayoutCar& c) { return Valid(c.position) && Finite(c.yaw) && Finite(c.steer); }

bool Valid(const LayoutSpot& s) {
    // A spot must be able to go out: a positive time, a size that draws.
    return Valid(s.position) && Finite(s.fireQuenchTime) && s.fireQuenchTime > 0 && Finite(s.fireSize) &&
           s.fireSize >= 0;
}

// True for an empty list, which is why Check tests the fire spots for emptiness on its own.
template <class T>
bool AllValid(const std::vector<T>& items) {
    for (const T& item : items)
        if (!Valid(item)) return false;
    return true;
}

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

bool Check(const MainLevelLayout& l, std::string* error) {
    // Exactly the maximum is allowed: 16 spots pass, 17 fail.
    if (l.blocks.size() > MainLevelLayout::MaxBlocks || l.arrows.size() > MainLevelLayout::MaxArrows ||
        l.barriers.size() > MainLevelLayout::MaxBarriers || l.traffic.size() > MainLevelLayout::MaxTraffic ||
        l.checkpoints.size() > MainLevelLayout::MaxCheckpoints || l.fire.spots.size() > MainLevelLayout::MaxSpots)
        return Fail(error, "a list is longer than a sublevel may hold");
    if (l.fire.spots.empty()) return Fail(error, "the fire point has no spot");
    if (!Valid(l.spawn) || !Valid(l.keySlot) || !Valid(l.ground) || !Valid(l.fire.trigger) || !Valid(l.fire.pump))
        return Fail(error, "a pose or box is out of range");
    if (!AllValid(l.blocks) || !AllValid(l.barriers) || !AllValid(l.checkpoints) || !AllValid(l.traffic) ||
        !AllValid(l.fire.spots))
        return Fail(error, "a listed box, car or spot is out of range");
    for (Engine::Vector3 a : l.arrows)
        if (!Valid(a)) return Fail(error, "an arrow is out of range");
    return true;
}

}  // namespace

std::optional<MainLevelLayout> ReadMainLevelLayout(std::string_view text, std::string* error) {
    std::string parseError;
    std::optional<MainLevelLayout> layout = Engine::Json::FromJson<MainLevelLayout>(text, &parseError);
    if (!layout) {
        // The parser may leave its message empty; the caller still gets a reason.
        if (error) *error = parseError.empty() ? "not a layout" : parseError;
        return std::nullopt;
    }
    // On success `error` is not written and keeps its earlier text.
    if (!Check(*layout, error)) return std::nullopt;
    return layout;
}

}  // namespace Tavrick::Game::Levels
