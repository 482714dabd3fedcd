#pragma once

// Records: plain classes whose fields travel as JSON. A class names its fields once, in
// declared order:
//
//     struct LevelSave {
//         int level = 1;
//         std::string _name;
//         std::vector<int> stars;
//         TAVRICK_RECORD(level, _name, stars)
//     };
//
// A derived record lists its base first: TAVRICK_RECORD_DERIVED(Base, extraField, ...).
//
// This header is all a record's declaration needs; it names the JSON types without the JSON
// library. The conversions (`Json::ToJson`, `Json::FromJsonOverwrite`, ...) and their rules are
// in engine/core/Json.h, which only the files that convert include.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/ForEachMacro.h"

#define TAVRICK_RECORD_VISIT_(f) v(#f, f);

#define TAVRICK_RECORD_BODY_(first, ...)                     \
    template <class TavrickVisitor>                          \
    void VisitFields(TavrickVisitor&& v) {                   \
        first;                                               \
        TAVRICK_FOR_EACH(TAVRICK_RECORD_VISIT_, __VA_ARGS__) \
    }                                                        \
    template <class TavrickVisitor>                          \
    void VisitFields(TavrickVisitor&& v) const {             \
        first;                                               \
        TAVRICK_FOR_EACH(TAVRICK_RECORD_VISIT_, __VA_ARGS__) \
    }

#define TAVRICK_RECORD(...) TAVRICK_RECORD_BODY_((void)v, __VA_ARGS__)
#define TAVRICK_RECORD_DERIVED(Base, ...) TAVRICK_RECORD_BODY_(Base::VisitFields(v), __VA_ARGS__)

/// For asset records (classes derived from ScriptableObject): the field list plus the virtual
/// JSON entry points, so a record reached through its base class reads and writes its own
/// fields. `Base` is the direct base (ScriptableObject or another asset record). The entry
/// points are defined once, in the class's .cpp, by TAVRICK_ASSET_RECORD_JSON(Class) from
/// engine/core/Json.h; without it the link fails with an undefined reference to the class's
/// vtable or its ToJsonValue.
#define TAVRICK_ASSET_RECORD(Base, ...)                        \
    TAVRICK_RECORD_DERIVED(Base, __VA_ARGS__)                  \
    ::Engine::Json::OrderedValue ToJsonValue() const override; \
    bool OverwriteFromJsonValue(const ::Engine::Json::Value& j, std::string* error) override;

namespace Engine::Json {

using Value = nlohmann::json;
using OrderedValue = nlohmann::ordered_json;

/// The conversions of record type T, for templates that hold records they only name (a
/// type-erased holder). Defined in engine/core/Json.h: a template that reaches for it compiles
/// where it is instantiated only if that file includes Json.h, so the library stays out of the
/// header that declares the template.
template <class T>
struct RecordCodec;

}  // namespace Engine::Json
