#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Tavrick::Sublevels {

/// One hose of a tangle yard: its colour, the hydrant its end starts on and where its fire
/// fighter stands.
struct HoseLayout {
    int type = 1;
    int hydrant = 0;
    Engine::Vector3 fighter;
    float length = 6.0f;
    int segments = 12;
    TAVRICK_RECORD(type, hydrant, fighter, length, segments)
};

/// A tangle yard as stored under "levels/tangle/SubLevel_{n}".
class TangleLayout : public Engine::ScriptableObject {
public:
    static constexpr size_t MaxHydrants = 12;
    static constexpr size_t MaxHoses = 6;
    static constexpr int MaxSegments = 60;

    std::vector<Engine::Vector3> hydrants;
    std::vector<HoseLayout> hoses;
    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, hydrants, hoses)

    /// Drops what cannot be built (too many hydrants or hoses, an unknown or repeated colour,
    /// a missing or shared hydrant, a length or link count out of range), one log line each.
    void Sanitize(std::string_view source);
};

/// A shooter yard as stored under "levels/shooter/Yard_{n}": the bins' positions.
class ShooterLayout : public Engine::ScriptableObject {
public:
    static constexpr size_t MaxBins = 8;

    std::vector<Engine::Vector3> bins;
    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, bins)

    /// Keeps at most `MaxBins` bins with finite positions, one log line per drop; false, with a
    /// log line, when no bin is left (the yard is refused).
    [[nodiscard]] bool Sanitize(std::string_view source);
};

}  // namespace Tavrick::Sublevels
