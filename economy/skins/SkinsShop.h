#pragma once

#include <string>
#include <vector>

#include "economy/skins/SkinsShopConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Skins {

class SkinsManager;
class SkinsProgressUnlocker;
class SkinsShopService;
class WantBuyPopup;

/// The skins shop's list: one cell per VIP, custom, priced and progress theme of its group,
/// rebuilt whenever a theme is unlocked or activated while it is enabled.
class SkinsShop : public Engine::Behaviour {
public:
    void RefreshUI();
    void AddElement(const std::string& skinID, const SkinsShopElementConfig* config);

    Engine::Ref<Engine::Transform> _contentContainer;
    /// The cell template; it carries a `SkinsShopElement`.
    const Engine::Prefab* _contentItemPrefab = nullptr;
    int _skinsGroupID = 1;
    std::vector<std::string> _allReadyAddedList;
    /// Handed to every cell; null: the cells buy directly.
    Engine::Ref<WantBuyPopup> wantBuyPopup;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SkinsShopService* _skinsShopConfig = nullptr;
    SkinsProgressUnlocker* _skinsProgressUnlocker = nullptr;
    Engine::Subscription _activated;
    Engine::Subscription _unlocked;
};

}  // namespace Tavrick::Skins
