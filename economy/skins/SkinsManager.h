#pragma once

#include <string>
#include <vector>

#include "economy/skins/themes/IThemeBehaviour.h"
#include "economy/skins/SkinsManagerConfig.h"
#include "economy/skins/SkinsSaveVO.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Skins {

/// The theme engine: groups of themes from the configuration, the active and unlocked themes
/// of each group in the save member "theme_manager", and the themed components it re-applies
/// at every activation. Bound under its own class. Its state is process-wide: components and
/// shops call the static operations without holding the service; it is cleared with the engine.
class SkinsManager : public ServiceWithConfigOf<Config::SkinsManagerConfig> {
    TAVRICK_SERVICE_BIND(SkinsManager)

public:
    static constexpr const char* SAVE_ID = "theme_manager";
    /// The older form of the member: an array of group 0's unlocked names (read, never written).
    static constexpr const char* LEGACY_UNLOCKED_KEY = "unlocked_themes";

    void Load() override;

    static Engine::Event<>& SkinUnlockedEvent();
    static Engine::Event<>& SkinActivatedEvent();

    bool HasDefaultTheme() const { return !defaultThemeName.empty(); }
    std::string SaveId() const { return SAVE_ID; }
    static bool Enabled();
    /// The configuration's switch in development builds; false in release builds.
    static bool Debug_UnlockAllThemes();
    static bool IsCanChangeTheme();

    /// Applies the stored member to the record and activates each stored group's theme.
    void LoadSave();

    static void Register(IThemeBehaviour* behavior);
    static void UnRegister(IThemeBehaviour* behavior);
    /// Registered components (a walk in progress may leave removed ones until it ends).
    static int RegisteredCount();

    /// Refused with a warning when the group has no record or the index lies outside its
    /// themes. A change of index asks for a save.
    static void SetActiveSkin(int skinIndex, int groupID);
    static void SetActiveSkin(const Config::Theme* skin, int groupID);
    void SetActiveSkin(const std::string& skinID, int groupID);

    /// The last theme of the group with that name, or null.
    static const Config::Theme* GetSkinByID(const std::string& skinID, int groupID);
    /// The group's themes; empty when the configuration or the group is missing.
    static std::vector<Config::Theme> GetAllSkinsByGroupID(int groupID);
    /// The group's themes without a copy; null when missing.
    static const std::vector<Config::Theme>* GroupSkins(int groupID);
    int GetActiveSkinIndex(int groupID);
    /// The active theme; null when the stored index lies outside the group's themes.
    static const Config::Theme* GetActiveSkin(int groupID);

    /// The active theme's item for the slot, with the slot; false when none.
    static bool GetSkinItem(const std::string& id, int groupID, Config::ThemeItem*& skinItem,
                            const Config::ItemId*& itemId);
    Config::ThemeItem* GetSkinItem(const std::string& id, int groupID);
    /// The slot's item of the named theme, whatever theme is active.
    static Config::ThemeItem* GetSkinItem(const std::string& id, int groupID, const std::string& skinID);

    /// A theme the group lacks (null) answers locked, with a warning.
    static bool IsSkinLocked(const Config::Theme* theme, int groupID);
    static bool IsSkinLocked(const std::string& skinName, int groupID);
    bool IsSkinLocked(int index, int groupID);
    /// Records the unlock, asks for a save and raises `SkinUnlockedEvent`; a theme the group
    /// lacks changes nothing, with a warning.
    static void UnlockSkin(const Config::Theme* theme, int groupID);
    void UnlockSkin(const std::string& skinName, int groupID);
    static void UnlockSkin(int index, int groupID);

    /// The process-wide record.
    static SkinsSaveVO& SaveVO();
    /// The configuration in use; null before a manager was created.
    static Config::SkinsManagerConfig* LoadedConfig();

    /// An editor note switch without effect.
    bool _readMe = false;
    bool _isEnabled = true;
    /// Empty: no default theme. Otherwise a theme of group 1, active and unlocked at a first start.
    std::string defaultThemeName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const Config::Theme* GetSkinByName(const std::string& skinName, int groupID);
    static Config::SkinsGroup* Group(int groupID);
    void AddDefaultRecord();
    /// The theme a group falls back to: the default theme in group 1, else the group's first.
    int DefaultSkinIndex(int groupID) const;
    Engine::Task<void> RegisterWithSaves();
    Engine::Task<void> Preload(std::vector<Config::ThemeItem*> items);

    Saves::ISaveService* _saveManager = nullptr;
};

}  // namespace Tavrick::Skins
