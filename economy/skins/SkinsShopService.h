#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/skins/themes/IThemeCustomLogicBehavior.h"
#include "economy/skins/SkinsShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Skins {

/// The skins shop's entries and their custom logic objects. Bound under its own class.
class SkinsShopService : public ServiceWithConfigOf<SkinsShopServiceConfig> {
    TAVRICK_SERVICE_BIND(SkinsShopService)

public:
    static constexpr const char* LOGIC_ADDRESS_PREFIX = "ThemeBehaviors/";

    /// Loaded at once; the logic objects are built afterwards, without waiting.
    void Load() override;

    const std::vector<SkinsShopElementConfig>& Skins() const;
    /// Builds the logic object at "ThemeBehaviors/" + the name under this object; the first
    /// finished instance of a name is registered.
    Engine::Task<void> SetupCustomLogic(std::string customLogicName);
    /// The logic registered under the name; null before it finished, or when its object has none.
    IThemeCustomLogicBehavior* GetSkinCustomLogic(const std::string& skinId) const;

    bool _readMe = false;

private:
    std::map<std::string, Engine::Ref<IThemeCustomLogicBehavior>> _customSkinsLogics;
};

/// Progress steps (level numbers) that unlock themes. Bound under its own class.
class SkinsProgressUnlocker : public ServiceWithConfigOf<SkinsProgressUnlockerConfig> {
    TAVRICK_SERVICE_BIND(SkinsProgressUnlocker)

public:
    /// Unlocks the themes of every step with the id, activating them when asked.
    void TakeStepReward(int stepId, bool activateSkin);
    /// The first step naming the theme; -1 when none.
    int GetStepIDForSkin(const std::string& skinName) const;
    /// The theme of the first step with the id; empty when none.
    std::string GetSkinForStepID(int stepID) const;
    const std::vector<SkinsProgressStep>& GetAllSteps() const;

    /// The name of each theme a step unlocked.
    Engine::Event<const std::string&> SkinUnlokedForProgressEvent;
    bool _readMe = false;
};

}  // namespace Tavrick::Skins
