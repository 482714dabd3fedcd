#include "engine/web/Web.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/web/LoopbackServer.h"

using namespace Engine;
using Engine::Testing::LoopbackServer;

namespace {

class WebTest : public EngineTest {
protected:
    /// Steps frames until `response` is set, letting the loopback server answer in between.
    bool PumpUntilDone(const std::optional<WebResponse>& response, int maxFrames = 400) {
        return StepUntil(
            [&] {
                Web::WaitForActivity(0.02);
                return response.has_value();
            },
            maxFrames);
    }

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
    req.SetRequestHeader("X-Game", "one").SetRequestHeader("x-game", "two");
    Web::Send(req, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PumpUntilDone(got));
    ASSERT_EQ(server.Count(), 1);
    auto r = server.Requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(r.contentType, "application/json");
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
    ASSERT_TRUE(aborted.has_value());
    EXPECT_EQ(aborted->error, WebError::Aborted);
    EXPECT_FALSE(Web::Abort(id));

    bool called = false;
    Web::Send(WebRequest::Get(server.Url("/b")), [&](const WebResponse&) { called = true; });
    Step();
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
        Web::Send(WebRequest::Get(server.Url("/2")), [&](const WebResponse& r) { second = r; });
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(PumpUntilDone(second));
    EXPECT_EQ(second->statusCode, 200);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "boom"));
}

}  // namespace
