#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "eventsdk/Value.h"

namespace TavrickDL {

/// An ordered parameter map for events and products.
class Params {
public:
    Params() : _params(std::make_shared<ParamMap>()) {}
    /// A copy of the other's map.
    Params(const Params& other) : _params(std::make_shared<ParamMap>(*other._params)) {}
    Params& operator=(const Params& other) {
        if (this != &other) _params = std::make_shared<ParamMap>(*other._params);
        return *this;
    }
    virtual ~Params() = default;

    /// Sets the value under `key`; an existing key keeps its place.
    Params& AddParam(std::string_view key, Value value);
    /// Stores the nested record's own map, so later changes to it show here.
    Params& AddParam(std::string_view key, const Params& nested);
    /// Stores a date-time as its "yyyy-MM-dd HH:mm:ss.fff" text, unconverted.
    Params& AddParam(std::string_view key, const Engine::DateTime& time);
    /// The value under `key`, null when absent.
    Value GetParam(std::string_view key) const;
    /// The map itself (not a copy).
    const MapPtr& AsDictionary() const { return _params; }
    /// Parameters that are `other`'s map itself, not a copy: changes show in both.
    static Params Sharing(const Params& other) { return Params(other._params); }

protected:
    explicit Params(MapPtr map) : _params(std::move(map)) {}

    MapPtr _params;
};

}  // namespace TavrickDL
