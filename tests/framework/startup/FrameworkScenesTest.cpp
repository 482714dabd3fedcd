/*
 * Boots the framework twice within one test and checks that what the first run saves is there in
 * the second. Run clears the engine and process state, loads scene 0, steps until scene 1 is
 * active, hands over to the caller's checks and then sends a quit. Nothing is carried between the
 * runs in memory.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/contracts/IUserInfoService.h"
#include "framework/startup/FrameworkScenes.h"
#include "tests/framework/StartupFixture.h"

using namespace StartupTest;

namespace {

class FrameworkScenesTest : public StartupFixture {
protected:
    /// One run of the game from the first scene until the game scene is in, then a quit.
    void Run(const std::function<void()>& inGame) {
        Engine::Reset();
        ResetProcessState();
        Tavrick::RegisterFrameworkScenes();
        Engine::SceneManager::LoadScene(0);
        // ASSERT_TRUE returns from Run alone: if scene 1 is not active within 600 frames, neither
        // inGame nor the quit runs.
        ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().buildIndex() == 1; }, 600));
        inGame();
        Engine::SendApplicationQuit();
    }
};

TEST_F(FrameworkScenesTest, SecondRunRestoresTheSave) {
    auto cat = std::make_shared<CatSave>();
    Run([&] {
        auto* user = Tavrick::ServiceLocator::Get<Tavrick::IUserInfoService>();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->SessionCount(), 0);
        auto* saves = Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>();
        ASSERT_NE(saves, nullptr);
        saves->RegisterAndLoad("catSave", cat);
        cat->note = "kept";
        saves->Save(false);
        std::string notLoaded;
        EXPECT_TRUE(Tavrick::ServiceLocator::Get<Tavrick::Loader>()->CheckAllServicesLoaded(notLoaded))
            << notLoaded;
    });
    // A fresh object, so that its note can come from the store alone.
    auto again = std::make_shared<CatSave>();
    Run([&] {
        EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::IUserInfoService>()->SessionCount(), 1);
        Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>()->RegisterAndLoad("catSave", again);
        EXPECT_EQ(again->note, "kept");
    });
}

}  // namespace
