#pragma once

namespace Tavrick {

/// The haptics service: the player's haptics switch and the feedback patterns.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    /// The haptics plugin's global switch.
    virtual bool IsOn() const = 0;
    /// Stores the switch ("TapticOn") and sets the plugin's global switch.
    virtual void Toggle(bool status) = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void Success() = 0;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
    virtual void Default() = 0;
    virtual void Vibrate() = 0;
    virtual void Selection() = 0;
};

}  // namespace Tavrick
