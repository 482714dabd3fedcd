// The icon flight service: the queue and its start conditions, one job's counts and timings,
// the counter's waiting record, and the curve sampling.

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Time.h"
#include "framework/contracts/CurrencyCounterWaitingData.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/iconsfly/IconsFlyService.h"

using namespace UiTest;
using namespace Tavrick::UI::IconsFly;

namespace {

using Tavrick::Currency::CurrencyCounterWaitingData;

/// A counter's waiting record that writes down what the flight told it.
struct Waiting {
    std::vector<std::string> calls;
    // The callbacks capture this, so a Waiting must stay where it was made; the tests create it
    // with make_shared and hold on to it. The start entry also notes whether the record was given
    // a time above 0, hence "start 1".
    std::shared_ptr<CurrencyCounterWaitingData> data = std::make_shared<CurrencyCounterWaitingData>(
        [this](CurrencyCounterWaitingData& d) { calls.push_back("start " + std::to_string(d.Time > 0)); },
        [this] { calls.push_back("step"); }, [this](CurrencyCounterWaitingData&) { calls.push_back("cancel"); }, 0,
        "test");
};

class IconsFlyTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Addressables::RegisterPrefab("Currency/Coins", [](Engine::GameObject&) {});
        containerTemplate = Tavrick::UI::MakeUiPrefab("IconContainer", [](Engine::GameObject& root) {
            auto* container = root.AddComponent<IconContainer>();
            Engine::GameObject* icon = Tavrick::UI::UiChild("Icon", root.transform());
            // The template's icon starts out inactive, and the container reaches it through
            // iconRectTransform.
            icon->SetActive(false);
            container->iconRectTransform = static_cast<Engine::RectTransform*>(icon->transform());
        });
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("IconsFly", canvasGo->transform());
        {
            // The template and the parent are assigned before the scope closes, so the service has
            // both when its setup is finished.
            Engine::BuildScope build;
            service = go->AddComponent<IconsFlyService>();
            service->iconContainerTemplate = containerTemplate.get();
            service->iconContainerParent = RectOf(go);
        }
        from = RectOf(UiChildWith("From"));
        to = RectOf(UiChildWith("To"));
        Step();
        subs += service->IconsStartedFlyingEvent().Subscribe([this] { ++started; });
        subs += service->IconsFinishedFlyingEvent().Subscribe([this] { ++finished; });
    }

    // Builds a job whose callbacks write "<name> start f<frame>", "<name> step" and "<name>
    // finish". The log is captured by reference and must outlive those callbacks, while the name
    // is copied. Without a condition argument the job gets a null one.
    std::shared_ptr<FlyToCounter> Job(int count, std::vector<std::string>& log, const char* name,
                                      std::shared_ptr<TriggerConditionBase> condition = nullptr,
                                      std::shared_ptr<Waiting> waiting = nullptr) {
        std::string n = name;
        return std::make_shared<FlyToCounter>(
            waiting ? waiting->data : nullptr, 0.3f, "Currency/Coins", count, from, to,
            [&log, n] { log.push_back(n + " start f" + std::to_string(Engine::Time::frameCount)); },
            [&log, n] { log.push_back(n + " finish"); }, [&log, n] { log.push_back(n + " step"); }, condition);
    }

    std::unique_ptr<Engine::Prefab> containerTemplate;
    IconsFlyService* service = nullptr;
    Engine::RectTransform *from = nullptr, *to = nullptr;
    int started = 0, finished = 0;
    // Declared last and therefore destroyed first, before the counters that its handlers change.
    Engine::SubscriptionSet subs;
};

TEST_F(IconsFlyTest, AJobFliesAtMostTenIconsAndTellsTheCounter) {
    std::vector<std::string> log;
    auto waiting = std::make_shared<Waiting>();
    auto job = Job(25, log, "a", nullptr, waiting);
    // 25 icons are asked for, and the job is capped at 10.
    EXPECT_EQ(job->IconCount(), 10);
    // 0.3 s pop-up, 0.8 s flight and 10 x 0.1 s between icons: 2.1 s.
    EXPECT_FLOAT_EQ(job->GetFlyTime(), 0.3f + 0.8f + 1.0f);
    service->FlyIcon(job);
    EXPECT_EQ(started, 1);
    // All ten containers are created within FlyIcon, although the icons leave one after another.
    EXPECT_EQ(service->iconContainerParent->gameObject()->Children().size(), 10u);
    // Icons leave 0.1 s apart after the 0.3 s pop-up; the last lands 0.3 + 0.9 + 0.8 s in and the
    // job ends 0.8 s after the last one left.
    StepSeconds(1.9);
    EXPECT_FALSE(job->IsComplete());
    StepSeconds(0.5);
    EXPECT_TRUE(job->IsComplete());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a step"), 10);
    EXPECT_EQ(log.back(), "a finish");
    // One start and ten steps. There is no cancel, because an icon did arrive.
    ASSERT_EQ(waiting->calls.size(), 11u);
    EXPECT_EQ(waiting->calls[0], "start 1");
    EXPECT_EQ(std::count(waiting->calls.begin(), waiting->calls.end(), "step"), 10);
    EXPECT_LE(job->GetProgress(), 1.0f);
    StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(service->iconContainerParent->gameObject()->Children().empty());
}

TEST_F(IconsFlyTest, QueuedJobsStartAFrameApartOrAfterThePreviousFinished) {
    std::vector<std::string> log;
    service->FlyIcon(Job(1, log, "a"));
    service->FlyIcon(Job(1, log, "b"));
    service->FlyIcon(Job(1, log, "c", std::make_shared<PreviousMustFinish>()));
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 600));
    // Three queued jobs count as one batch: the service reports a start when it begins to work and
    // a finish when its queue has run dry, not once per job.
    EXPECT_EQ(started, 1);
    // Gives the index of the first entry that begins with the prefix, or log.size() if there is
    // none.
    auto at = [&](const std::string& prefix) {
        return std::find_if(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }) -
               log.begin();
    };
    // b starts the frame after a; c only after b finished.
    EXPECT_LT(at("a start"), at("b start"));
    EXPECT_LT(at("b finish"), at("c start"));
    // The frame number is read from after the first 'f' in the entry, so the job names in this
    // test must not contain that letter.
    int fa = std::stoi(log[at("a start")].substr(log[at("a start")].find('f') + 1));
    int fb = std::stoi(log[at("b start")].substr(log[at("b start")].find('f') + 1));
    EXPECT_EQ(fb, fa + 1);
}

TEST_F(IconsFlyTest, EmptyAndFailedJobsCompleteSoTheBatchEnds) {
    std::vector<std::string> log;
    auto emptyWaiting = std::make_shared<Waiting>();
    auto empty = Job(0, log, "empty", nullptr, emptyWaiting);
    auto after = Job(1, log, "after", std::make_shared<PreviousMustFinish>());
    // Combines two awkward inputs: an asset address that is not registered, and a flight that
    // starts and ends at the same place. The job must still complete.
    auto sameSpot = std::make_shared<FlyToCounter>(nullptr, 0.0f, "Currency/Missing", 2, from, from, nullptr, nullptr,
                                                   nullptr, nullptr);
    service->FlyIcon(empty);
    service->FlyIcon(after);
    service->FlyIcon(sameSpot);
    // The empty job ends inside the call, and with it the first batch; the others make a second.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(empty->IsComplete());
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 600));
    // The empty job counts as a batch of its own, with a start as well as a finish.
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(after->IsComplete());
    EXPECT_TRUE(sameSpot->IsComplete());
    // The first entry is the finish, so a job without icons does not call its start callback.
    EXPECT_EQ(log.front(), "empty finish");
    // No icon will start the counter: its held-back update is called off.
    EXPECT_EQ(emptyWaiting->calls, std::vector<std::string>{"cancel"});
}

TEST_F(IconsFlyTest, AJobGoneBeforeItsFirstArrivalCancelsTheCountersWait) {
    std::vector<std::string> log;
    auto waiting = std::make_shared<Waiting>();
    {
        // This scope holds the only reference, so the job is destroyed at the brace without ever
        // having been given to the service. Its destruction must release the counter, which would
        // otherwise go on holding back its update.
        auto job = Job(3, log, "a", nullptr, waiting);
    }
    EXPECT_EQ(waiting->calls, std::vector<std::string>{"cancel"});
}

TEST_F(IconsFlyTest, AJobThatFailsIsCompletedSoTheNextOneStarts) {
    struct Broken : FlightControllerBase {
        Engine::Task<void> Play(ContainerFactory) override {
            // Waiting a frame first makes the exception surface from the running coroutine instead
            // of from the FlyIcon call.
            co_await Engine::NextFrame();
            throw std::runtime_error("icon asset gone");
        }
        float GetFlyTime() const override { return 1; }
    };
    std::vector<std::string> log;
    auto broken = std::make_shared<Broken>();
    broken->TriggerCondition = std::make_shared<WithoutWaiting>();
    service->FlyIcon(broken);
    // This job may start only once the one before it is complete. If the failed flight were merely
    // logged and not completed, the queue would stop here.
    service->FlyIcon(Job(1, log, "next", std::make_shared<PreviousMustFinish>()));
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 600));
    EXPECT_TRUE(broken->IsComplete());
    EXPECT_EQ(log.back(), "next finish");
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error, "IconsFlyService: a flight failed: icon asset gone"));
}

TEST_F(IconsFlyTest, DisablingOrDestroyingTheServiceEndsEveryJobOnceAndLeavesNoContainer) {
    auto holderTemplate = Tavrick::UI::MakeUiPrefab("Holder", [](Engine::GameObject&) {});
    // With this template set, containers for a custom parent go into a holder below it. That is
    // why three icons show up as a single child further down.
    service->iconContainerParentTemplate = holderTemplate.get();
    Engine::RectTransform* customParent = RectOf(UiChildWith("CustomParent"));
    std::vector<std::string> log;
    auto flying = Job(3, log, "flying");
    flying->CustomContainerParent = customParent;
    auto queued = Job(1, log, "queued", std::make_shared<PreviousMustFinish>());
    service->FlyIcon(flying);
    service->FlyIcon(queued);
    // At 0.5 s the last icon is still due to leave, so the first job is in the air and the second
    // is waiting for it.
    StepSeconds(0.5);
    ASSERT_FALSE(flying->IsComplete());
    ASSERT_EQ(customParent->gameObject()->Children().size(), 1u);

    // Disabling has to complete the running job and the queued one, calling each finish callback
    // once, and to remove the holder along with its containers.
    service->SetEnabled(false);
    StepFrames(2);
    EXPECT_TRUE(flying->IsComplete());
    EXPECT_TRUE(queued->IsComplete());
    EXPECT_EQ(std::count(log.begin(), log.end(), "flying finish"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "queued finish"), 1);
    EXPECT_FALSE(service->IsWorking());
    EXPECT_EQ(finished, 1) << "the batch that was cut short still ends";
    EXPECT_TRUE(customParent->gameObject()->Children().empty());
    EXPECT_TRUE(service->iconContainerParent->gameObject()->Children().empty());

    // Enabled again, a new job flies and ends as usual.
    service->SetEnabled(true);
    // The shutdown must leave no state behind that would block a new batch.
    auto again = Job(1, log, "again");
    service->FlyIcon(again);
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 600));
    EXPECT_EQ(log.back(), "again finish");

    auto last = Job(2, log, "last");
    service->FlyIcon(last);
    StepFrames(3);
    Engine::DestroyImmediate(service->gameObject());
    // The job is complete as soon as DestroyImmediate returns. The frames after it make sure that
    // a resumed flight does not report the finish a second time.
    EXPECT_TRUE(last->IsComplete());
    EXPECT_EQ(std::count(log.begin(), log.end(), "last finish"), 1);
    StepFrames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "last finish"), 1);
}

TEST(CurveSmoother, SamplesTheQuadraticCurve) {
    auto curve = CurveSmoother::MakeSmoothCurve({{0, 0}, {1, 2}, {2, 0}}, 3);
    // Three points times a smoothness of 3 give nine samples. Sample 4 is the middle, t = 0.5,
    // where the weights are 0.25, 0.5 and 0.25: x = 0.5 x 1 + 0.25 x 2 = 1 and y = 0.5 x 2 = 1.
    // The curve passes through the end points, but not through (1, 2).
    ASSERT_EQ(curve.size(), 9u);
    EXPECT_EQ(curve.front(), Engine::Vector2(0, 0));
    EXPECT_EQ(curve.back(), Engine::Vector2(2, 0));
    EXPECT_NEAR(curve[4].x, 1, 1e-5);
    EXPECT_NEAR(curve[4].y, 1, 1e-5);
}

TEST(FlyToCounterPath, BowsToTheSideOfTheStartsQuarter) {
    // These are global values and this test has no fixture to restore them, hence the reset at the
    // end.
    Engine::Screen::width = 1080;
    Engine::Screen::height = 1920;
    // From the lower left to the upper right: the curve passes below the straight line.
    auto lower = FlyToCounter::FlightPath({-300, -500}, {300, 800});
    EXPECT_EQ(FlyToCounter::BowSign({-300, -500}), 1);
    // The straight line between these ends has its middle at x = 0, so a positive x there lies to
    // the right of the line and below it.
    EXPECT_GT(lower[4].x, 0.0f);
    // From the upper left to the upper right of it: above the line.
    EXPECT_EQ(FlyToCounter::BowSign({-300, 500}), -1);
    auto upper = FlyToCounter::FlightPath({-300, 500}, {300, 800});
    // The middle of this line is at x = 0 as well. It rises to the right, so a negative x means
    // the curve passes above it.
    EXPECT_LT(upper[4].x, 0.0f);
    // No length: no direction, no bow, no division by zero.
    auto still = FlyToCounter::FlightPath({5, 5}, {5, 5});
    // The comparison also catches NaN, which a division by the zero length would produce.
    for (auto p : still) EXPECT_EQ(p, Engine::Vector2(5, 5));
    Engine::Screen::ResetState();
}

}  // namespace
