#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace Engine {
class Sprite;
}

namespace Tavrick {

/// What a result window shows; the service keeps one record per window and fills it again for
/// every show. Handed to the window as a `std::shared_ptr<HyperWinowData>` (spelled so).
class HyperWinowData {
public:
    using Callback = std::function<void()>;

    virtual ~HyperWinowData() = default;

    std::string MainText;
    bool IsNeedInterstitialOnClose = false;
    Callback CallbackButtonNext;
};

class HyperFailData : public HyperWinowData {
public:
    /// Seconds the attempt lasted.
    float PlayTime = 0;
};

class HyperInGameData : public HyperWinowData {
public:
    std::string MoneyTxt;
};

class HyperLevelCompleteData : public HyperWinowData {
public:
    /// Coins of the level.
    int Value = 0;
    std::string XMultipler;
    int BaseMoney = 0;
    /// Coins for the rewarded advertisement.
    int numCoinsReward = 0;
    /// Below 0: no promotion.
    float PromoProgress = -1;
    float PlayTime = 0;
    Engine::Ref<Engine::Sprite> PromoIcon;
    Engine::Ref<Engine::Sprite> CoinView;
    Callback CallbackButtonX;
    Callback CallbackButtonNoThanks;
};

}  // namespace Tavrick
