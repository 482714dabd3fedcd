/*
 * Plays knockout tournaments against generated opponents, from the size of the bracket to its
 * winner. The fixture builds a bracket from a model, the player and a name list; Generate then
 * creates players and rounds, and a PlayTournament call settles one tour whose winners move on to
 * the next. Tests steer the outcome by changing the player's score between those two calls. Names
 * come from a generator with a cache that outlives a bracket, so the fixture resets it before each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "economy/tournaments/FakeNamesGenerator.h"
#include "economy/tournaments/FakeTournamentBracket.h"
#include "economy/tournaments/FakeTournamentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/extensions/ListExtensions.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using namespace Tavrick::Tournaments;

namespace {

class FakeTournamentBracketTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        FakeNamesGenerator::ResetCacheForTests();
        // Seeds the generator of the list extensions. Engine::Random is a separate one, which the
        // coin flip test seeds itself.
        ListExtensions::rng().seed(7);
        // The spaces around Cara have to be trimmed, and the final line break must not count as a
        // fifth, empty name.
        names.text = "Ann\nBen\n  Cara \nDan\n";
    }
    // Returns a bracket that is not generated yet. A call replaces me with a new player of id 0
    // and score 50, so a pointer kept from an earlier bracket is no longer the current one.
    std::unique_ptr<FakeTournamentBracket<>> Bracket(int players, int startScore = 100) {
        me = std::make_shared<TournamentPlayer>(0);
        me->SetName("me");
        me->SetScore(50);
        return std::make_unique<FakeTournamentBracket<>>(FakeTournamentModel("cup", players, startScore), me, &names);
    }
    Engine::TextAsset names;
    // Shared with the bracket, so a score set here is the one the next tour is played with.
    std::shared_ptr<TournamentPlayer> me;
};

// Eight players give 4 + 2 + 1 = 7 rounds. Round numbers run on across tours instead of starting
// again at 1.
TEST_F(FakeTournamentBracketTest, EightParticipantsMakeThreeToursOfNumberedRounds) {
    auto bracket = Bracket(8);
    EXPECT_FALSE(bracket->IsComplete()) << "not before Generate";
    EXPECT_EQ(bracket->GetPlayer(1), nullptr);
    bracket->Generate();
    EXPECT_EQ(bracket->TotalTours(), 3);
    EXPECT_EQ(bracket->TotalRounds(), 7);
    std::vector<std::pair<int, int>> tourAndRound;
    for (const auto& round : bracket->GetAllRounds()) tourAndRound.emplace_back(round->TourId(), round->RoundId());
    EXPECT_EQ(tourAndRound, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}}));
    EXPECT_EQ(bracket->GetTourLabel(1), "1/4");
    EXPECT_EQ(bracket->GetTourLabel(2), "1/2");
    EXPECT_EQ(bracket->GetTourLabel(3), "Final");
    // Tours count from 1 to 3, so 4 and 0 are outside on either side and give an empty label.
    EXPECT_EQ(bracket->GetTourLabel(4), "");
    EXPECT_EQ(bracket->GetTourLabel(0), "");
    // Index 4 is round 5, the first of tour 2, which has no players until tour 1 is played.
    EXPECT_EQ(bracket->GetAllRounds()[4]->isEmptyRound(), true);
    EXPECT_EQ(TournamentUtils::GetTournamentLabel(1, 3), "");

    const auto& players = bracket->GetReadOnlyPlayers();
    ASSERT_EQ(players.size(), 8u);
    EXPECT_EQ(players[0], me);
    // Index 0 is the player, so opponents start at 1. Just the first of them is compared with the
    // others; the rest may be in any order.
    for (size_t i = 2; i < players.size(); ++i) EXPECT_LE(players[1]->Score(), players[i]->Score()) << "weakest first";
    std::set<int> ids;
    for (const auto& p : players) {
        ids.insert(p->Id());
        if (p == me) continue;
        EXPECT_TRUE(p->Score() >= 0 && p->Score() <= 100);
        EXPECT_EQ(p->avatarId.rfind("bot_icon_", 0), 0u);
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(bracket->GetNextPlayerRound()->RoundId(), 1);
}

// The count goes to the nearest power of two from 4 to 128, and a tie goes up: 5 becomes 4, while
// 6, halfway between 4 and 8, becomes 8 and 12 becomes 16. Raising a small count is silent;
// cutting 300 down to 128 warns.
TEST_F(FakeTournamentBracketTest, ParticipantCountsAreNormalised) {
    struct Case {
        int asked, played;
        bool warned;
    } cases[] = {{0, 4, false}, {3, 4, false}, {5, 4, false}, {6, 8, false}, {12, 16, false},
                 {100, 128, false}, {128, 128, false}, {300, 128, true}};
    for (const Case& c : cases) {
        logs.Clear();
        FakeTournamentModel model("m", c.asked);
        model.OnAfterDeserialize();
        EXPECT_EQ(model.TotalPlayers(), c.played) << c.asked;
        EXPECT_EQ(logs.CountOfType(LogType::Warning), c.warned ? 1 : 0) << c.asked;
    }
    // OnAfterDeserialize is not called on this path, yet the limit holds here too: 128 players, 2
    // to the power 7, make seven tours.
    auto bracket = Bracket(300);
    bracket->Generate();
    EXPECT_EQ(bracket->GetReadOnlyPlayers().size(), 128u);
    EXPECT_EQ(bracket->TotalTours(), 7);
}

TEST_F(FakeTournamentBracketTest, ToursReportWhetherThePlayerWonAndTheBracketEnds) {
    struct Case {
        const char* name;
        int myScore;
        // Opponents score from 0 to 100, so 1000 beats them all and -1 loses to them all, whatever
        // was drawn. After losing the first tour the player is still reported as not winning in
        // the later ones.
        std::vector<bool> youWin;
    } cases[] = {{"strongest", 1000, {true, true, true}}, {"weakest", -1, {false, false, false}}};
    for (const Case& c : cases) {
        auto bracket = Bracket(8);
        bracket->Generate();
        me->SetScore(c.myScore);
        std::vector<bool> youWin;
        std::vector<int> tours;
        auto subscription = bracket->OnTourComplete.Subscribe([&](const FakeTournamentEventArgs& args) {
            youWin.push_back(args.youWin);
            tours.push_back(args.tour);
            EXPECT_EQ(args.totalTours, 3);
        });
        while (!bracket->IsComplete()) bracket->PlayTournament();
        EXPECT_EQ(youWin, c.youWin) << c.name;
        EXPECT_EQ(tours, (std::vector<int>{1, 2, 3})) << c.name;
        EXPECT_EQ(bracket->WinnerId() == me->Id(), c.myScore > 100) << c.name;
        for (const auto& round : bracket->GetAllRounds()) EXPECT_GE(round->WinnerId(), 0) << c.name;
        // The final holds the winners of rounds 5 and 6.
        auto final = bracket->GetAllRounds()[6];
        // A player carries the number of the round it has reached, so a finalist holds 7.
        EXPECT_EQ(final->PlayerA()->roundId, 7);
        logs.Clear();
        // Playing on after the end changes nothing: the tour stays at 3 and one warning is logged.
        bracket->PlayTournament();
        EXPECT_EQ(bracket->CurrentTour(), 3) << c.name;
        EXPECT_EQ(logs.CountOfType(LogType::Warning), 1) << c.name;
        bracket->Dispose();
        EXPECT_TRUE(bracket->OnTourComplete.Empty());
    }
}

// With equal scores the winner is drawn from Engine::Random. The same seed must pick the same
// winner again, and over 20 seeds both players must win at least once, which rules out a fixed
// preference for one side.
TEST_F(FakeTournamentBracketTest, EqualScoresAreASeededCoinFlip) {
    std::set<int> winners;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        auto a = std::make_shared<TournamentPlayer>(1), b = std::make_shared<TournamentPlayer>(2);
        a->SetScore(5);
        b->SetScore(5);
        TournamentRound round(1, 1);
        round.SetPlayers(a, b);
        round.Play();
        Engine::Random::InitState(seed);
        TournamentRound again(1, 2);
        again.SetPlayers(a, b);
        again.Play();
        EXPECT_EQ(round.WinnerId(), again.WinnerId()) << seed;
        winners.insert(round.WinnerId());
    }
    EXPECT_EQ(winners, (std::set<int>{1, 2}));
}

TEST_F(FakeTournamentBracketTest, PlayingBeforeGenerateAndRevertingATour) {
    auto bracket = Bracket(8);
    bracket->PlayTournament();
    EXPECT_EQ(logs.Count(LogType::Error, "Tournament bracket not generated!"), 1);
    bracket->Generate();
    const auto players = bracket->GetReadOnlyPlayers();
    // The 70 is set after Generate and is lost on the revert, which brings back the 50 the player
    // had when the bracket was generated.
    me->SetScore(70);
    bracket->PlayTournament();
    EXPECT_EQ(logs.Count(LogType::Log, "Tournament cup start play. Tour:1"), 1);
    bracket->RevertLastPlayedTour();
    EXPECT_EQ(bracket->CurrentTour(), 0);
    for (const auto& round : bracket->GetAllRounds()) {
        if (round->TourId() == 1) {
            EXPECT_EQ(round->WinnerId(), -1);
        }
    }
    EXPECT_EQ(me->Score(), 50) << "the origin score is back";
    // With no played tour left, a second revert must stop at 0 and not go below it.
    bracket->RevertLastPlayedTour();
    EXPECT_EQ(bracket->CurrentTour(), 0);
}

TEST_F(FakeTournamentBracketTest, NamesCarryDistinctNumbersWhileThePoolLasts) {
    names.text = "Ann\n";
    const std::vector<std::string> all = FakeNamesGenerator::GenerateFakeNames(300, "bot_", &names, false);
    ASSERT_EQ(all.size(), 300u);
    const std::regex form("bot_Ann([0-9]*)");
    std::map<int, int> numbers;
    int bare = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(all[i], m, form)) << all[i];
        if (m[1].length() == 0) ++bare;
        else ++numbers[std::stoi(m[1])];
    }
    EXPECT_EQ(numbers.size(), 111u) << "0 to 110, each once";
    for (const auto& [n, count] : numbers) EXPECT_EQ(count, 1) << n;
    // The pool lasts for 222 names: 111 of them get the numbers 0 to 110 and 111 get a negative
    // draw, which is left off. The remaining 78 names have no number either, so 111 + 78 = 189 are
    // bare.
    EXPECT_EQ(bare, 300 - 111) << "negative draws and names beyond the pool carry none";
    for (size_t i = 222; i < all.size(); ++i) EXPECT_EQ(all[i], "bot_Ann");
    EXPECT_NE(std::find(all.begin(), all.end(), "bot_Ann7"), all.end());
}

// Nine names from a list of four go round it twice and start a third time, so name 8 uses entry 0
// again. A number may follow the name, which is why just the beginning is compared.
TEST_F(FakeTournamentBracketTest, ShortNameListsAreReusedInOrderAndCached) {
    const std::vector<std::string> all = FakeNamesGenerator::GenerateFakeNames(9, "", &names, false);
    ASSERT_EQ(FakeNamesGenerator::CachedNames().size(), 4u);
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].rfind(FakeNamesGenerator::CachedNames()[i % 4], 0), 0u) << all[i];
    EXPECT_NE(std::find(FakeNamesGenerator::CachedNames().begin(), FakeNamesGenerator::CachedNames().end(), "Cara"),
              FakeNamesGenerator::CachedNames().end())
        << "trimmed";
    Engine::TextAsset other;
    other.text = "Zed\n";
    // With true the cached list wins even though another asset is passed; with false the asset is
    // read again and replaces the cache.
    FakeNamesGenerator::GenerateFakeNames(1, "", &other, true);
    EXPECT_EQ(FakeNamesGenerator::CachedNames().size(), 4u) << "the cache is used";
    FakeNamesGenerator::GenerateFakeNames(1, "", &other, false);
    EXPECT_EQ(FakeNamesGenerator::CachedNames(), (std::vector<std::string>{"Zed"}));
}

TEST_F(FakeTournamentBracketTest, ControllerGeneratesKnownModelsOnly) {
    Engine::GameObject* go = Engine::GameObject::Create("Controller");
    auto* controller = go->AddComponent<FakeTournamentController>();
    // Six is normalised to eight, the size expected of the generated bracket below.
    controller->_tournaments = {FakeTournamentModel("cup", 6, 10)};
    controller->_fakeNamesList = &names;
    // An unknown id gives null and an error in the log, so a caller has to check the result.
    EXPECT_EQ(controller->GenerateFakeTournament("nope", me), nullptr);
    EXPECT_EQ(logs.Count(LogType::Error, "Tournament with id: nope not exist!"), 1);
    auto bracket = controller->GenerateFakeTournament("cup", std::make_shared<TournamentPlayer>(3));
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(logs.Count(LogType::Log, "Tournament cup Generated!"), 1);
    EXPECT_EQ(bracket->GetReadOnlyPlayers().size(), 8u);
    EXPECT_EQ(bracket->GetPlayer(4)->Name().empty(), false);
}

}  // namespace
