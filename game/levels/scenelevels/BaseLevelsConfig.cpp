/*
 * Holds the process-wide table in which configuration classes are registered by name and later
 * looked up.
 */
#include "game/levels/scenelevels/BaseLevelsConfig.h"

#include <map>

namespace Tavrick::Services {

namespace {

// Created on first use, so a registration during static initialisation already finds a live map.
std::map<std::string, const ConfigTypeInfo*>& Classes() {
    static std::map<std::string, const ConfigTypeInfo*> classes;
    return classes;
}

}  // namespace

void BaseLevelsConfig::Register(const std::string& className, const ConfigTypeInfo& type) {
    // A repeated name replaces the earlier entry, and only the address of `type` is kept.
    Classes()[className] = &type;
}

const ConfigTypeInfo* BaseLevelsConfig::FindClass(const std::string& className) {
    auto it = Classes().find(className);
    return it == Classes().end() ? nullptr : it->second;
}

}  // namespace Tavrick::Services
