/*
 * Serves the shop's entries with their custom logic objects, and the level steps that unlock
 * themes. Load starts a coroutine for each entry that names custom logic; on success it fills the
 * map GetSkinCustomLogic reads, so a lookup can give null for some frames after Load. The step
 * class reads its own configuration and leaves unlocking and activation to SkinsManager.
 */
#include "economy/skins/SkinsShopService.h"

#include "economy/skins/SkinsManager.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tavrick::Skins {

namespace {
// Returned by reference while there is no configuration, so these must outlive the call; a
// temporary would dangle.
const std::vector<SkinsShopElementConfig> kNoSkins;
const std::vector<SkinsProgressStep> kNoSteps;
}  // namespace

void SkinsShopService::Load() {
    ServiceWithConfig::Load();
    for (const SkinsShopElementConfig& entry : Skins())
        if (!entry.CustomLogic.empty()) StartCoroutine(SetupCustomLogic(entry.CustomLogic));
}

const std::vector<SkinsShopElementConfig>& SkinsShopService::Skins() const {
    return Config() ? Config()->_skins : kNoSkins;
}

// The name is taken by value: the coroutine frame then owns its copy across the frames it waits,
// whatever happens to the configuration entry it came from.
Engine::Task<void> SkinsShopService::SetupCustomLogic(std::string customLogicName) {
    auto handle = Engine::Addressables::InstantiateAsync(LOGIC_ADDRESS_PREFIX + customLogicName, transform(), false);
    while (!handle.IsDone()) co_await Engine::NextFrame();
    Engine::GameObject* instance = handle.Result();
    if (!instance) co_return;
    // Tested after the wait, because two entries with the same name can both be loading at once;
    // the later one stops here.
    if (_customSkinsLogics.count(customLogicName)) co_return;
    IThemeCustomLogicBehavior* logic = nullptr;
    // Each cast overwrites `logic`, so after the loop it is null unless the break kept a match.
    for (Engine::Component* c : instance->GetComponents<Engine::Component>())
        if ((logic = dynamic_cast<IThemeCustomLogicBehavior*>(c))) break;
    if (!logic) {
        Engine::Debug::LogWarning("SkinsShopService: " + customLogicName + " has no custom logic component", this);
        co_return;
    }
    _customSkinsLogics.emplace(customLogicName, logic);
}

IThemeCustomLogicBehavior* SkinsShopService::GetSkinCustomLogic(const std::string& skinId) const {
    auto it = _customSkinsLogics.find(skinId);
    return it == _customSkinsLogics.end() ? nullptr : it->second.Get();
}

void SkinsProgressUnlocker::TakeStepReward(int stepId, bool activateSkin) {
    Engine::Debug::Log("SkinsProgressUnlocker: TakeStepReward " + std::to_string(stepId), this);
    auto* manager = ServiceLocator::Get<SkinsManager>(true);
    for (const SkinsProgressStep& step : GetAllSteps()) {
        if (step.StepID != stepId) continue;
        // An unknown theme skips its own step, with no unlock and no event; later steps with the
        // same id are still handled.
        if (!SkinsManager::GetSkinByID(step.UnlockedSkinName, step.UnlockedGroupID)) {
            Engine::Debug::LogWarning(
                "SkinsProgressUnlocker: TakeStepReward not founded skin with name " + step.UnlockedSkinName, this);
            continue;
        }
        if (manager) {
            manager->UnlockSkin(step.UnlockedSkinName, step.UnlockedGroupID);
            if (activateSkin) manager->SetActiveSkin(step.UnlockedSkinName, step.UnlockedGroupID);
        }
        SkinUnlokedForProgressEvent.Invoke(step.UnlockedSkinName);
    }
}

int SkinsProgressUnlocker::GetStepIDForSkin(const std::string& skinName) const {
    for (const SkinsProgressStep& step : GetAllSteps())
        if (step.UnlockedSkinName == skinName) return step.StepID;
    return -1;
}

std::string SkinsProgressUnlocker::GetSkinForStepID(int stepID) const {
    for (const SkinsProgressStep& step : GetAllSteps())
        if (step.StepID == stepID) return step.UnlockedSkinName;
    return {};
}

const std::vector<SkinsProgressStep>& SkinsProgressUnlocker::GetAllSteps() const {
    return Config() ? Config()->SkinsProgressSteps : kNoSteps;
}

}  // namespace Tavrick::Skins
