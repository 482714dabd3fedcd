#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace Tavrick {

/// Facts about the player's launches.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;

    /// True while the saved launch count is 0.
    virtual bool IsFirstLaunch() = 0;
    virtual Engine::DateTime InstallDate() = 0;
    /// The previous launch's time as read at load (now on the first launch).
    virtual Engine::DateTime PreviousLaunchDate() = 0;
    virtual int PlayingDaysCount() = 0;
    /// Launches after the first (0 during the first launch).
    virtual int SessionCount() = 0;
    /// The deep link that opened this launch; not saved.
    virtual std::string DeepLink() = 0;
    virtual void SetDeepLink(const std::string& deepLink) = 0;
    virtual std::string PlayerName() = 0;
    virtual void SetPlayerName(const std::string& playerName) = 0;
};

}  // namespace Tavrick
