#pragma once

// Assertions for programmer errors: a caller breaking an engine contract (a task's result read
// before the task finished), as opposed to bad data, which is logged and answered with a safe
// value.
//
//     TAVRICK_ASSERT(IsCompleted(), "Task::Result read before the task finished");
//
// Without NDEBUG a failed assertion writes "Assertion failed: <message> (<condition>) at
// <file>:<line>" to standard error (even when the console log is muted) and to every log sink,
// then aborts. It aborts rather than throws: the engine catches whatever callbacks and routines
// throw and logs it so the frame goes on, so a thrown assertion would end as one more log line
// and the program would run on from the broken state it reports. Tests check an assertion with
// a death test: EXPECT_DEATH(statement, "the message"). With NDEBUG the macro is empty and the
// condition is not evaluated.

namespace Engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}

#ifdef NDEBUG
#define TAVRICK_ASSERT(condition, message) ((void)0)
#else
#define TAVRICK_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::Engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
