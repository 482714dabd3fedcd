#pragma once

#include <string_view>

namespace Engine {

/// Whether the address is "http://" or "https://" (any case) to a loopback host: "localhost",
/// "[::1]" or 127.x.x.x. An address with user details ("user@host") is not.
bool IsLoopbackURL(std::string_view url);

}  // namespace Engine
