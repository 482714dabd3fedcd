#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers (bit i = layer i), as scenes author physics masks. Converts freely to and
/// from the plain integer mask the queries take.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}    // NOLINT: masks are integers in every API
    constexpr operator int() const { return value; }  // NOLINT

    /// Whether the mask holds `layer` (taken modulo 32).
    constexpr bool Contains(int layer) const { return (value & (1 << (layer & 31))) != 0; }

    /// The layer named `name`, or -1. The project names layers 0 "Default", 1 "TransparentFX",
    /// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; games name the others with SetLayerName.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer 0-31 (an empty name unnames it). Names are project settings: an engine
    /// reset keeps them.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
