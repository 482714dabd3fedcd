#pragma once

#include <string_view>

#include "framework/services/Service.h"
#include "game/levels/settings/IVibrationService.h"

namespace Tavrick {

/// Haptics over the plugin, with the player's switch kept in the preference "TapticOn" (1 or
/// 0). On its first frame it applies the stored switch, or switches haptics on (and stores 1)
/// on a fresh install. Patterns played while the switch is off stay silent.
class VibrationTapticService : public Service, public IVibrationService {
    TAVRICK_SERVICE_BIND(IVibrationService)

public:
    static constexpr std::string_view TapticOnPrefKey = "TapticOn";

    bool IsOn() const override;
    void Toggle(bool status) override;
    void Warning() override;
    void Failure() override;
    void Success() override;
    void Light() override;
    void Medium() override;
    void Heavy() override;
    void Default() override;
    void Vibrate() override;
    void Selection() override;

protected:
    void Start() override;
};

}  // namespace Tavrick
