#pragma once

#include <string>

namespace Tavrick::Skins {

/// A themed component as the skins manager's registry sees it.
class IThemeBehaviour {
public:
    virtual ~IThemeBehaviour() = default;
    /// The slot id the component shows.
    virtual const std::string& ID() const = 0;
    virtual void ID(const std::string& id) = 0;
    /// Re-reads the slot and applies it.
    virtual void NotifyThemeChanged() = 0;
};

}  // namespace Tavrick::Skins
