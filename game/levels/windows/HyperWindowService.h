#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceWithConfig.h"
#include "game/levels/windows/HyperWindowConfig.h"
#include "game/levels/windows/HyperWindowData.h"
#include "game/levels/windows/HyperWindowModel.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Tavrick::Analytics {
class IAnalyticsManager;
}
namespace Tavrick::Skins {
class SkinsManager;
}

namespace Tavrick {

/// Shows the framework's result windows (tap to start, in game, level failed, level complete)
/// as popups by their `POPUP` ids, fills them from one reused record per window, sends the
/// level analytics and pays the level's coins. Bound under its own class when loaded.
class HyperWindowService : public ServiceWithConfigOf<HyperWindowConfig> {
public:
    using Callback = std::function<void()>;

    /// The base load, then binds itself and takes the theme, analytics and popup services.
    void Load() override;

    void ShowCompleteWin(const std::string& level, int coins, int baseCoins, const std::string& xMultipler,
                         int rewardedCoinsNum, Callback CallbackButtonNext, Callback CallbackButtonX, float playTime,
                         float PromoProgress = -1, Callback CallbackButtonNoThanks = nullptr,
                         Engine::Sprite* PromoIcon = nullptr);
    void HideComplete();
    void ShowInGame(const std::string& lvl, const std::string& coins);
    void HideInGame();
    void ShowFailWin(const std::string& level, float playTime, Callback CallbackButtonRestart,
                     bool IsNeedInterstitialOnClose);
    void HideFai();
    void ShowTapWin(int level, int money, Callback CallbackButtonTap);
    void HideTap();
    /// The format text of a text object, by its name; "{0}" when the configuration has none.
    std::string GetFormatByGO(const Engine::GameObject* object) const;
    void HideAllWins();
    void SendLevelCompleteAnalytics(int level, float time);
    void SendLevelFailedAnalytics(int level, float time);
    void SendLevelStartedAnalytics(int level);
    void SendLevelRestartAnalytics(int level);
    /// Shows the open window of that id again with `data`, or opens its popup over the others.
    void ShowCustomWin(POPUP id, std::shared_ptr<HyperWinowData> data);

    /// Removes the first model of the id and closes its popup.
    void HideWin(POPUP id);
    /// One model per open window id.
    const std::vector<HyperWindowModel>& WinInstances() const { return _winInstances; }

protected:
    void OnDestroy() override;

private:
    /// The application version with "." as "_", kept after the first use.
    const std::string& VersionKey();
    /// The open window of the id, or null; models of windows that went are dropped.
    HyperBaseWindow* FindWindow(POPUP id);
    void OnWindowCreated(POPUP id, Popup* popup);
    void ApplyThemes();

    std::vector<HyperWindowModel> _winInstances;
    std::shared_ptr<HyperLevelCompleteData> _completeData;
    std::shared_ptr<HyperInGameData> _inGameData;
    std::shared_ptr<HyperFailData> _failData;
    std::shared_ptr<HyperInGameData> _tapData;
    Engine::Ref<Skins::SkinsManager> _skinsManager;
    Engine::Ref<Analytics::IAnalyticsManager> _analytics;
    Engine::Ref<IPopupsManager> _popups;
    std::string _versionKey;
    bool _versionKnown = false;
    bool _bound = false;
};

}  // namespace Tavrick
