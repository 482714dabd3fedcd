#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Utils {

/// Lists as JSON in the record serialiser's wrapper form {"Items":[...]}.
class JsonUtilityArray {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        TAVRICK_RECORD(Items)
    };

    /// The wrapper's `Items`; text that does not parse as the wrapper gives an empty list and an
    /// error line.
    template <class T>
    static std::vector<T> FromJsonArray(std::string_view json) {
        std::string error;
        auto wrapper = Engine::Json::FromJson<Wrapper<T>>(json, &error);
        if (!wrapper) {
            Engine::Debug::LogError("JsonUtilityArray.FromJsonArray: " + error);
            return {};
        }
        return std::move(wrapper->Items);
    }

    template <class T>
    static std::string ToJsonArray(const std::vector<T>& array, bool prettyPrint = false) {
        return Engine::Json::ToJson(Wrapper<T>{array}, prettyPrint);
    }
};

}  // namespace Tavrick::Utils
