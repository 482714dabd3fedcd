/*
 * Runs the web client against a real HTTP server on the loopback address, from sending a request
 * to the callback that reports its outcome. Transfers run on a worker, while completions are
 * handed over on the main thread when a frame is stepped, so the tests alternate short waits for
 * the worker with frames. Holding the server's replies keeps a request in flight for the abort,
 * time-out and pending-count tests. Time-outs run on engine time, which the tests advance by
 * choosing frame lengths.
 */
#include "engine/web/Web.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/web/LoopbackServer.h"

using namespace Engine;
using Engine::Testing::LoopbackServer;

namespace {

// `calls` has to be set before the first Update, which uses it without a null test.
class UpdateProbe : public Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    void Update() override { calls->push_back("Update"); }
};

class WebTest : public EngineTest {
protected:
    /// Waits (wall time) until a transfer has finished on the worker; it is not delivered yet.
    static void WaitUntilFinished() { ASSERT_TRUE(Web::WaitForActivity(10.0)); }
    /// Steps frames until the server has received `count` requests.
    bool PumpUntilReceived(int count) {
        // Frames of zero length keep engine time still while the server works in wall time, so
        // waiting here uses up none of a request's time-out.
        return StepUntil(
            [&] {
                Web::WaitForActivity(0.005);
                return server.Count() >= count;
            },
            400, 0.0f);
    }

    /// Steps frames until `response` is set, letting the loopback server answer in between.
    bool PumpUntilDone(const std::optional<WebResponse>& response, int maxFrames = 400) {
        // The wait inside the condition gives the worker wall time between frames; 400 frames of
        // up to 20 ms bound that waiting at about 8 s.
        return StepUntil(
            [&] {
                Web::WaitForActivity(0.02);
                return response.has_value();
            },
            maxFrames);
    }

    // A new server for each test, so request counts start at 0. Its destructor releases held
    // handlers before joining, so a test that stops early while holding does not hang.
    LoopbackServer server;
};

TEST_F(WebTest, GetDeliversStatusAndBodyOnALaterFrame) {
    server.Reply(200, "hello");
    std::optional<WebResponse> got;
    Web::Send(WebRequest::Get(server.Url("/ping?x=1")), [&](const WebResponse& r) { got = r; });
    EXPECT_FALSE(got.has_value());  // never inside Send
    ASSERT_TRUE(PumpUntilDone(got));
    EXPECT_EQ(got->statusCode, 200);
    EXPECT_EQ(got->text, "hello");
    EXPECT_EQ(got->error, WebError::None);
    EXPECT_TRUE(got->Succeeded());
    // Asserted rather than expected, because the lines below index the first request.
    ASSERT_EQ(server.Count(), 1);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].path, "/ping?x=1");
    EXPECT_EQ(Web::PendingCount(), 0);
}

TEST_F(WebTest, PostSendsTheRawBodyWithItsLengthAndHeaders) {
    std::string body(300000, 'x');  // large enough that a client might chunk or ask to continue
    body += "{\"k\":\"\xc3\xa9\"}";
    std::optional<WebResponse> got;
    WebRequest req = WebRequest::Post(server.Url("/collect"), body, "application/json");
    // Header names ignore case, so the second call replaces the first value: the server sees one
    // header, holding "two".
    req.SetRequestHeader("X-Game", "one").SetRequestHeader("x-game", "two");
    Web::Send(req, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilDone(got));
    ASSERT_EQ(server.Count(), 1);
    auto r = server.Requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(r.contentType, "application/json");
    // The length counts bytes, not characters: 300000 plus a tail of 10, in which the é takes two.
    EXPECT_EQ(r.contentLength, std::to_string(body.size()));
    EXPECT_EQ(r.transferEncoding, "");
    EXPECT_EQ(r.headers.count("X-Game"), 1u);
    EXPECT_EQ(r.headers.find("X-Game")->second, "two");
    EXPECT_EQ(req.GetRequestHeader("X-GAME"), "two");
}

TEST_F(WebTest, PostFormEncodesItsFields) {
    std::optional<WebResponse> got;
    Web::Send(WebRequest::PostForm(server.Url("/form"), {{"name", "a b&c"}, {"v", "1=2/é"}}),
              [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilDone(got));
    auto r = server.Requests()[0];
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 rather than a plus sign, separators inside values are escaped, and é is
    // written as its two UTF-8 bytes.
    EXPECT_EQ(r.body, "name=a%20b%26c&v=1%3D2%2F%C3%A9");
}

TEST_F(WebTest, AnErrorStatusIsAnAnswerNotATransportError) {
    for (int status : {400, 404, 500, 503}) {
        server.Reply(status, "nope");
        std::optional<WebResponse> got;
        Web::Send(WebRequest::Get(server.Url()), [&](const WebResponse& r) { got = r; });
        ASSERT_TRUE(PumpUntilDone(got));
        EXPECT_EQ(got->statusCode, status);
        EXPECT_EQ(got->text, "nope");
        // An HTTP error leaves `error` at None, so callers that need a good answer have to ask
        // Succeeded() as well.
        EXPECT_EQ(got->error, WebError::None);
        EXPECT_FALSE(got->Succeeded());
    }
}

TEST_F(WebTest, NothingListeningGivesStatusZeroAndAConnectError) {
    std::optional<WebResponse> got;
    Web::Send(WebRequest::Get(LoopbackServer::DeadUrl()), [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilDone(got));
    EXPECT_EQ(got->statusCode, 0);
    EXPECT_EQ(got->error, WebError::CouldNotConnect);
    EXPECT_FALSE(got->errorText.empty());
}

TEST_F(WebTest, TimeOutCountsEngineRealTimeAndFramesGoOnMeanwhile) {
    // Held before the send, so the handler cannot answer before the time-out is due.
    server.Hold();
    std::optional<WebResponse> got;
    WebRequest req = WebRequest::Get(server.Url("/slow"));
    req.timeoutSeconds = 2;
    Time::timeScale = 0.0f;  // a paused game still times out
    Web::Send(req, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(StepUntil(
        [&] {
            Web::WaitForActivity(0.02);
            return server.Count() == 1;
        },
        400, 0.001f));
    // The short frames stepped while the request was on its way may already count towards the 2 s,
    // so the lower bound is a little under 2. The upper one leaves room for the last 0.05 s frame.
    double sent = Time::realtimeSinceStartup;
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }, 600, 0.05f));
    EXPECT_GE(Time::realtimeSinceStartup - sent, 1.9);
    EXPECT_LE(Time::realtimeSinceStartup - sent, 2.2);
    EXPECT_EQ(got->error, WebError::Timeout);
    EXPECT_EQ(got->statusCode, 0);
    server.Release();
}

TEST_F(WebTest, SendAsyncIsAwaitableFromATask) {
    server.Reply(201, "made");
    std::optional<WebResponse> got;
    // The lambda captures nothing and takes its data as parameters, since a coroutine keeps its
    // parameters in its own frame, while captures would die with the temporary lambda. `got` is
    // passed by reference and has to outlive the task.
    RunTask([](std::optional<WebResponse>& out, std::string url) -> Task<void> {
        out = co_await Web::SendAsync(WebRequest::Post(url, "{}", "application/json"));
    }(got, server.Url("/t")));
    ASSERT_TRUE(PumpUntilDone(got));
    EXPECT_EQ(got->statusCode, 201);
    EXPECT_EQ(got->text, "made");
}

TEST_F(WebTest, AbortCallsBackAtOnceAndResetDropsPendingRequests) {
    server.Hold();
    std::optional<WebResponse> aborted;
    int id = Web::Send(WebRequest::Get(server.Url("/a")), [&](const WebResponse& r) { aborted = r; });
    EXPECT_TRUE(Web::IsPending(id));
    EXPECT_TRUE(Web::Abort(id));
    // No frame has been stepped since the send, so the callback must have run inside Abort itself.
    // The id is then spent, and a second Abort returns false.
    ASSERT_TRUE(aborted.has_value());
    EXPECT_EQ(aborted->error, WebError::Aborted);
    EXPECT_FALSE(Web::Abort(id));

    bool called = false;
    Web::Send(WebRequest::Get(server.Url("/b")), [&](const WebResponse&) { called = true; });
    Step();
    // Unlike Abort, a reset drops the request without calling back. The release and the five
    // frames after it give a late answer the chance to show up wrongly.
    Engine::Reset();
    EXPECT_EQ(Web::PendingCount(), 0);
    server.Release();
    StepFrames(5);
    EXPECT_FALSE(called);
}

TEST_F(WebTest, CallbacksMaySendFurtherRequestsAndAThrowIsLogged) {
    server.Reply(200, "ok");
    std::optional<WebResponse> second;
    Web::Send(WebRequest::Get(server.Url("/1")), [&](const WebResponse&) {
        // Sent from inside a callback that then throws: the new request must survive the
        // exception, which ends up in the log instead of leaving the frame.
        Web::Send(WebRequest::Get(server.Url("/2")), [&](const WebResponse& r) { second = r; });
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(PumpUntilDone(second));
    EXPECT_EQ(second->statusCode, 200);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "boom"));
}

TEST_F(WebTest, CompletionsRunOnTheMainThreadInTheInputPhase) {
    server.Reply(200, "ok");
    std::vector<std::string> calls;
    GameObject::Create("probe")->AddComponent<UpdateProbe>()->calls = &calls;
    // Placed at the pointer-event order of the input phase, to show that web completions run
    // before it within the same phase.
    AddFrameHook(FramePhase::Input, [&] { calls.push_back("late input hook"); }, HookOrder::PointerEvents);
    Step();  // starts the probe
    std::thread::id ranOn;
    // Stays -1 until the callback runs, which tells "not delivered yet" from any real frame
    // number.
    int frame = -1;
    Web::Send(WebRequest::Get(server.Url()), [&](const WebResponse& r) {
        ranOn = std::this_thread::get_id();
        frame = Time::frameCount;
        calls.push_back("callback " + std::to_string(r.statusCode));
    });
    WaitUntilFinished();
    EXPECT_EQ(frame, -1) << "a finished transfer waits for the frame";
    EXPECT_EQ(Web::PendingCount(), 1) << "and still counts as pending";
    // Forgets the hook and Update entries of the earlier step, so the list below holds one frame
    // in its exact order.
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"callback 200", "late input hook", "Update"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // Equal frame numbers show that delivery happened within the Step just made, not a later one.
    EXPECT_EQ(frame, Time::frameCount);
    EXPECT_EQ(Web::PendingCount(), 0);
}

TEST_F(WebTest, AbortOfARequestInFlightOrFinishedButUndeliveredCallsBackOnceAtOnce) {
    struct Case {
        const char* name;
        bool hold;  // the server holds the answer: the transfer is in flight; else it finishes
        bool notify;
    };
    for (const Case& c : {Case{"in flight", true, true}, Case{"finished, not delivered", false, true},
                          Case{"in flight, quietly", true, false}}) {
        SCOPED_TRACE(c.name);
        server.Reply(200, "late");
        if (c.hold) server.Hold();
        // The server's count runs on across the three cases, so arrival is measured from here.
        const int before = server.Count();
        // A list rather than an optional, so that a second callback for the same request would be
        // noticed.
        std::vector<WebResponse> got;
        int id = Web::Send(WebRequest::Get(server.Url("/a")), [&](const WebResponse& r) { got.push_back(r); });
        // No frame between the send and the abort when the answer is not held: none may deliver it.
        if (c.hold) ASSERT_TRUE(PumpUntilReceived(before + 1));
        else WaitUntilFinished();
        EXPECT_TRUE(Web::IsPending(id));
        EXPECT_TRUE(Web::Abort(id, c.notify));
        ASSERT_EQ(got.size(), c.notify ? 1u : 0u);
        if (c.notify) {
            EXPECT_EQ(got[0].error, WebError::Aborted);
            EXPECT_EQ(got[0].statusCode, 0);
        }
        EXPECT_FALSE(Web::IsPending(id));
        EXPECT_EQ(Web::PendingCount(), 0);
        EXPECT_FALSE(Web::Abort(id));
        // Has to come before the next send, or that request would be held as well and never
        // complete.
        server.Release();
        // The answer that arrives after all is never delivered.
        std::optional<WebResponse> next;
        Web::Send(WebRequest::Get(server.Url("/b")), [&](const WebResponse& r) { next = r; });
        ASSERT_TRUE(PumpUntilDone(next));
        // The frames stepped for the second request also gave the aborted one's answer time to
        // arrive; the number of callbacks must not have grown.
        EXPECT_EQ(got.size(), c.notify ? 1u : 0u);
    }
}

TEST_F(WebTest, TimeOutFallsInTheFrameItsRealTimeIsUp) {
    server.Hold();
    std::optional<WebResponse> got;
    WebRequest req = WebRequest::Get(server.Url("/slow"));
    req.timeoutSeconds = 1;
    Web::Send(req, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilReceived(1));
    // The frames until arrival had zero length, so this is still the engine time of the send.
    const double sent = Time::realtimeSinceStartup;
    StepFrames(3, 0.3f);  // 0.9 s
    EXPECT_FALSE(got.has_value());
    EXPECT_EQ(Web::PendingCount(), 1);
    // Brings the total from 0.9 s to 1.0 s, so the time-out has to fall in this very frame.
    Step(0.1f);
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(Time::realtimeSinceStartup - sent, 1.0, 1e-6);
    EXPECT_EQ(got->error, WebError::Timeout);
    EXPECT_EQ(got->errorText, "Request timeout after 1 s");
    EXPECT_EQ(Web::PendingCount(), 0);
    server.Release();
    std::optional<WebResponse> next;
    Web::Send(WebRequest::Get(server.Url("/b")), [&](const WebResponse& r) { next = r; });
    ASSERT_TRUE(PumpUntilDone(next));
    EXPECT_EQ(got->error, WebError::Timeout) << "called once";
}

TEST_F(WebTest, PendingCountHoldsEveryRequestUntilItsCallbackRan) {
    server.Reply(200);
    server.Hold();
    int calls = 0;
    auto count = [&](const WebResponse&) { ++calls; };
    int aborted = Web::Send(WebRequest::Get(server.Url("/1")), count);
    WebRequest slow = WebRequest::Get(server.Url("/2"));
    // This request alone gets a short limit, so the one-second frame below ends it and leaves the
    // third one waiting.
    slow.timeoutSeconds = 1;
    Web::Send(slow, count);
    Web::Send(WebRequest::Get(server.Url("/3")), count);
    EXPECT_EQ(Web::PendingCount(), 3);
    ASSERT_TRUE(PumpUntilReceived(3));
    EXPECT_EQ(Web::PendingCount(), 3);
    // Calls back at once and brings `calls` to 1; the time-out below makes it 2, leaving the held
    // third request as the last one pending.
    Web::Abort(aborted);
    EXPECT_EQ(Web::PendingCount(), 2);
    Step(1.0f);  // the slow one times out
    EXPECT_EQ(Web::PendingCount(), 1);
    EXPECT_EQ(calls, 2);
    server.Release();
    // The held reply counts until its callback has run in a frame. (A wait for one finished
    // transfer is not enough: the aborted and the timed-out ones may finish on the worker first.)
    EXPECT_EQ(Web::PendingCount(), 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            Web::WaitForActivity(0.005);
            return calls == 3;
        },
        400, 0.0f));
    EXPECT_EQ(Web::PendingCount(), 0);
}

}  // namespace

namespace {

TEST_F(WebTest, AReplyOverItsSizeCapFailsWithoutItsBody) {
    server.Reply(200, std::string(4096, 'x'));
    // The body is 4096 bytes: a cap of 100 is exceeded, while a cap of 4096 is just met, which
    // shows that the limit is inclusive.
    for (size_t cap : {size_t(100), size_t(4096)}) {
        std::optional<WebResponse> got;
        WebRequest request = WebRequest::Get(server.Url("/big"));
        request.maxResponseBytes = cap;
        Web::Send(request, [&](const WebResponse& r) { got = r; });
        ASSERT_TRUE(PumpUntilDone(got));
        if (cap < 4096) {
            EXPECT_EQ(got->error, WebError::TooLarge);
            EXPECT_TRUE(got->text.empty());
            EXPECT_FALSE(got->Succeeded());
        } else {
            EXPECT_TRUE(got->Succeeded()) << "a reply of exactly the cap is taken";
            EXPECT_EQ(got->text.size(), 4096u);
        }
    }
}

}  // namespace

namespace {

TEST_F(WebTest, APreparationAndAFollowUpRunOnTheWorkerAroundTheTransfer) {
    server.Reply(201, "taken");
    const std::thread::id main = std::this_thread::get_id();
    // What the worker saw, read once the answer is in (its delivery orders it after them).
    struct Seen {
        bool preparedOffMain = false;
        bool followedOffMain = false;
        long followedStatus = 0;
        int serverCountAtPrepare = -1;
    };
    // Shared with both worker callbacks, which keep their own copies of the pointer, so the record
    // lives as long as any of them does.
    auto seen = std::make_shared<Seen>();
    auto shared = std::make_shared<const std::string>("{\"from\":\"worker\"}");
    WebRequest req = WebRequest::Post(server.Url("/wrong"), "replaced", "application/json");
    // Runs on the worker before the request goes out and may still change it, here both the URL
    // and the body. Returning true lets the transfer go ahead.
    req.prepare = [&, seen, shared](WebRequest& r) {
        seen->preparedOffMain = std::this_thread::get_id() != main;
        seen->serverCountAtPrepare = server.Count();
        r.url = server.Url("/right");
        r.sharedBody = shared;  // sent in place of `body`, without a copy
        return true;
    };
    req.onTransferEnded = [seen, main](const WebResponse& r) {
        seen->followedOffMain = std::this_thread::get_id() != main;
        seen->followedStatus = r.statusCode;
    };
    std::optional<WebResponse> got;
    Web::Send(std::move(req), [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilDone(got));
    EXPECT_EQ(got->statusCode, 201);
    EXPECT_EQ(got->text, "taken");
    EXPECT_TRUE(seen->preparedOffMain);
    // The server had seen nothing when the preparation ran, so it came before the transfer and not
    // alongside it.
    EXPECT_EQ(seen->serverCountAtPrepare, 0);
    EXPECT_TRUE(seen->followedOffMain);
    EXPECT_EQ(seen->followedStatus, 201);
    ASSERT_EQ(server.Count(), 1);
    EXPECT_EQ(server.Requests()[0].path, "/right");
    EXPECT_EQ(server.Requests()[0].body, *shared);
    // The length must follow the body put in by the preparation, 17 bytes, and not the 8 of
    // "replaced".
    EXPECT_EQ(server.Requests()[0].contentLength, std::to_string(shared->size()));
}

TEST_F(WebTest, APreparationWithNothingToSendOrThatThrowsCompletesNotSentWithoutARequest) {
    struct Case {
        const char* label;
        std::function<bool(WebRequest&)> prepare;
        const char* errorText;
    };
    // Returning false and throwing both end as NotSent, and the error text tells them apart: a
    // throw carries the exception's message.
    const Case cases[] = {
        {"nothing to send", [](WebRequest&) { return false; }, "Nothing to send"},
        {"a throw", [](WebRequest&) -> bool { throw std::runtime_error("disk gone"); },
         "Preparing the request failed: disk gone"},
    };
    for (const Case& c : cases) {
        bool followed = false;
        WebRequest req = WebRequest::Post(server.Url("/x"), "body");
        req.prepare = c.prepare;
        req.onTransferEnded = [&followed](const WebResponse&) { followed = true; };
        std::optional<WebResponse> got;
        Web::Send(std::move(req), [&](const WebResponse& r) { got = r; });
        ASSERT_TRUE(PumpUntilDone(got)) << c.label;
        EXPECT_EQ(got->error, WebError::NotSent) << c.label;
        EXPECT_EQ(got->statusCode, 0) << c.label;
        EXPECT_EQ(got->errorText, c.errorText) << c.label;
        EXPECT_STREQ(WebErrorName(got->error), "NotSent");
        // No transfer took place, so the follow-up is skipped, though the completion callback
        // still runs.
        EXPECT_FALSE(followed) << c.label;
    }
    // Counted after both cases: neither may have reached the server, and neither may linger as
    // pending.
    EXPECT_EQ(server.Count(), 0);
    EXPECT_EQ(Web::PendingCount(), 0);
}

}  // namespace
