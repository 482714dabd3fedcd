#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// What went wrong below HTTP. A response of any status (404, 500 ...) is not a transport
/// error: it arrives with `WebError::None` and its status code.
enum class WebError {
    None,
    /// The host name did not resolve.
    CouldNotResolve,
    /// Nothing accepted the connection.
    CouldNotConnect,
    /// No complete answer within the request's time-out.
    Timeout,
    /// The caller aborted the request.
    Aborted,
    /// The reply's body passed the request's `maxResponseBytes`.
    TooLarge,
    /// The request's `prepare` found nothing to send: no transfer took place.
    NotSent,
    /// Any other failure of the transfer (TLS, broken connection, malformed reply ...).
    Other,
};

const char* WebErrorName(WebError error);

/// The outcome of a request.
struct WebResponse {
    /// The HTTP status; 0 when nothing answered.
    long statusCode = 0;
    /// The reply's body (also for error statuses).
    std::string text;
    WebError error = WebError::None;
    /// A readable description of `error`; empty when there is none.
    std::string errorText;

    /// An answer arrived and its status is 2xx.
    bool Succeeded() const { return error == WebError::None && statusCode >= 200 && statusCode < 300; }
};

/// A request to send through `Web`. Plain data; build it with the factories or by hand.
struct WebRequest {
    std::string url;
    /// "GET", "POST" (any method name goes through).
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Sent in place of `body` when set: bytes the caller shares with the transfer, so a
    /// request sent again (a retry) reuses them without a copy.
    std::shared_ptr<const std::string> sharedBody;
    /// Runs on the web worker, off the main thread, before the transfer starts: it fills in what
    /// is slow to make (a body read from files) and may change `url`, `headers`, `body` and
    /// `sharedBody`. False sends nothing and the request completes with `WebError::NotSent`.
    /// It must touch no main-thread state; what it shares with the caller needs its own lock.
    std::function<bool(WebRequest&)> prepare;
    /// Runs on the web worker once the transfer has ended (not after `NotSent`), before the
    /// answer goes to the main thread: work that follows the answer at once (clearing what
    /// was sent) without waiting for a frame. Same rules as `prepare`; it also runs for a
    /// request that was aborted after its transfer ended.
    std::function<void(const WebResponse&)> onTransferEnded;
    /// Seconds of the engine's real time before the request fails with `Timeout`; 0 waits
    /// for ever.
    int timeoutSeconds = 0;
    /// The most bytes of reply body taken; a longer reply fails with `WebError::TooLarge`.
    /// 0 takes any size.
    size_t maxResponseBytes = 0;

    static WebRequest Get(std::string url);
    /// A POST with a raw body, sent whole (with a length, not chunked).
    static WebRequest Post(std::string url, std::string body, std::string_view contentType = "application/octet-stream");
    /// A POST of form fields, "application/x-www-form-urlencoded".
    static WebRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);

    /// Sets a header, replacing one of the same name (names compare without case).
    WebRequest& SetRequestHeader(std::string_view name, std::string_view value);
    /// The header's value, empty when absent.
    std::string GetRequestHeader(std::string_view name) const;
};

/// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so the
/// text can stand inside a URL's path or query.
std::string EscapeURL(std::string_view text);

}  // namespace Engine
