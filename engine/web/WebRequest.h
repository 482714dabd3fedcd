#pragma once

#include <cstddef>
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
