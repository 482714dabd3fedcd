/*
 * Decides whether a URL names a loopback host by peeling off the scheme, the path and the port and
 * comparing the text that is left; nothing is resolved, so other names for the machine give false.
 */
#include "engine/web/Address.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {

bool IsLoopbackURL(std::string_view url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view rest(lower);
    if (rest.rfind("http://", 0) == 0) rest.remove_prefix(7);
    else if (rest.rfind("https://", 0) == 0) rest.remove_prefix(8);
    else return false;
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Without this, the colon cut below would take "localhost" from "localhost:x@host", though the
    // host follows the '@'.
    if (authority.find('@') != std::string_view::npos) return false;  // no credentials in a local address
    std::string_view host = authority;
    // Colons inside brackets belong to the address, so this form ends at ']' and not at the first
    // colon.
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8: four dotted numbers, the first 127.
    int parts = 0;
    size_t at = 0;
    // With `<=`, a trailing dot produces one more, empty part, which is rejected.
    while (at <= host.size()) {
        const size_t dot = std::min(host.find('.', at), host.size());
        std::string_view part = host.substr(at, dot - at);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        // The checks above leave one to three digits, so stoi cannot throw.
        if (std::stoi(std::string(part)) > 255) return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        at = dot + 1;
        if (dot == host.size()) break;
    }
    return parts == 4;
}

}  // namespace Engine
