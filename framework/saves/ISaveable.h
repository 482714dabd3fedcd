#pragma once

#include <string>

#include "engine/core/Record.h"

namespace Tavrick::Saves {

/// A service that writes its own member of the save document.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    /// The member's name in the document.
    virtual std::string SaveId() const = 0;
    /// The member's value, asked for at every write: an object of strings, booleans, integers,
    /// lists and nested objects (no nulls).
    virtual Engine::Json::OrderedValue Save() = 0;
};

}  // namespace Tavrick::Saves
