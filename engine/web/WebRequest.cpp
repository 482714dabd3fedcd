/*
 * Builds web requests and holds the text rules they need. `PostForm` encodes its fields through
 * `EscapeURL` and hands the finished body to `Post`, which sets the content type through
 * `SetRequestHeader`. Setting and reading headers go through the same name comparison, so a list
 * filled by `SetRequestHeader` alone holds a name once, whatever its case. Nothing here sends
 * anything or keeps state between calls.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
// The size check comes first because `std::equal` gets no end for `b` and would read past a
// shorter one. The casts are needed since `std::tolower` is undefined for negative `char` values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const char* WebErrorName(WebError error) {
    switch (error) {
        case WebError::None: return "None";
        case WebError::CouldNotResolve: return "CouldNotResolve";
        case WebError::CouldNotConnect: return "CouldNotConnect";
        case WebError::Timeout: return "Timeout";
        case WebError::Aborted: return "Aborted";
        case WebError::TooLarge: return "TooLarge";
        case WebError::NotSent: return "NotSent";
        case WebError::Other: return "Other";
    }
    return "Other";
}

WebRequest WebRequest::Get(std::string url) {
    WebRequest r;
    r.url = std::move(url);
    return r;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    WebRequest r;
    r.url = std::move(url);
    r.method = "POST";
    r.body = std::move(body);
    r.SetRequestHeader("Content-Type", contentType);
    return r;
}

WebRequest WebRequest::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The body is empty only before the first field, because even an empty name and value
        // leave a "=". Fields {"a b", "1&2"} and {"c", ""} give "a%20b=1%262&c=".
        if (!body.empty()) body.push_back('&');
        body += EscapeURL(name);
        body.push_back('=');
        body += EscapeURL(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest& WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    for (auto& [k, v] : headers)
        if (SameName(k, name)) {
            // The entry keeps its place and its first spelling; only the value changes.
            v = value;
            return *this;
        }
    headers.emplace_back(name, value);
    return *this;
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

std::string EscapeURL(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that `c >> 4` stays within 0 to 15 as an index into `digits`: byte 0xE9
        // gives "%E9". A negative `char` would index before the table.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace Engine
