#pragma once

#include <string>
#include <string_view>

#include "framework/config/Constants.h"

namespace Tavrick {

/// The store this build is published on, and links to the app's page there.
class StoreConstants {
public:
    /// Fixed when the program is built: this build is for `GooglePlay`.
    static constexpr STORE GetCurrentStore() { return STORE::GooglePlay; }
    /// The current store's app page for `appID`. The id is percent-encoded, so an id from
    /// configuration cannot change the link's path or add query parameters.
    static std::string GetCurrentStoreAppLink(std::string_view appID);
    /// The review page, which on this store is the app page.
    static std::string GetCurrentReviewAppLink(std::string_view appID);
};

}  // namespace Tavrick
