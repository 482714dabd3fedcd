#pragma once

#include "ui/screens/ScreenSafeAreaContainer.h"

namespace Tavrick::Ads {

/// A safe-area panel that keeps out of the banner's way, exactly as its base does.
class AdsShifter : public UI::ScreenSafeAreaContainer {
public:
    bool _iSeeThisWarning = false;
};

}  // namespace Tavrick::Ads
