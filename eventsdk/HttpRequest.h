#pragma once

#include <map>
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

    std::map<std::string, std::string> headers;
    std::string URL;
    HTTPMethodType HTTPMethod = HTTPMethodType::GET;
    std::string HTTPBody;
    int TimeoutSeconds;
};

}  // namespace TavrickDL
