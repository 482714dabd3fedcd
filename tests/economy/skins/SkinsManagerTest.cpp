/*
 * Exercises the skins manager on a two-group configuration, from reading the saved record at start
 * through activation, unlocking, slot lookup and preloading. A test first shapes the configuration
 * and the fake save store, then starts the manager, and after that acts on it through instance
 * calls and the static SkinsManager functions. Outcomes are read from the manager's record, from
 * the store's save counters, from captured log lines and from two event counters that a test
 * switches on itself. Group records appear when stored, defaulted or first read, so several tests
 * read a group before they activate a theme in it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/economy/skins/SkinsFixture.h"

using namespace SkinsTest;
using Engine::LogType;
using Tavrick::Skins::SkinGroupVO;

namespace {

class SkinsManagerTest : public SkinsFixture {
protected:
    // Counting begins at this call, so its place in a test matters. Called before StartManager it
    // includes the activations raised while stored records are applied; called afterwards it sees
    // only what the test does.
    void Count() {
        activated = unlocked = 0;
        activatedSub = SkinsManager::SkinActivatedEvent().Subscribe([this] { ++activated; });
        unlockedSub = SkinsManager::SkinUnlockedEvent().Subscribe([this] { ++unlocked; });
    }
    int activated = 0;
    int unlocked = 0;
    // The handlers write to the counters through this. Being declared after the counters, the
    // subscriptions are destroyed before them.
    Engine::Subscription activatedSub;
    Engine::Subscription unlockedSub;
};

// Unlocked names are compared in order, so {"dark","candy"} and {"candy","dark"} are different
// records.
bool SameRecord(const SkinGroupVO& a, const SkinGroupVO& b) {
    return a.GroupIndex == b.GroupIndex && a.ActiveSkinIndex == b.ActiveSkinIndex && a.UnlockedSkins == b.UnlockedSkins;
}

TEST_F(SkinsManagerTest, DefaultThemeOfGroupOneIsActiveAndUnlockedAtAFirstStart) {
    StartManager(TwoGroups(), "neon");
    // Before any component has read a group, the default record is the only one.
    ASSERT_EQ(SkinsManager::SaveVO().Groups.size(), 1u);
    // The expected fields are group 1, active index 2 and the unlocked names. The index is 2
    // because "neon" is the group's third theme, after "classic" and "gold".
    EXPECT_TRUE(SameRecord(SkinsManager::SaveVO().Groups[0], SkinGroupVO{1, 2, {"neon"}}));
    ASSERT_NE(SkinsManager::GetActiveSkin(1), nullptr);
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon");
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1)) << "a locked default theme is unlocked";
    // Group 0 was never stored: its first read creates it at the first theme.
    EXPECT_EQ(manager->GetActiveSkinIndex(0), 0);
    EXPECT_EQ(SkinsManager::GetActiveSkin(0)->name, "light");
}

TEST_F(SkinsManagerTest, StoredRecordReplacesTheDefaultAndAWaitingRegistrationRetries) {
    // The stored index 1 ("gold") differs on purpose from the default's index 2 ("neon"), so the
    // theme seen at the end tells which record won.
    saves.documents["theme_manager"] = R"({"Groups":[{"GroupIndex":1,"ActiveSkinIndex":1,"UnlockedSkins":["neon"]}]})";
    saves.loaded = false;
    StartManager(TwoGroups(), "neon");
    EXPECT_TRUE(manager->IsLoaded()) << "nothing to preload: loaded without waiting for the saves";
    // Registration must still be absent after 0.35 seconds and present at 0.5, so a retry has to
    // fall within the last 0.15 seconds, once the store reports itself loaded.
    StepSeconds(0.35);
    EXPECT_TRUE(saves.records.empty()) << "the save service has not loaded";
    saves.loaded = true;
    StepSeconds(0.15);
    ASSERT_EQ(saves.records.count("theme_manager"), 1u);
    // One record means the stored one took the place of the default; had it been appended, group 1
    // would appear twice.
    ASSERT_EQ(SkinsManager::SaveVO().Groups.size(), 1u);
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "gold");
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
}

TEST_F(SkinsManagerTest, DefaultThemeNeedsTwoGroups) {
    auto config = TwoGroups();
    // Only group 0 is left, while the default theme belongs to group 1. The start must then log an
    // error and leave the record empty instead of indexing past the end.
    config->_groups.resize(1);
    // The capture has to exist before StartManager, because the message is logged during the
    // start.
    Engine::LogCapture logs;
    StartManager(std::move(config), "gold");
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "fewer than two groups"));
    EXPECT_TRUE(SkinsManager::SaveVO().Groups.empty());
}

TEST_F(SkinsManagerTest, OlderUnlockedListIsReadIntoGroupZeroAndWrittenInTheRecordForm) {
    // The older form is a plain list of names with no group or active index. It is handed over as
    // a parsed member, whereas the record form is handed over as document text.
    saves.members["theme_manager"] = Engine::Json::Value::parse(R"({"unlocked_themes":["dark","candy"]})");
    // Subscribed before the start so that the one activation raised while group 0's record is
    // applied gets counted.
    Count();
    StartManager(TwoGroups());
    EXPECT_EQ(SkinsManager::SaveVO().GetGroup(0).UnlockedSkins, (std::vector<std::string>{"dark", "candy"}));
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("dark"), 0));
    EXPECT_EQ(saves.normalSaves, 0) << "reading the older form saves nothing by itself";
    EXPECT_EQ(activated, 1) << "group 0's record is applied";
    // The write is triggered by hand, since the read asked for no save. The text that results
    // holds only the Groups form, with index 0 filled in for the group.
    saves.Write();
    const std::string written = saves.documents["theme_manager"];
    EXPECT_EQ(written, R"({"Groups":[{"GroupIndex":0,"ActiveSkinIndex":0,"UnlockedSkins":["dark","candy"]}]})");
}

// A stored theme index out of range would leave its group with no theme: the default theme
// stands in (group 1's configured default, another group's first); an unknown group is skipped.
TEST_F(SkinsManagerTest, StoredIndexOutsideTheThemesFallsBackToTheDefaultTheme) {
    // Each record fails differently: 7 is past the end of group 1, -2 is below the range for group
    // 0, and group 9 does not exist, so even index 0 is invalid there.
    saves.documents["theme_manager"] = R"({"Groups":[{"GroupIndex":1,"ActiveSkinIndex":7,"UnlockedSkins":[]},)"
                                       R"({"GroupIndex":0,"ActiveSkinIndex":-2,"UnlockedSkins":[]},)"
                                       R"({"GroupIndex":9,"ActiveSkinIndex":0,"UnlockedSkins":[]}]})";
    CountingBehaviour coin("Coin");
    SkinsManager::Register(&coin);
    Count();
    Engine::LogCapture logs;
    StartManager(TwoGroups(), "neon");
    ASSERT_NE(SkinsManager::GetActiveSkin(1), nullptr);
    EXPECT_EQ(SkinsManager::GetActiveSkin(1)->name, "neon");
    ASSERT_NE(SkinsManager::GetActiveSkin(0), nullptr);
    EXPECT_EQ(SkinsManager::GetActiveSkin(0)->name, "light");
    EXPECT_GE(coin.notified, 1);
    // Group 1 falls back to theme 2 and group 0 to theme 0, which gives two activations. Group 9
    // has no theme to fall back to and raises none.
    EXPECT_EQ(activated, 2);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "stored theme 7 of group 1 is not configured; the default theme 2 is used"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "stored theme -2 of group 0 is not configured; the default theme 0 is used"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "stored theme 0 of group 9 is not configured; the group has no active theme"));
    // The component is a local whose address was registered, so it has to be taken out before it
    // goes out of scope.
    SkinsManager::UnRegister(&coin);
}

TEST_F(SkinsManagerTest, AGroupStoredTwiceKeepsItsFirstRecordOnly) {
    // The second record once kept its own index beside the theme the first one made active.
    saves.documents["theme_manager"] = R"({"Groups":[{"GroupIndex":0,"ActiveSkinIndex":4,"UnlockedSkins":[]},)"
                                       R"({"GroupIndex":0,"ActiveSkinIndex":-1,"UnlockedSkins":[]}]})";
    Engine::LogCapture logs;
    StartManager(TwoGroups(), "neon");
    int records = 0;
    // The comparison adds 1 for each record of group 0 and 0 for others, so records of other
    // groups, such as group 1's default, do not disturb the count.
    for (const auto& group : SkinsManager::SaveVO().Groups) records += group.GroupIndex == 0;
    EXPECT_EQ(records, 1);
    ASSERT_NE(SkinsManager::GetActiveSkin(0), nullptr);
    EXPECT_EQ(SkinsManager::GetActiveSkin(0)->name, "light");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "group 0 is stored twice; its first record is kept"));
}

TEST_F(SkinsManagerTest, ActivationRulesAndTheirSaves) {
    StartManager(TwoGroups());
    SkinsManager::GetActiveSkin(1);  // a read creates group 1's record
    Count();
    Engine::LogCapture logs;

    // Index 2 would be valid in group 1; here the call is ignored because group 3 has no record,
    // and it must not create one.
    SkinsManager::SetActiveSkin(2, 3);
    EXPECT_FALSE(SkinsManager::SaveVO().HasGroup(3)) << "an unread group";
    EXPECT_EQ(activated, 0);

    manager->SetActiveSkin(std::string("ruby"), 1);
    SkinsManager::SetActiveSkin(5, 1);
    SkinsManager::SetActiveSkin(-1, 1);
    // The total covers the whole capture, including the call for group 3, so one extra warning
    // from any of the four calls would fail the test.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 3);
    EXPECT_EQ(manager->GetActiveSkinIndex(1), 0) << "refused activations keep the active theme, never -1";
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(saves.normalSaves, 0);

    // The name resolves to index 2, so the active index moves from 0 to 2 and one save is
    // requested. The later call with index 2 finds no change and requests none.
    manager->SetActiveSkin(std::string("neon"), 1);
    EXPECT_EQ(manager->GetActiveSkinIndex(1), 2);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(saves.normalSaves, 1) << "a changed index asks for a save";
    SkinsManager::SetActiveSkin(2, 1);
    EXPECT_EQ(activated, 2) << "the same theme again re-applies";
    EXPECT_EQ(saves.normalSaves, 1) << "but changes nothing to save";
    EXPECT_EQ(saves.forcedSaves, 0);
}

TEST_F(SkinsManagerTest, EveryActivationReappliesEveryGroupsComponentsAndToleratesRemovalDuringTheWalk) {
    StartManager(TwoGroups());
    SkinsManager::GetActiveSkin(0);
    CountingBehaviour coin("Coin"), tint("Tint"), late("Tint");
    SkinsManager::Register(&coin);
    SkinsManager::Register(&tint);
    // Registered after coin, so the walk has not yet reached it when coin's callback removes it.
    SkinsManager::Register(&late);
    manager->SetActiveSkin(std::string("dark"), 0);
    EXPECT_EQ(coin.notified, 1) << "group 1's component re-applies its unchanged theme";
    EXPECT_EQ(tint.notified, 1);

    CountingBehaviour added("Coin");
    // The callback changes the registration list from inside the notification walk. The walk must
    // therefore survive both a removal ahead of its position and an addition.
    coin.onNotify = [&] {
        SkinsManager::UnRegister(&late);
        SkinsManager::Register(&added);
    };
    SkinsManager::SetActiveSkin(1, 0);
    EXPECT_EQ(late.notified, 1) << "removed during the walk: not called";
    EXPECT_EQ(tint.notified, 2);
    // Cleared before the next activation, which would otherwise run the callback again and
    // register added a second time.
    coin.onNotify = nullptr;
    SkinsManager::SetActiveSkin(0, 0);
    EXPECT_EQ(added.notified, 1) << "registered during a walk: called from the next one";
    EXPECT_EQ(late.notified, 1);
    // The three left are coin, tint and added; late was removed during the walk.
    EXPECT_EQ(SkinsManager::RegisteredCount(), 3);
    for (auto* b : {&coin, &tint, &added}) SkinsManager::UnRegister(b);
}

TEST_F(SkinsManagerTest, SlotLookupFollowsTheActiveThemeOrANamedOne) {
    StartManager(TwoGroups());
    Config::ThemeItem* item = nullptr;
    const Config::ItemId* slot = nullptr;
    // Nothing was activated in group 1, so the lookup uses its first theme. It fills two results:
    // the theme's item and the slot description that the group's themes share.
    ASSERT_TRUE(SkinsManager::GetSkinItem("Coin", 1, item, slot));
    EXPECT_EQ(slot->id, "Coin");
    // Addresses are compared, so the lookup must return the item inside the loaded configuration
    // and not a copy. Index 1 in themeItems matches the position of "Coin" among the group's
    // slots.
    EXPECT_EQ(item, &SkinsManager::LoadedConfig()->_groups[1].Skins[0].themeItems[1]);
    EXPECT_EQ(SkinsManager::GetSkinItem("Coin", 1, std::string("neon")),
              &SkinsManager::LoadedConfig()->_groups[1].Skins[2].themeItems[1]);
    EXPECT_FALSE(SkinsManager::GetSkinItem("Missing", 1, item, slot));
    // The pointer still held the "Coin" item from the lookup above, so a failed lookup has to
    // reset it and not just return false.
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(SkinsManager::GetSkinItem("Coin", 2, item, slot)) << "no third group";
    EXPECT_EQ(SkinsManager::GetSkinItem("Coin", 1, std::string("ruby")), nullptr);
    EXPECT_TRUE(SkinsManager::GetAllSkinsByGroupID(5).empty());
}

TEST_F(SkinsManagerTest, DuplicateNamesTakeTheFirstByNameAndTheLastById) {
    auto config = TwoGroups();
    // Group 1 now holds "gold" at index 1 and again at index 3. Activation by name stops at 1,
    // while the lookup by ID ends at 3.
    config->_groups[1].Skins.push_back(MakeTheme("gold", true, 2));
    StartManager(std::move(config));
    SkinsManager::GetActiveSkin(1);
    manager->SetActiveSkin(std::string("gold"), 1);
    EXPECT_EQ(manager->GetActiveSkinIndex(1), 1);
    EXPECT_EQ(SkinsManager::GetSkinByID("gold", 1), &SkinsManager::LoadedConfig()->_groups[1].Skins[3]);
}

TEST_F(SkinsManagerTest, UnlockingRecordsOnceAndAsksForASaveEveryTime) {
    StartManager(TwoGroups());
    Count();
    EXPECT_TRUE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    manager->UnlockSkin(std::string("neon"), 1);
    // The repeat adds no second list entry, yet it still requests a save and raises the event,
    // hence one name but two of each counter.
    manager->UnlockSkin(std::string("neon"), 1);
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    EXPECT_EQ(SkinsManager::SaveVO().GetGroup(1).UnlockedSkins, std::vector<std::string>{"neon"});
    EXPECT_EQ(saves.normalSaves, 2);
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(manager->GetActiveSkinIndex(1), 0) << "unlocking does not activate";

    Engine::LogCapture logs;
    manager->UnlockSkin(std::string("ruby"), 1);
    SkinsManager::UnlockSkin(9, 1);
    EXPECT_TRUE(SkinsManager::IsSkinLocked(std::string("ruby"), 1)) << "a theme the group lacks answers locked";
    // The capture spans both refused unlocks and the locked query for "ruby"; three is the total
    // over all of them.
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 3);
    EXPECT_EQ(saves.normalSaves, 2);
    EXPECT_EQ(unlocked, 2);
}

TEST_F(SkinsManagerTest, DebugUnlockAllAppliesInDevelopmentBuildsOnly) {
    auto config = TwoGroups();
    config->debugUnlockAllThemes = true;
    StartManager(std::move(config));
    // The flag belongs to the whole process, so its previous value is kept and put back for the
    // tests that follow.
    const bool wasDevelopment = Engine::Application::isDevelopmentBuild();
    Engine::Application::SetDevelopmentBuild(false);
    EXPECT_TRUE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    Engine::Application::SetDevelopmentBuild(true);
    // The same running manager now gives the opposite answer, so the build flag is consulted on
    // each query and not remembered from the start. No unlock was recorded in between.
    EXPECT_FALSE(SkinsManager::IsSkinLocked(std::string("neon"), 1));
    Engine::Application::SetDevelopmentBuild(wasDevelopment);
}

TEST_F(SkinsManagerTest, PreloadingTakesLowerCasePngAsASpriteAndReportsLoadedAfterTheLastItem) {
    auto config = TwoGroups();
    // The items are edited through this reference before the configuration is moved into
    // StartManager. Later checks reach them through LoadedConfig.
    auto& items = config->_groups[0].Skins[0].themeItems;
    items[0].ResourcePath = "skins/icon.png";       // a sprite: loads
    items[1].ResourcePath = "skins/title.PNG";      // a font, loaded as any asset
    config->_groups[1].Skins[0].themeItems[0].ResourcePath = "skins/font.png";  // a font asked as a sprite: fails
    for (auto* item : {&items[0], &items[1], &config->_groups[1].Skins[0].themeItems[0]}) item->preload = true;
    Engine::Addressables::RegisterAsset("skins/icon.png", std::make_unique<Engine::Sprite>());
    Engine::Addressables::RegisterAsset("skins/title.PNG", std::make_unique<Engine::Font>("title"));
    Engine::Addressables::RegisterAsset("skins/font.png", std::make_unique<Engine::Font>("font"));
    Engine::LogCapture logs;
    StartManager(std::move(config));
    // Unlike a start with nothing to preload, this one is not loaded at once; the three requests
    // finish during later steps.
    EXPECT_FALSE(manager->IsLoaded());
    ASSERT_TRUE(StepUntil([&] { return manager->IsLoaded(); }));
    const auto& groups = SkinsManager::LoadedConfig()->_groups;
    EXPECT_NE(dynamic_cast<Engine::Sprite*>(groups[0].Skins[0].themeItems[0].PreloadAsset.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::Font*>(groups[0].Skins[0].themeItems[1].PreloadAsset.Get()), nullptr);
    // The failed item stays null but still counts as finished. If it did not, the wait above would
    // never see the manager loaded.
    EXPECT_EQ(groups[1].Skins[0].themeItems[0].PreloadAsset.Get(), nullptr);
    for (const char* address : {"skins/icon.png", "skins/title.PNG", "skins/font.png"})
        Engine::Addressables::Unregister(address);
}

}  // namespace
