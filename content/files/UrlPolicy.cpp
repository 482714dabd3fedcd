/*
 * Judges and cleans addresses by their authority, the part between "://" and the next "/", "?" or
 * "#", so an "@" later in the path does not count as user details.
 */
#include "content/files/UrlPolicy.h"

#include "engine/web/Address.h"

namespace Tavrick::Files {

namespace {

// The "host[:port]" part of "scheme://[user@]host[:port]/...", with the user details.
std::string_view Authority(std::string_view address, size_t& start) {
    size_t scheme = address.find("://");
    start = scheme == std::string_view::npos ? 0 : scheme + 3;
    std::string_view rest = address.substr(start);
    return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

bool IsSecureOrLoopback(std::string_view address) {
    size_t start = 0;
    std::string_view authority = Authority(address, start);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (address.starts_with("https://")) return true;
    return address.starts_with("http://") && Engine::IsLoopbackURL(address);
}

std::string RedactCredentials(std::string_view address) {
    size_t start = 0;
    std::string_view authority = Authority(address, start);
    size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace Tavrick::Files
