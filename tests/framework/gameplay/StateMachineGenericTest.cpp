/*
 * Checks a state machine that works over any enumeration. SetState asks a predicate whether the
 * new state may be entered; if so, the current state becomes the previous one and the handlers
 * receive the old and the new state. A log line goes with the change unless the constructor was
 * told otherwise. The tests record the pairs passed to the handlers, since their order shows how
 * nested changes unfold.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/gameplay/StateMachineGeneric.h"

using Engine::LogType;
using Tavrick::Gameplay::StateMachineGeneric;

enum class DoorState { Closed = 0, Opening = 1, Open = 2 };
enum class Plain { A = 0, B = 1 };

// Supplies the names used in the log line. The specialisation has to stand before the first use of
// the traits for DoorState, so it comes ahead of the tests.
template <>
struct Tavrick::EnumTraits<DoorState> {
    static constexpr std::string_view name = "DoorState";
    static constexpr EnumMember<DoorState> members[] = {
        {DoorState::Closed, "Closed"}, {DoorState::Opening, "Opening"}, {DoorState::Open, "Open"}};
};

namespace {
using Change = std::pair<DoorState, DoorState>;
}

TEST(StateMachineGeneric, DefaultPredicateRejectsTheCurrentState) {
    Engine::LogCapture logs;
    StateMachineGeneric<DoorState> fsm;
    std::vector<Change> changes;
    auto sub = fsm.OnStateChanged.Subscribe([&](DoorState a, DoorState b) { changes.emplace_back(a, b); });

    fsm.SetState(DoorState::Closed);  // value 0 is where it starts
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(logs.CountOfType(LogType::Log), 0);

    fsm.SetState(DoorState::Open);
    // The state is already Open, so this call is refused and only one change is recorded.
    fsm.SetState(DoorState::Open);
    ASSERT_EQ(changes, (std::vector<Change>{{DoorState::Closed, DoorState::Open}}));
    EXPECT_EQ(fsm.CurrentState(), DoorState::Open);
    EXPECT_EQ(fsm.PreviousState(), DoorState::Closed);
    EXPECT_TRUE(logs.Has(LogType::Log, "FSM-DoorState(PrevState:Closed CurrentState:Open)")) << logs.Dump();
}

TEST(StateMachineGeneric, CustomPredicateMayAcceptTheCurrentState) {
    // The first argument switches the log line off, the second replaces the predicate. As this one
    // accepts everything, setting Opening twice gives two changes, and the previous state ends up
    // equal to the current one.
    StateMachineGeneric<DoorState> fsm(false, [](DoorState) { return true; });
    std::vector<Change> changes;
    auto sub = fsm.OnStateChanged.Subscribe([&](DoorState a, DoorState b) { changes.emplace_back(a, b); });
    fsm.SetState(DoorState::Opening);
    fsm.SetState(DoorState::Opening);
    EXPECT_EQ(changes, (std::vector<Change>{{DoorState::Closed, DoorState::Opening},
                                            {DoorState::Opening, DoorState::Opening}}));
    EXPECT_EQ(fsm.PreviousState(), DoorState::Opening);

    StateMachineGeneric<DoorState> closedOnly(false, [](DoorState s) { return s == DoorState::Closed; });
    closedOnly.SetState(DoorState::Open);
    EXPECT_EQ(closedOnly.CurrentState(), DoorState::Closed);
}

TEST(StateMachineGeneric, HandlerThatSetsAStateNestsTheSecondChange) {
    Engine::LogCapture logs;
    StateMachineGeneric<DoorState> fsm(false);
    std::vector<Change> seen;
    auto first = fsm.OnStateChanged.Subscribe([&](DoorState, DoorState now) {
        // The condition ends the nesting: the inner change arrives here with Open and sets nothing
        // further.
        if (now == DoorState::Opening) fsm.SetState(DoorState::Open);
    });
    auto second = fsm.OnStateChanged.Subscribe([&](DoorState a, DoorState b) {
        // The state is already current when handlers run.
        EXPECT_EQ(fsm.CurrentState(), DoorState::Open);
        seen.emplace_back(a, b);
    });
    // The first handler sets Open before the second has heard of Opening. The second handler
    // therefore gets the inner change, Opening to Open, first, and the outer one, Closed to
    // Opening, after it. A handler that needs the latest state should read CurrentState instead of
    // its argument.
    fsm.SetState(DoorState::Opening);
    EXPECT_EQ(seen, (std::vector<Change>{{DoorState::Opening, DoorState::Open},
                                         {DoorState::Closed, DoorState::Opening}}));
    EXPECT_EQ(fsm.CurrentState(), DoorState::Open);
    EXPECT_EQ(fsm.PreviousState(), DoorState::Opening);
    EXPECT_EQ(logs.CountOfType(LogType::Log), 0);
}

TEST(StateMachineGeneric, EnumerationWithoutNamesLogsNumbers) {
    Engine::LogCapture logs;
    StateMachineGeneric<Plain> fsm;
    fsm.SetState(Plain::B);
    // Plain has no table of names, so its states appear as 0 and 1, while the type name is still
    // written.
    EXPECT_TRUE(logs.Has(LogType::Log, "FSM-Plain(PrevState:0 CurrentState:1)")) << logs.Dump();
}
