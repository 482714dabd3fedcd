// The sorter under the level manager: a shelf with no layout it can load reports no sublevels,
// and the manager plays the rest of the order without it.

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/levels/LevelDoubles.h"
#include "tests/game/sublevels/sorter/SorterFixture.h"

namespace {

using namespace SorterTest;
using Engine::LogType;

class SorterCycleTest : public SorterFixture {
protected:
    void SetUp() override {
        SorterFixture::SetUp();
        saves = std::make_unique<LevelsTest::MemorySaves>();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves.get());
    }

    // A manager over a main level and a sorter with `layouts`, in the order main, sorter; built
    // inactive as scene data is, then woken: it loads.
    Tavrick::Game::Levels::LevelsManager* Manager(std::vector<std::string> layouts) {
        Engine::GameObject* managerObject = Engine::GameObject::Create("LevelsManager");
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<Tavrick::Game::Levels::LevelsManager>();
        manager->_remoteLevels = {Tavrick::LevelRemoteData("Main", "0,1,2"), Tavrick::LevelRemoteData("Sorter", "0,1")};
        auto* main = Engine::GameObject::Create("Main", managerObject->transform())->AddComponent<LevelsTest::TestLevel>();
        main->kind = Tavrick::LevelType::Main;
        main->totalSubLevels = 3;
        {
            Engine::BuildScope scope;
            root = Engine::GameObject::Create("LevelSorting", managerObject->transform());
            BuildLevelSorting(*root, shelf, layouts);
        }
        managerObject->SetActive(true);
        return manager;
    }

    std::unique_ptr<LevelsTest::MemorySaves> saves;
};

TEST_F(SorterCycleTest, ASorterWithoutLoadableLayoutsIsLeftOutOfTheCycle) {
    auto* manager = Manager({"[]", R"({"colorsRow_0":[7,7,7,7]})"});
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "refused: the Sorter level object has no sublevels")) << logs.Dump();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(manager->CurrentLevel());
        EXPECT_EQ(manager->CurrentLevel()->LevelType(), Tavrick::LevelType::Main);
        LevelsTest::Win(manager);
    }
}

TEST_F(SorterCycleTest, ASorterWithLayoutsTakesItsTurn) {
    auto* manager = Manager({Layout({"RB--", "BR--", "RB--", "BR--", "----"}), "not a layout"});
    LevelsTest::Win(manager);
    ASSERT_TRUE(manager->CurrentLevel());
    EXPECT_EQ(manager->CurrentLevel()->LevelType(), Tavrick::LevelType::Sorter);
    EXPECT_EQ(manager->CurrentLevel()->TotalSubLevels(), 2);
}

}  // namespace
