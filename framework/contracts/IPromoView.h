#pragma once

#include "framework/contracts/PromoConfig.h"

namespace Tavrick {

/// An instantiated promotion banner (main screen, shop): fills itself from its entry.
class IPromoView {
public:
    virtual ~IPromoView() = default;
    virtual void Init(const PromoConfig& config) = 0;
};

}  // namespace Tavrick
