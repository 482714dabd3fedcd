#pragma once

#include "framework/contracts/PromoConfig.h"

namespace Tavrick {

/// A custom condition of a promotion, carried by a template the scheduler instantiates: while
/// `CanBeShowed` is false the promotion is refused.
class IPromoCustomBehavior {
public:
    virtual ~IPromoCustomBehavior() = default;
    virtual void InitPromo(const PromoConfig& initialPromoConfig) = 0;
    virtual bool CanBeShowed() = 0;
};

}  // namespace Tavrick
