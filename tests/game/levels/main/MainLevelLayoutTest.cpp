/*
 * Feeds layout text to the reader and the builder and checks that bad text is refused with a
 * reason, then checks the shipped main level as a whole. The refusal test edits one valid
 * ShortStreet text and sends each variant through both entry points. The shipped-level test
 * registers and instantiates the prefab, then wakes its sublevels one at a time. Both tests also
 * look at the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/main/LevelController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/main/MainLevelLayout.h"
#include "game/levels/main/MainLevelSettings.h"
#include "game/levels/main/NavigationSystemController.h"
#include "game/levels/main/TrafficController.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/game/levels/main/MainLevelFixture.h"

namespace Tavrick::Game::Levels {
namespace {

class MainLevelLayoutTest : public LevelsTest::LevelsFixture {};

TEST_F(MainLevelLayoutTest, RefusedLayoutsBuildNothingAndSayWhy) {
    const std::string good = MainLevelTest::ShortStreet(2);
    // Swaps the first match only. The `from` text has to match std::to_string output, with six
    // decimals, since a miss makes std::string::replace throw std::out_of_range.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string text;
        std::string reason;
    };
    // The "spots" edit closes an empty list and moves the old entries under another key, so the
    // JSON stays well formed. The first "x":10.000000 is the width of the left block, so those two
    // cases try a zero and a negative size.
    const Case cases[] = {
        {"", "malformed"},
        {"[1,2]", "not an object"},
        {"{\"blocks\": 3}", "blocks"},
        {replace("\"spots\":[", "\"spots\":[],\"x\":["), "no spot"},
        {replace("\"x\":-12.000000", "\"x\":1e30"), ""},
        {replace("\"x\":10.000000", "\"x\":0"), "out of range"},
        {replace("\"x\":10.000000", "\"x\":-4"), "out of range"},
        {replace("\"z\":66.000000", "\"z\":20000"), "out of range"},
    };
    for (const Case& c : cases) {
        logs.Clear();
        std::string error;
        EXPECT_FALSE(ReadMainLevelLayout(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error << " / " << c.text;
        EXPECT_EQ(BuildMainSubLevelFromText(c.text, "bad.json", nullptr), nullptr);
        EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error, "MainLevel: layout bad.json refused: ")) << c.text;
    }
    // The unedited text must pass, which ties the refusals above to the edits. A null error
    // pointer is accepted here.
    EXPECT_TRUE(ReadMainLevelLayout(good, nullptr));
}

TEST_F(MainLevelLayoutTest, TheShippedLevelHoldsFiveSublevelsInFileOrder) {
    // Registration comes before the load, whose result is dereferenced directly.
    RegisterMainLevel();
    Engine::GameObject* root = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>("Levels/MainLevel"));
    auto* level = root->GetComponent<LevelController>();
    ASSERT_NE(level, nullptr);
    // An assertion, because the loop below indexes five sublevels.
    ASSERT_EQ(level->TotalSubLevels(), 5) << logs.Dump();
    for (int i = 0; i < 5; ++i) {
        MainLevel* sub = level->_subLevels[static_cast<size_t>(i)].Get();
        EXPECT_EQ(sub->gameObject()->name, "MainSubLevel_" + std::to_string(i));
        ASSERT_NE(sub->firePoint.Get(), nullptr);
        // The sublevel is active while its spots and arrows are read, and is switched off again
        // before the next one wakes.
        sub->gameObject()->SetActive(true);
        const size_t spots = sub->firePoint->Spots().size();
        EXPECT_GE(spots, 2u);
        EXPECT_LE(spots, 4u);
        EXPECT_FALSE(sub->navigation->Arrows().empty());
        EXPECT_NE(sub->TrafficController.Get(), nullptr);
        EXPECT_NE(sub->chestRoomKeySlot.Get(), nullptr);
        sub->gameObject()->SetActive(false);
    }
    ASSERT_NE(level->_settings, nullptr);
    EXPECT_EQ(level->_settings->SpotFireIcons().size(), 3u);
    EXPECT_NE(level->_settings->ChestRoomKeyPrefab(), nullptr);
    EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Error, "refused")) << logs.Dump();
}

}  // namespace
}  // namespace Tavrick::Game::Levels
