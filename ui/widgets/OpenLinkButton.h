#pragma once

#include <string>
#include <string_view>

#include "framework/contracts/IAnalyticsManager.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Network {

/// Opens its link on click, after reporting the click to analytics.
class OpenLinkButton : public UI::ButtonClickListener {
public:
    void SetLink(const std::string& link) { url = link; }
    void OnButtonClick() override;

    /// Only web, mail and store links are opened; anything else (a file, a script, an app
    /// scheme) is refused with a warning.
    static bool IsAllowedLink(std::string_view link);

    std::string url;

private:
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
};

}  // namespace Tavrick::Network
