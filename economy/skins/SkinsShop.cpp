/*
 * Builds the shop's cells from two sources, the sold or special themes of the shop service and the
 * steps of the progress unlocker. Enabling subscribes to the manager's unlock and activation
 * events, and both lead to `RefreshUI`, which destroys the old cells and builds the list anew.
 * `AddElement` drops repeated names, so the order of the passes decides which entry a theme's cell
 * gets.
 */
#include "economy/skins/SkinsShop.h"

#include <algorithm>

#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/skins/WantBuyPopup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Skins {

void SkinsShop::OnEnable() {
    _skinsShopConfig = ServiceLocator::Get<SkinsShopService>();
    _skinsProgressUnlocker = ServiceLocator::Get<SkinsProgressUnlocker>();
    // The handlers capture `this`, so the subscriptions must end in `OnDisable`, before the shop
    // can go away.
    _activated = SkinsManager::SkinActivatedEvent().Subscribe([this] { RefreshUI(); });
    _unlocked = SkinsManager::SkinUnlockedEvent().Subscribe([this] { RefreshUI(); });
    RefreshUI();
}

void SkinsShop::OnDisable() {
    _activated.Reset();
    _unlocked.Reset();
}

void SkinsShop::RefreshUI() {
    // Walking backwards keeps the remaining indices valid even if a child leaves the container at
    // once.
    if (Engine::Transform* container = _contentContainer.Get())
        for (int i = container->childCount() - 1; i >= 0; --i) Engine::Destroy(container->GetChild(i)->gameObject());
    _allReadyAddedList.clear();
    if (_skinsShopConfig) {
        // Copies: a cell's click may rebuild the list while a pass runs.
        const std::vector<SkinsShopElementConfig> skins = _skinsShopConfig->Skins();
        // An entry can match several passes: one with `UnlockByTotalValue` and a currency also
        // counts as priced. It gets its cell here, and the later passes skip its name.
        for (const auto& e : skins)
            if (e.UnlockByTotalValue && e.GroupID == _skinsGroupID) AddElement(e.SkinID, &e);
        for (const auto& e : skins)
            if (!e.CustomLogic.empty() && e.GroupID == _skinsGroupID) AddElement(e.SkinID, &e);
        for (const auto& e : skins)
            if (e.IsUnlockByPrice() && e.GroupID == _skinsGroupID) AddElement(e.SkinID, &e);
    }
    if (_skinsProgressUnlocker) {
        const std::vector<SkinsProgressStep> steps = _skinsProgressUnlocker->GetAllSteps();
        // A step names its theme's group: a shop of another group has no cell for it.
        for (const auto& step : steps)
            if (step.UnlockedGroupID == _skinsGroupID) AddElement(step.UnlockedSkinName, nullptr);
    }
}

void SkinsShop::AddElement(const std::string& skinID, const SkinsShopElementConfig* config) {
    if (std::find(_allReadyAddedList.begin(), _allReadyAddedList.end(), skinID) != _allReadyAddedList.end()) return;
    // Recorded before the lookup, so a missing theme is warned about once per rebuild, not once
    // per entry.
    _allReadyAddedList.push_back(skinID);
    // A theme the shop's group lacks gets no cell.
    if (!SkinsManager::GetSkinByID(skinID, _skinsGroupID)) {
        Engine::Debug::LogWarning("SkinsShop: no theme " + skinID + " in group " + std::to_string(_skinsGroupID), this);
        return;
    }
    if (!_contentItemPrefab) return;
    Engine::GameObject* cell =
        Engine::Instantiate(*_contentItemPrefab, Engine::Vector3::zero(), Engine::Quaternion::identity(), _contentContainer.Get());
    if (!cell) return;
    // `config` points into the local copy held by `RefreshUI`, so the cell must copy what it
    // keeps.
    if (auto* element = cell->GetComponent<SkinsShopElement>()) element->Init(skinID, _skinsGroupID, config, wantBuyPopup.Get());
}

}  // namespace Tavrick::Skins
