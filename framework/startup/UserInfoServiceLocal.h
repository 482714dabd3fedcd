#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Record.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick {

/// The saved facts about the player's launches; dates as decimal tick texts.
struct UserInfoSaveVO {
    std::string InstallDate;
    std::string PreviousLaunchDate;
    int SessionCount = 0;
    int PlayingDaysCount = 0;
    std::string Name;
    TAVRICK_RECORD(InstallDate, PreviousLaunchDate, SessionCount, PlayingDaysCount, Name)
};

/// Counts launches and playing days, keeps the install date and the player's name, and holds
/// the deep link that opened this launch.
class UserInfoServiceLocal : public Service, public IUserInfoService {
    TAVRICK_SERVICE_BIND(IUserInfoService)

public:
    static constexpr const char* SAVE_KEY = "UserInfoServiceLocal";

    void Load() override;

    bool IsFirstLaunch() override { return _saveVO->SessionCount == 0; }
    Engine::DateTime InstallDate() override;
    Engine::DateTime PreviousLaunchDate() override { return _previousLaunchDate; }
    int PlayingDaysCount() override { return _saveVO->PlayingDaysCount; }
    int SessionCount() override { return _saveVO->SessionCount; }
    std::string DeepLink() override { return _deepLink; }
    void SetDeepLink(const std::string& deepLink) override { _deepLink = deepLink; }
    std::string PlayerName() override { return _playerName; }
    void SetPlayerName(const std::string& playerName) override;

    const UserInfoSaveVO& Record() const { return *_saveVO; }

    /// A deep link used inside the engine's editor only, which this program never is.
    std::string _debugDeepLink;
    /// The name until a saved one replaces it (scene data).
    std::string _playerName;

private:
    void TryFixSavedDate();

    InjectService<Saves::ISaveService> _saveManager{this};
    std::optional<Engine::DateTime> _installDate;
    std::string _deepLink;
    std::shared_ptr<UserInfoSaveVO> _saveVO = std::make_shared<UserInfoSaveVO>();
    Engine::DateTime _previousLaunchDate;
};

}  // namespace Tavrick
