/*
 * Runs the tournament test scene over simulated time and checks what its panels show. Loading the
 * scene starts a tournament, and a timed routine plays one tour after another while the panels
 * follow. A test steps past a tour, then compares labels, colours and log lines with the state of
 * the bracket.
 */
#include <gtest/gtest.h>

#include "economy/tournaments/FakeNamesGenerator.h"
#include "economy/tournaments/FakeTournamentTest.h"
#include "economy/tournaments/FlagsSettings.h"
#include "economy/tournaments/TournamentPlayerPanel.h"
#include "economy/tournaments/TournamentsRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/widgets/UniversalText.h"

using Engine::LogType;
using namespace Tavrick::Tournaments;

namespace {

class FakeTournamentTestSceneTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        FakeNamesGenerator::ResetCacheForTests();
        // Set before the scene loads, since the player's avatar id is taken from the region when
        // the tournament is created.
        Engine::SystemInfo::region = "DE";
        Tavrick::Economy::RegisterTournaments();
        Engine::SceneManager::LoadScene("FakeTournamentTest");
        StepFrames(2);
        test = Engine::FindObjectOfType<FakeTournamentTest>();
        ASSERT_NE(test, nullptr);
    }
    // The region and the loaded resources are global, so they are put back before the next test.
    void TearDown() override {
        Engine::SystemInfo::ResetState();
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }
    // Returns plain pointers to the current panels; a restart replaces the panels, so ask again
    // after one.
    std::vector<TournamentPlayerPanel*> PanelsOfTour(int tour) {
        std::vector<TournamentPlayerPanel*> out;
        for (const auto& ref : test->Panels())
            if (ref && ref->Round()->TourId() == tour) out.push_back(ref.Get());
        return out;
    }
    // Counts the template as well, because the panels are created beside it under the same parent.
    int ContentChildren() { return test->_playerPanelPrefabTemplate->transform()->parent()->childCount(); }

    FakeTournamentTest* test = nullptr;
};

TEST_F(FakeTournamentTestSceneTest, LaterToursShowQuestionMarksUntilTheirTourIsPlayed) {
    // Sixteen players make 8 + 4 + 2 + 1 = 15 rounds, with one panel for each.
    ASSERT_EQ(test->Panels().size(), 15u);
    EXPECT_EQ(PanelsOfTour(1)[0]->_infoLabel->text(), "Tournament 1/8");
    EXPECT_EQ(PanelsOfTour(4)[0]->_infoLabel->text(), "Tournament Final");
    for (TournamentPlayerPanel* panel : PanelsOfTour(2)) EXPECT_EQ(panel->_playerName->text(), "???");
    EXPECT_NE(PanelsOfTour(1)[0]->_playerName->text().find("\nScore:"), std::string::npos);
    EXPECT_EQ(test->Tournament()->MyPlayer()->avatarId, "DE");

    // A tour is played about every 5 seconds, so 5.2 covers exactly one.
    StepSeconds(5.2);
    EXPECT_EQ(test->Tournament()->CurrentTour(), 1);
    EXPECT_EQ(logs.Count(LogType::Log, "Tour 1 Complete"), 1);
    // The winners of tour 1 are known by now, but the names of tour 2 stay hidden until that tour
    // has been played itself.
    for (TournamentPlayerPanel* panel : PanelsOfTour(2)) EXPECT_EQ(panel->_playerName->text(), "???");
    for (TournamentPlayerPanel* panel : PanelsOfTour(1)) {
        // The loser's side is gray: the name if A lost, the bot's avatar if A won.
        const bool aWon = panel->Round()->WinnerId() == panel->Round()->PlayerA()->Id();
        EXPECT_EQ(panel->_playerName->color(), aWon ? Engine::Color::black() : Engine::Color::gray());
        EXPECT_EQ(panel->_botAvatar->color(), aWon ? Engine::Color::gray() : Engine::Color::white());
    }
    StepSeconds(5.2);
    for (TournamentPlayerPanel* panel : PanelsOfTour(2)) EXPECT_NE(panel->_playerName->text(), "???");

    StepSeconds(11);
    ASSERT_TRUE(test->Tournament()->IsComplete());
    // Scores are drawn, so either message may come; the sum asks for exactly one of them.
    EXPECT_EQ(logs.Count(LogType::Log, "Tournament complete you Win") + logs.Count(LogType::Log, "Tournament complete you Loose"), 1);
}

// The restart comes 2 seconds into a tour. If the first routine lived on, it would play a tour as
// well within the next 5.2 seconds, and the tour count would not be the 1 expected.
TEST_F(FakeTournamentTestSceneTest, ARestartKeepsTheTemplateAndOneRoutine) {
    StepSeconds(2);
    test->StartTournament();
    StepFrames(2);
    EXPECT_EQ(ContentChildren(), 16) << "the template and the new panels";
    EXPECT_FALSE(test->_playerPanelPrefabTemplate->activeSelf());
    StepSeconds(5.2);
    EXPECT_EQ(test->Tournament()->CurrentTour(), 1) << "one routine plays";
}

TEST_F(FakeTournamentTestSceneTest, AvatarsWithoutAFlagShowTheDefaultOne) {
    const auto* flags = Engine::Resources::Load<FlagsSettings>("Tournaments/FlagsSettings");
    ASSERT_NE(flags, nullptr);
    ASSERT_NE(flags->DefaultFlagIcon(), nullptr);
    EXPECT_GE(flags->TotalFlags(), 16);
    EXPECT_EQ(flags->GetFlagOrDefault("nowhere"), flags->DefaultFlagIcon());
    EXPECT_EQ(flags->GetRegionFlagIcon("DE")->name, "flag_DE");
    EXPECT_EQ(logs.Count(LogType::Log, "FlagsSettings currentRegion:DE"), 1);

    // No flag exists for this region. It is set before the restart, which reads the region again.
    Engine::SystemInfo::region = "ZZ";
    test->StartTournament();
    StepFrames(2);
    int mine = 0;
    for (const auto& ref : test->Panels()) {
        // Rounds of later tours have no players yet, so the player is found in a single panel, on
        // side A of the first tour. The count at the end proves that the sprite check did run.
        if (ref->Round()->PlayerA() != test->Tournament()->MyPlayer()) continue;
        EXPECT_EQ(ref->_playerAvatar->sprite(), flags->DefaultFlagIcon());
        ++mine;
    }
    EXPECT_EQ(mine, 1);
}

}  // namespace
