#pragma once

#include <string>
#include <string_view>

namespace Tavrick::Files {

/// Whether an address may carry downloads or secrets: https, or plain http to a loopback host
/// (127.x.x.x, localhost, [::1]) as the tests' servers use. An address with user details in it
/// ("user:password@host") is refused.
bool IsSecureOrLoopback(std::string_view address);

/// The address with any user details ("user:password@") taken out, for log lines.
std::string RedactCredentials(std::string_view address);

}  // namespace Tavrick::Files
