/*
 * Builds the address of the app's page on the build's store, with the id encoded as a query value.
 */
#include "framework/config/StoreConstants.h"

namespace Tavrick {

namespace {

// RFC 3986: everything but the unreserved characters is escaped, byte by byte.
std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned matters here: a negative `char` would make `c >> 4` index before the start of
    // `hex`.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: '&' is 0x26 and becomes "%26".
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string StoreConstants::GetCurrentStoreAppLink(std::string_view appID) {
    // Stops the build if the store changes, since the address below fits this one only.
    static_assert(GetCurrentStore() == STORE::GooglePlay, "store links are built for the Android store only");
    return "https://play.google.com/store/apps/details?id=" + PercentEncode(appID);
}

std::string StoreConstants::GetCurrentReviewAppLink(std::string_view appID) {
    return GetCurrentStoreAppLink(appID);
}

}  // namespace Tavrick
