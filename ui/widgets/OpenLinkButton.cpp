/*
 * Handles a button click that leads to a link. The click runs the base class handling first, then
 * is reported under the object's name, and only then is the link checked. A refused link has
 * therefore already been counted as a click.
 */
#include "ui/widgets/OpenLinkButton.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/utils/UrlUtils.h"

namespace Tavrick::Network {

bool OpenLinkButton::IsAllowedLink(std::string_view link) {
    std::string lower;
    for (char c : link.substr(0, 16)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view scheme : {"http://", "https://", "mailto:", "market://"})
        if (lower.starts_with(scheme) && link.size() > scheme.size()) return true;
    return false;
}

void OpenLinkButton::OnButtonClick() {
    ServiceLocator::ResolveServicesInComponent(this);
    ButtonClickListener::OnButtonClick();
    if (auto* analytics = _analyticsManager.Get()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["pr_content_id"] = gameObject()->name;
        analytics->CustomEvent("tk_btn_click", 0, parameters);
    }
    if (!IsAllowedLink(url)) {
        Engine::Debug::LogWarning("OpenLinkButton: refused to open \"" + url + "\" on " + gameObject()->name,
                                  gameObject());
        return;
    }
    Utils::UrlUtils::OpenURL(url, "_blank");
}

}  // namespace Tavrick::Network
