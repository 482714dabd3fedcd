#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace TavrickDL {

enum class HTTPMethodType { GET = 0, POST = 1 };

/// A request of the SDK: URL, method, headers, body and time-out.
class HttpRequest {
public:
    /// `timeoutSeconds` is the settings' collect time-out.
    explicit HttpRequest(std::string url, int timeoutSeconds = 55) : URL(std::move(url)), TimeoutSeconds(timeoutSeconds) {}

    void setHeader(std::string_view name, std::string_view value) { headers[std::string(name)] = std::string(value); }
    const std::map<std::string, std::string>& getHeaders() const { return headers; }
    void SetBody(std::string text) { HTTPBody = std::make_shared<const std::string>(std::move(text)); }

    std::map<std::string, std::string> headers;
    std::string URL;
    HTTPMethodType HTTPMethod = HTTPMethodType::GET;
    /// Shared with the transfer, so every attempt sends these bytes without a copy; null: empty.
    std::shared_ptr<const std::string> HTTPBody;
    int TimeoutSeconds;
    /// When set, a send runs it on the web worker, off the main thread, on a copy of the request
    /// without body or hooks, to fill in `URL` and `HTTPBody` (a batch read from the event
    /// files); once an answer is in, later attempts send what it made. False: there is nothing
    /// to send, and no request goes out.
    std::function<bool(HttpRequest&)> Prepare;
    /// When set, runs on the web worker with the status as soon as an attempt's answer is in (0
    /// when none came), before the main thread hears of it.
    std::function<void(int statusCode)> OnAnswer;
};

}  // namespace TavrickDL
