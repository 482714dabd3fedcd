/*
 * Gives events their map form and their validity: AsDictionary copies the parameter map,
 * Referenced shares it, and a failed check logs and clears the valid flag without throwing.
 */
#include "eventsdk/GameEventTRD.h"

#include "eventsdk/Logger.h"

namespace TavrickDL {

MapPtr GameEventBase::AsDictionary() const {
    auto map = std::make_shared<ParamMap>();
    map->Set("eventName", Value(_name));
    map->Set("eventParams", Value(std::make_shared<ParamMap>(*parameters.AsDictionary())));
    return map;
}

std::shared_ptr<const GameEventBase> GameEventBase::Referenced() const {
    return std::make_shared<const GameEventBase>(*this, ReferenceTag{});
}

void GameEventBase::Fail(std::string_view message) {
    Logger::LogError(message);
    _valid = false;
}

GameEventTRD::GameEventTRD(std::string name) {
    if (name.empty()) {
        Fail("Name cannot be null or empty");
        return;
    }
    // Set only after the check, so an invalid event leaves the constructor with an empty name.
    _name = std::move(name);
}

}  // namespace TavrickDL
