#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Tavrick::RemoteConfig {

/// What a component offers to the remote-bound components: its serialised fields by name.
/// A component lists its fields with TAVRICK_RECORD and derives from `RemoteConfigurableOf`.
class RemoteConfigurable {
public:
    virtual ~RemoteConfigurable() = default;
    /// Sets one field; false when there is no such field or the value does not fit it.
    virtual bool SetRemoteField(std::string_view fieldName, const Engine::Json::Value& value, std::string* error) = 0;
    /// Overwrites the fields from JSON text by member name; false leaves them as they were.
    virtual bool OverwriteFromRemoteJson(std::string_view json, std::string* error) = 0;
    /// The fields as JSON, in declared order.
    virtual Engine::Json::OrderedValue RemoteFieldsJson() const = 0;
};

template <class Derived>
class RemoteConfigurableOf : public RemoteConfigurable {
public:
    bool SetRemoteField(std::string_view fieldName, const Engine::Json::Value& value, std::string* error) override {
        return Engine::Json::SetField(Self(), fieldName, value, error);
    }
    bool OverwriteFromRemoteJson(std::string_view json, std::string* error) override {
        return Engine::Json::FromJsonOverwrite(json, Self(), error);
    }
    Engine::Json::OrderedValue RemoteFieldsJson() const override {
        return Engine::Json::ToValue(static_cast<const Derived&>(*this));
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace Tavrick::RemoteConfig
