#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "eventsdk/Params.h"

namespace TavrickDL {

/// What every SDK event has: a name and its parameters. An event whose construction failed an
/// argument check (the error was logged) is invalid, and recording it stores nothing.
class GameEventBase {
public:
    virtual ~GameEventBase() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsValid() const { return _valid; }

    /// A new map: "eventName" first, then "eventParams" as a copy of the parameters.
    MapPtr AsDictionary() const;
    /// The event as the result of recording it refers to it: the same name, and this event's
    /// parameter map itself rather than a copy (a copy of every recorded event's parameters
    /// showed in the cost of recording).
    std::shared_ptr<const GameEventBase> Referenced() const;

    Params parameters;

protected:
    GameEventBase() = default;
    struct ReferenceTag {};

public:
    GameEventBase(const GameEventBase& other, ReferenceTag)
        : parameters(Params::Sharing(other.parameters)), _name(other._name), _valid(other._valid) {}
    GameEventBase(const GameEventBase&) = default;

protected:
    /// Logs `message` as the failed check and marks the event invalid.
    void Fail(std::string_view message);

    std::string _name;
    bool _valid = true;
};

/// The builder side, returning the concrete event for chaining.
template <class T>
class GameEvent : public GameEventBase {
public:
    T& AddParam(std::string_view key, Value value) {
        parameters.AddParam(key, std::move(value));
        return static_cast<T&>(*this);
    }
    T& AddParam(std::string_view key, const Params& nested) {
        parameters.AddParam(key, nested);
        return static_cast<T&>(*this);
    }
    T& AddParam(std::string_view key, const Engine::DateTime& time) {
        parameters.AddParam(key, time);
        return static_cast<T&>(*this);
    }
};

/// A plain named event.
class GameEventTRD : public GameEvent<GameEventTRD> {
public:
    /// An empty name logs "Name cannot be null or empty" and makes an invalid event.
    explicit GameEventTRD(std::string name);
};

}  // namespace TavrickDL
