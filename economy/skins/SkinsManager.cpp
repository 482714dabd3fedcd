/*
 * Keeps the active and the unlocked themes of each theme group and tells registered components
 * when a theme is activated. The data sits in one process-wide state behind static functions,
 * while the component loads the configuration, preloads assets and connects the save record. Awake
 * has to publish the configuration before Load starts two coroutines, one for the saves and one
 * for the assets. Stored choices are then applied through SetActiveSkin, which updates the record,
 * asks for a save if the index changed, notifies the components and raises the activation event.
 */
#include "economy/skins/SkinsManager.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Skins {

using Config::ItemId;
using Config::SkinsGroup;
using Config::Theme;
using Config::ThemeItem;

namespace {

// Shared by the static functions and independent of the component's lifetime.
struct SkinsState {
    Engine::Event<> skinUnlocked;
    Engine::Event<> skinActivated;
    // Borrowed from the component, which clears it again in OnDestroy.
    Config::SkinsManagerConfig* config = nullptr;
    bool isCanChangeTheme = false;
    /// Removed entries read null while a walk runs; the list is compacted when it ends.
    std::vector<Engine::Ref<IThemeBehaviour>> behaviours = [] {
        std::vector<Engine::Ref<IThemeBehaviour>> v;
        v.reserve(10);
        return v;
    }();
    // A counter and not a flag, because a component may activate another theme from inside its
    // notification.
    int walkDepth = 0;
    // This pointer is handed to the save service, and LoadSave reads the groups back from the same
    // object.
    std::shared_ptr<SkinsSaveVO> saveVO = std::make_shared<SkinsSaveVO>();
    /// Preloaded assets stay loaded for the rest of the process.
    std::vector<Engine::AsyncOperationHandle<Engine::Object*>> preloads;
};

SkinsState& State() {
    static std::unique_ptr<SkinsState> state = std::make_unique<SkinsState>();
    // The reset hook is installed once, on the first call. A reset replaces the whole state, so
    // references to it or to its save record must not be kept across one.
    static bool hooked = [] {
        Engine::OnReset([] {
            state->skinUnlocked.UnsubscribeAll();
            state->skinActivated.UnsubscribeAll();
            state = std::make_unique<SkinsState>();
        });
        return true;
    }();
    (void)hooked;
    return *state;
}

// Accepts 0 to size - 1. The -1 that stands for a theme not found is refused, and so is any index
// into an empty list.
bool IsIndexIn(int index, const std::vector<Theme>& skins) {
    return index >= 0 && static_cast<size_t>(index) < skins.size();
}

// Without a save service the change stays in memory only.
void RequestSave() {
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->Save(false);
}

}  // namespace

Engine::Event<>& SkinsManager::SkinUnlockedEvent() { return State().skinUnlocked; }
Engine::Event<>& SkinsManager::SkinActivatedEvent() { return State().skinActivated; }

// False until Awake has published a configuration.
bool SkinsManager::Enabled() { return State().config && State().config->themesEnabled; }

bool SkinsManager::Debug_UnlockAllThemes() {
    return Engine::Application::isDevelopmentBuild() && State().config && State().config->debugUnlockAllThemes;
}

bool SkinsManager::IsCanChangeTheme() { return State().isCanChangeTheme; }
SkinsSaveVO& SkinsManager::SaveVO() { return *State().saveVO; }
Config::SkinsManagerConfig* SkinsManager::LoadedConfig() { return State().config; }

void SkinsManager::Awake() {
    ServiceWithConfigOf<Config::SkinsManagerConfig>::Awake();
    State().isCanChangeTheme = _isEnabled;
    // The themes are content of the build: remote configuration never overwrites them.
    if (auto* asset = Engine::Resources::TryLoad<Config::SkinsManagerConfig>(ResourcePath())) asset->RemoteVarID.clear();
    LoadServiceConfig();
    // Published for the static functions, which have no component to ask.
    State().config = Config();
}

void SkinsManager::OnDestroy() {
    // The configuration may be owned by this component; never leave it dangling.
    if (State().config == Config()) State().config = nullptr;
    ServiceWithConfigOf<Config::SkinsManagerConfig>::OnDestroy();
}

void SkinsManager::Load() {
    Engine::Debug::Log("SkinsManager: Load", this);
    // Runs beside the preload, and loading is reported complete without waiting for it, so the
    // stored themes may be applied later than that.
    StartCoroutine(RegisterWithSaves(), "RegisterWithSaves");

    std::vector<ThemeItem*> items;
    if (Config::SkinsManagerConfig* config = State().config) {
        for (SkinsGroup& group : config->_groups)
            for (Theme& theme : group.Skins)
                for (ThemeItem& item : theme.themeItems) {
                    // Cleared for items without the preload flag too, so no pointer from an
                    // earlier load remains.
                    item.PreloadAsset = nullptr;
                    // The list holds addresses inside the configuration's vectors, so these must
                    // not be resized while Preload runs.
                    if (item.preload) items.push_back(&item);
                }
    }
    if (items.empty()) {
        ServiceLoadingComplete();
        return;
    }
    StartCoroutine(Preload(std::move(items)), "Preload");
}

// Falls back to 0 when the configured name is not in the group; with duplicate names the first
// match counts.
int SkinsManager::DefaultSkinIndex(int groupID) const {
    // Group 1 holds the configured default theme; every other group starts at its first.
    if (groupID == 1)
        if (SkinsGroup* group = Group(1))
            for (size_t i = 0; i < group->Skins.size(); ++i)
                if (group->Skins[i].name == defaultThemeName) return static_cast<int>(i);
    return 0;
}

void SkinsManager::AddDefaultRecord() {
    // Only an entirely empty record gets the default, so existing groups are never overridden and
    // repeated calls add nothing once it is there.
    if (defaultThemeName.empty() || !State().saveVO->Groups.empty()) return;
    SkinsGroup* group = Group(1);
    if (!group) {
        Engine::Debug::LogError("SkinsManager: default theme '" + defaultThemeName +
                                    "' skipped: the configuration has fewer than two groups",
                                this);
        return;
    }
    // A name that is not found leaves 0, which makes the first theme both active and unlocked. In
    // an empty group the record gets index 0 and no unlocked theme.
    int index = 0;
    for (size_t i = 0; i < group->Skins.size(); ++i)
        if (group->Skins[i].name == defaultThemeName) index = static_cast<int>(i);
    std::vector<std::string> unlocked;
    if (IsIndexIn(index, group->Skins)) unlocked.push_back(group->Skins[static_cast<size_t>(index)].name);
    State().saveVO->Groups.push_back(SkinGroupVO{1, index, std::move(unlocked)});
}

Engine::Task<void> SkinsManager::RegisterWithSaves() {
    while (true) {
        // Done before the registration, so the record already holds the default when the save
        // service receives it.
        AddDefaultRecord();
        _saveManager = ServiceLocator::Get<Saves::ISaveService>(true);
        if (_saveManager && _saveManager->IsLoaded()) break;
        // Looks again every 0.1 s until a save service exists and has loaded.
        co_await Engine::WaitForSeconds(0.1);
    }
    _saveManager->RegisterAndLoad(SAVE_ID, State().saveVO);
    // Has to follow the registration, because it works on the groups now in the record.
    LoadSave();
}

Engine::Task<void> SkinsManager::Preload(std::vector<ThemeItem*> items) {
    // Items live in the configuration asset, which outlives this routine's component.
    for (ThemeItem* item : items) {
        const std::string& path = item->ResourcePath;
        // The length test keeps size() - 4 from wrapping round on a short path. The comparison is
        // case-sensitive: "a.png" is loaded as a sprite, "a.PNG" as a plain object.
        const bool sprite = path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        Engine::AsyncOperationHandle<Engine::Object*> handle =
            sprite ? Engine::AsyncOperationHandle<Engine::Object*>(Engine::Addressables::LoadAssetAsync<Engine::Sprite>(path))
                   : Engine::Addressables::LoadAssetAsync<Engine::Object>(path);
        // Assets load one at a time, in list order.
        Engine::Object* asset = co_await handle;
        // A failed load leaves the item's pointer null and does not stop the others.
        if (asset) item->PreloadAsset = asset;
        State().preloads.push_back(handle);
    }
    co_await Engine::NextFrame();
    ServiceLoadingComplete();
}

// Brings the stored record into shape and applies it: names under the legacy key are added to
// group 0, duplicate groups are dropped, and each remaining group has its theme activated.
void SkinsManager::LoadSave() {
    auto* saves = ServiceLocator::Get<Saves::ISaveService>();
    if (saves) {
        std::optional<Engine::Json::Value> member = saves->LoadSave(SAVE_ID);
        if (member && member->is_object()) {
            auto it = member->find(LEGACY_UNLOCKED_KEY);
            if (it != member->end() && it->is_array()) {
                SkinGroupVO& group0 = State().saveVO->GetGroup(0);
                // Entries that are not strings are skipped.
                for (const Engine::Json::Value& name : *it)
                    if (name.is_string()) group0.UnlockSkin(name.get<std::string>());
            }
        }
    }
    // A group stored twice would have two active themes: the first record stands.
    std::vector<SkinGroupVO>& groups = State().saveVO->Groups;
    // The inner loop runs backwards, so an erase moves only entries already compared. For groups
    // 0, 1, 0 the third is removed against the first, then the second is compared and kept.
    for (size_t i = 0; i < groups.size(); ++i)
        for (size_t j = groups.size(); j-- > i + 1;)
            if (groups[j].GroupIndex == groups[i].GroupIndex) {
                Engine::Debug::LogWarning("SkinsManager: group " + std::to_string(groups[j].GroupIndex) +
                                          " is stored twice; its first record is kept");
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
            }
    // Applying a theme may read (and so create) other groups' records: walk a snapshot.
    std::vector<std::pair<int, int>> stored;
    for (const SkinGroupVO& group : State().saveVO->Groups) stored.emplace_back(group.ActiveSkinIndex, group.GroupIndex);
    for (const auto& [index, groupID] : stored) {
        SkinsGroup* group = Group(groupID);
        // Such a record is left as it is, so its choice is still stored if the group is configured
        // again.
        if (!group || group->Skins.empty()) {
            Engine::Debug::LogWarning("SkinsManager: stored theme " + std::to_string(index) + " of group " +
                                      std::to_string(groupID) + " is not configured; the group has no active theme");
            continue;
        }
        if (!IsIndexIn(index, group->Skins)) {
            // A group left without a theme would show nothing: its default theme stands in.
            const int fallback = DefaultSkinIndex(groupID);
            Engine::Debug::LogWarning("SkinsManager: stored theme " + std::to_string(index) + " of group " +
                                      std::to_string(groupID) + " is not configured; the default theme " +
                                      std::to_string(fallback) + " is used");
            // The fallback is a valid index and the stored one was not, so this call also requests
            // a save.
            SetActiveSkin(fallback, groupID);
            continue;
        }
        // The index normally equals the stored one, so nothing is saved, but the components are
        // notified and the event is raised.
        SetActiveSkin(index, groupID);
    }
}

// Null is ignored. Duplicates are not filtered: a component registered twice is notified twice and
// needs two calls of UnRegister.
void SkinsManager::Register(IThemeBehaviour* behavior) {
    if (behavior) State().behaviours.emplace_back(behavior);
}

void SkinsManager::UnRegister(IThemeBehaviour* behavior) {
    SkinsState& s = State();
    auto it = std::find_if(s.behaviours.begin(), s.behaviours.end(),
                           [behavior](const Engine::Ref<IThemeBehaviour>& r) { return r.Get() == behavior; });
    if (it == s.behaviours.end()) return;
    // Erasing during a walk would shift the list under its index: removing entry 1 while i is 1
    // moves entry 2 into its place, and the next step passes over it.
    if (s.walkDepth > 0) *it = nullptr;
    else s.behaviours.erase(it);
}

// Leaves out entries that read null, so it can be less than the length of the list.
int SkinsManager::RegisteredCount() {
    const auto& list = State().behaviours;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return r.Get() != nullptr; }));
}

// A group's ID is its position in the configured list. The result points into the configuration
// and is null for an ID out of range or while none is loaded.
SkinsGroup* SkinsManager::Group(int groupID) {
    Config::SkinsManagerConfig* config = State().config;
    if (!config || groupID < 0 || static_cast<size_t>(groupID) >= config->_groups.size()) return nullptr;
    return &config->_groups[static_cast<size_t>(groupID)];
}

const std::vector<Theme>* SkinsManager::GroupSkins(int groupID) {
    SkinsGroup* group = Group(groupID);
    return group ? &group->Skins : nullptr;
}

void SkinsManager::SetActiveSkin(int skinIndex, int groupID) {
    SkinsState& s = State();
    // HasGroup is asked first so that a group without a record is ignored silently and not given
    // one.
    if (!s.saveVO->HasGroup(groupID)) return;
    SkinsGroup* group = Group(groupID);
    if (!group || !IsIndexIn(skinIndex, group->Skins)) {
        Engine::Debug::LogWarning("SkinsManager: theme " + std::to_string(skinIndex) + " is not in group " +
                                  std::to_string(groupID) + "; the active theme stays");
        return;
    }
    SkinGroupVO& record = s.saveVO->GetGroup(groupID);
    // Activating the current theme again asks for no save but still notifies everybody below.
    const bool changed = record.ActiveSkinIndex != skinIndex;
    // Stored before the walk, so that components asking for the active theme get the new one.
    record.ActiveSkinIndex = skinIndex;
    if (changed) RequestSave();

    // Components may register or unregister while they apply: removed ones read null, new
    // ones wait for the next activation.
    ++s.walkDepth;
    // Taken before the walk: entries appended during it lie at or beyond this count and are not
    // visited.
    const size_t count = s.behaviours.size();
    for (size_t i = 0; i < count && i < s.behaviours.size(); ++i) {
        if (IThemeBehaviour* behaviour = s.behaviours[i].Get()) behaviour->NotifyThemeChanged();
    }
    // Only the outermost walk compacts the list; a nested one going from 2 to 1 leaves the null
    // entries, as the outer walk still uses its index.
    if (--s.walkDepth == 0)
        std::erase_if(s.behaviours, [](const Engine::Ref<IThemeBehaviour>& r) { return r.Get() == nullptr; });
    s.skinActivated.Invoke();
}

// Finds the theme by address, not by name, so it has to be an element of the configuration. A
// copy, such as one from GetAllSkinsByGroupID, gives -1, which the index overload does not
// activate.
void SkinsManager::SetActiveSkin(const Theme* skin, int groupID) {
    SkinsGroup* group = Group(groupID);
    int index = -1;
    if (group && skin)
        for (size_t i = 0; i < group->Skins.size(); ++i)
            if (&group->Skins[i] == skin) index = static_cast<int>(i);
    SetActiveSkin(index, groupID);
}

void SkinsManager::SetActiveSkin(const std::string& skinID, int groupID) {
    const Theme* theme = GetSkinByName(skinID, groupID);
    if (!theme) {
        Engine::Debug::LogWarning("SkinsManager: no theme '" + skinID + "' in group " + std::to_string(groupID) +
                                      "; the active theme stays",
                                  this);
        return;
    }
    SetActiveSkin(theme, groupID);
}

// With duplicate names the first match is returned; the pointer leads into the configuration.
const Theme* SkinsManager::GetSkinByName(const std::string& skinName, int groupID) {
    if (SkinsGroup* group = Group(groupID))
        for (const Theme& theme : group->Skins)
            if (theme.name == skinName) return &theme;
    return nullptr;
}

// Compares the name as well, but with duplicates the last match is returned, unlike GetSkinByName.
const Theme* SkinsManager::GetSkinByID(const std::string& skinID, int groupID) {
    const Theme* found = nullptr;
    if (SkinsGroup* group = Group(groupID))
        for (const Theme& theme : group->Skins)
            if (theme.name == skinID) found = &theme;
    return found;
}

// Returns copies, and an empty list for an unknown group. Use GroupSkins where the address of a
// theme matters.
std::vector<Theme> SkinsManager::GetAllSkinsByGroupID(int groupID) {
    const std::vector<Theme>* skins = GroupSkins(groupID);
    return skins ? *skins : std::vector<Theme>{};
}

int SkinsManager::GetActiveSkinIndex(int groupID) { return State().saveVO->GetGroup(groupID).ActiveSkinIndex; }

// Null for an unknown group or when the recorded index is outside the group's themes.
const Theme* SkinsManager::GetActiveSkin(int groupID) {
    SkinsGroup* group = Group(groupID);
    const int index = State().saveVO->GetGroup(groupID).ActiveSkinIndex;
    if (!group || !IsIndexIn(index, group->Skins)) return nullptr;
    return &group->Skins[static_cast<size_t>(index)];
}

// Ids and a theme's items run in parallel: the position of the ID in the group selects the item of
// the active theme. With IDs a, b, c and a theme of two items, "b" gives item 1, while "c" gives
// false. Both outputs are null whenever the result is false.
bool SkinsManager::GetSkinItem(const std::string& id, int groupID, ThemeItem*& skinItem, const ItemId*& itemId) {
    skinItem = nullptr;
    itemId = nullptr;
    SkinsGroup* group = Group(groupID);
    if (!group) return false;
    const int index = State().saveVO->GetGroup(groupID).ActiveSkinIndex;
    if (!IsIndexIn(index, group->Skins)) return false;
    Theme& theme = group->Skins[static_cast<size_t>(index)];
    for (size_t slot = 0; slot < group->Ids.size(); ++slot) {
        if (group->Ids[slot].id != id) continue;
        if (slot >= theme.themeItems.size()) break;  // a theme short of items has none for the slot
        skinItem = &theme.themeItems[slot];
        itemId = &group->Ids[slot];
        return true;
    }
    return false;
}

ThemeItem* SkinsManager::GetSkinItem(const std::string& id, int groupID) {
    ThemeItem* item = nullptr;
    const ItemId* slot = nullptr;
    GetSkinItem(id, groupID, item, slot);
    return item;
}

// Looks in the named theme, active or not. If the ID occurs more than once, the last position that
// has an item counts.
ThemeItem* SkinsManager::GetSkinItem(const std::string& id, int groupID, const std::string& skinID) {
    SkinsGroup* group = Group(groupID);
    // The const is removed only to return a modifiable item; the themes belong to the
    // configuration, which is not const.
    Theme* theme = const_cast<Theme*>(GetSkinByID(skinID, groupID));
    if (!group || !theme) return nullptr;
    ThemeItem* found = nullptr;
    for (size_t slot = 0; slot < group->Ids.size(); ++slot)
        if (group->Ids[slot].id == id && slot < theme->themeItems.size()) found = &theme->themeItems[slot];
    return found;
}

// A theme counts as locked when the configuration marks it so and its name is not among the
// group's unlocked ones; the debug switch overrides both.
bool SkinsManager::IsSkinLocked(const Theme* theme, int groupID) {
    if (!theme) {
        Engine::Debug::LogWarning("SkinsManager: IsSkinLocked of a theme group " + std::to_string(groupID) +
                                  " does not hold; it counts as locked");
        return true;
    }
    if (Debug_UnlockAllThemes() || !theme->isLocked) return false;
    const auto& unlocked = State().saveVO->GetGroup(groupID).UnlockedSkins;
    return std::find(unlocked.begin(), unlocked.end(), theme->name) == unlocked.end();
}

bool SkinsManager::IsSkinLocked(const std::string& skinName, int groupID) {
    return IsSkinLocked(GetSkinByName(skinName, groupID), groupID);
}

// An index out of range becomes a null theme and so counts as locked.
bool SkinsManager::IsSkinLocked(int index, int groupID) {
    const std::vector<Theme>* skins = GroupSkins(groupID);
    return IsSkinLocked(skins && IsIndexIn(index, *skins) ? &(*skins)[static_cast<size_t>(index)] : nullptr, groupID);
}

void SkinsManager::UnlockSkin(const Theme* theme, int groupID) {
    if (!theme) {
        Engine::Debug::LogWarning("SkinsManager: UnlockSkin of a theme group " + std::to_string(groupID) +
                                  " does not hold; nothing unlocked");
        return;
    }
    // The unlock is stored by name in the save record, so it survives a reordering of themes but
    // not a renaming. The theme is not activated.
    State().saveVO->GetGroup(groupID).UnlockSkin(theme->name);
    RequestSave();
    // Raised even if the theme was unlocked before, so listeners must not take it as proof of a
    // change.
    State().skinUnlocked.Invoke();
}

void SkinsManager::UnlockSkin(const std::string& skinName, int groupID) {
    UnlockSkin(GetSkinByName(skinName, groupID), groupID);
}

// An index out of range becomes a null theme, which is logged and unlocks nothing.
void SkinsManager::UnlockSkin(int index, int groupID) {
    const std::vector<Theme>* skins = GroupSkins(groupID);
    UnlockSkin(skins && IsIndexIn(index, *skins) ? &(*skins)[static_cast<size_t>(index)] : nullptr, groupID);
}

}  // namespace Tavrick::Skins
