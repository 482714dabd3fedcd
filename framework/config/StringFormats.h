#pragma once

#include <string>

#include "engine/core/Record.h"

namespace Tavrick {

/// A key and value pair for lists in configuration assets.
struct StringFormats {
    std::string Key;
    std::string Value;

    TAVRICK_RECORD(Key, Value)
};

}  // namespace Tavrick
