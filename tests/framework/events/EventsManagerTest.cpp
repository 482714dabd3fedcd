/*
 * Checks the publish and subscribe table whose keys are enumeration values. Handlers are plain
 * functions, which write to a shared list, or member functions bound to an object through
 * Delegate, which count on that object. The table belongs to a single shared manager, so the
 * fixture empties it around each test. The tests settle which handlers an id accepts, how often
 * and in what order they run, and what happens when a handler changes the table or throws during a
 * publish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventsManager.h"

using Tavrick::Events::Delegate;
using Tavrick::Events::EventsManager;

namespace {

enum class GameEvent { Started = 1, Scored = 2 };
// Has the same number as GameEvent::Started, so a table keyed by the number alone would mix the
// two events up.
enum class MenuEvent { Opened = 1 };

// Plain functions carry no state of their own, so they report through this shared list, which
// SetUp clears.
std::vector<std::string> calls;
void OnPlain() { calls.push_back("plain"); }
void OnOther() { calls.push_back("other"); }
void OnInt(int v) { calls.push_back("int " + std::to_string(v)); }

struct Listener {
    int seen = 0;
    void OnEvent() { ++seen; }
};

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        EventsManager::Instance().UnSubscribeAll();
    }
    // Tests subscribe local Listener objects by pointer. Emptying the table here keeps a later
    // publish from reaching objects that are gone.
    void TearDown() override { EventsManager::Instance().UnSubscribeAll(); }
    EventsManager& events = EventsManager::Instance();
};

TEST_F(EventsManagerTest, AnIdKeepsTheKindOfItsFirstSubscriptionUntilTheTableIsEmptied) {
    events.Subscribe<int>(GameEvent::Scored, OnInt);
    // Scored was fixed as an int event by the line above, so this handler is dropped without an
    // exception.
    events.Subscribe(GameEvent::Scored, OnPlain);
    events.Publish(GameEvent::Scored);
    EXPECT_TRUE(calls.empty()) << "a handler without argument is not added to a one-argument id";
    // The argument type has to match exactly: a long is not converted to int, although 5 would
    // fit.
    events.Publish<long>(GameEvent::Scored, 5L);
    EXPECT_TRUE(calls.empty()) << "another argument type is another kind";
    events.Publish<int>(GameEvent::Scored, 7);
    EXPECT_EQ(calls, std::vector<std::string>{"int 7"});

    // Removes the handlers of the id but not its kind. The subscription that follows is refused
    // again, and neither publish adds to the list.
    events.UnSubscribe(GameEvent::Scored);
    events.Subscribe(GameEvent::Scored, OnPlain);
    events.Publish(GameEvent::Scored);
    events.Publish<int>(GameEvent::Scored, 8);
    EXPECT_EQ(calls, std::vector<std::string>{"int 7"}) << "an emptied entry keeps its kind";

    events.UnSubscribeAll();
    events.Subscribe(GameEvent::Scored, OnPlain);
    events.Publish(GameEvent::Scored);
    EXPECT_EQ(calls.back(), "plain") << "after UnSubscribeAll the id takes either kind";
}

TEST_F(EventsManagerTest, IdsOfTwoEnumerationsWithOneValueAreApart) {
    events.Subscribe(GameEvent::Started, OnPlain);
    events.Subscribe(MenuEvent::Opened, OnOther);
    events.Publish(MenuEvent::Opened);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

TEST_F(EventsManagerTest, TwiceSubscribedIsCalledTwiceAndOneUnsubscribeLeavesOne) {
    Listener a, b;
    // The member function is fixed at compile time and the object is given by address, so the
    // listener has to live as long as its subscription.
    auto handlerA = Delegate<>::Of<&Listener::OnEvent>(&a);
    events.Subscribe(GameEvent::Started, handlerA);
    events.Subscribe(GameEvent::Started, handlerA);
    events.Subscribe(GameEvent::Started, Delegate<>::Of<&Listener::OnEvent>(&b));
    events.Publish(GameEvent::Started);
    EXPECT_EQ(a.seen, 2);
    EXPECT_EQ(b.seen, 1);
    // Takes away one of the two equal entries. The count of a therefore goes from 2 to 3 with the
    // next publish, not to 4.
    events.UnSubscribe(GameEvent::Started, handlerA);
    events.UnSubscribe(GameEvent::Started, Delegate<>(OnPlain));  // never subscribed: nothing
    events.Publish(GameEvent::Started);
    EXPECT_EQ(a.seen, 3);
    EXPECT_EQ(b.seen, 2);
}

TEST_F(EventsManagerTest, SubscribingDuringAPublishChangesTheNextOne) {
    // Unary plus turns a lambda into a plain function pointer, which works only without captures.
    // The manager is reached through a static variable instead.
    static EventsManager* self = nullptr;
    self = &events;
    events.Subscribe(GameEvent::Started, +[] {
        calls.push_back("first");
        self->Subscribe(GameEvent::Started, OnOther);
        self->UnSubscribe(GameEvent::Started, Delegate<>(OnPlain));
    });
    events.Subscribe(GameEvent::Started, OnPlain);
    // A publish works through the handlers as they stood when it began. OnPlain still runs
    // although it has just been removed, and OnOther, added in the same call, does not run yet.
    events.Publish(GameEvent::Started);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "plain"}));
    calls.clear();
    events.Publish(GameEvent::Started);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"})) << "the one added now waits for the next";
}

TEST_F(EventsManagerTest, AThrowingHandlerStopsThePublishAndReachesThePublisher) {
    events.Subscribe(GameEvent::Started, +[] { throw std::runtime_error("boom"); });
    events.Subscribe(GameEvent::Started, OnPlain);
    // The exception passes through Publish and the handlers behind the throwing one are skipped. A
    // handler that must not hold up the others has to catch its own exceptions.
    EXPECT_THROW(events.Publish(GameEvent::Started), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
