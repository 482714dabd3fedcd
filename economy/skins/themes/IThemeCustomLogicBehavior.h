#pragma once

namespace Tavrick::Skins {

/// A cell's status as the skins shop shows it.
enum class SkinStatus : int { None = 0, Active = 1, Unlocked = 2, Locked = 3, LockedCurrency = 4, LockedVip = 5, Custom = 6 };

/// A custom logic object of the skins shop: it decides a cell's status and its click. The
/// program holds none; templates at "ThemeBehaviors/" + the logic name carry one.
class IThemeCustomLogicBehavior {
public:
    virtual ~IThemeCustomLogicBehavior() = default;
    /// Not called.
    virtual bool CanShow() = 0;
    virtual void InvokeOnClickAction() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual SkinStatus GetCurrentStatus() = 0;
};

}  // namespace Tavrick::Skins
