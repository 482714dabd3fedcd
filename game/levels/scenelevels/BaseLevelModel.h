#pragma once

#include <string>

#include "engine/core/Record.h"

namespace Tavrick::Services {

/// One level of a project's level list: its number and its kind. Projects derive their own
/// models; the base fields are what the save keeps of the current one.
class BaseLevelModel {
public:
    BaseLevelModel() = default;
    BaseLevelModel(int level, std::string levelType) : _level(level), _levelType(std::move(levelType)) {}
    BaseLevelModel(const BaseLevelModel&) = default;
    BaseLevelModel& operator=(const BaseLevelModel&) = default;
    virtual ~BaseLevelModel() = default;

    int Level() const { return _level; }
    const std::string& LevelType() const { return _levelType; }

    int _level = 0;
    std::string _levelType = "default";

    TAVRICK_RECORD(_level, _levelType)
};

}  // namespace Tavrick::Services
