#pragma once

#include "framework/contracts/PromoConfig.h"
#include "ui/popups/Popup.h"

namespace Tavrick::Promo {

/// Base of every promotion's popup: it shows (and returns from under a stacked popup) only while
/// its promotion may still be shown, and closes itself otherwise.
class PromoPopup : public UI::Popup {
public:
    PromoPopup() {
        CloseByBackButton = true;
        CloseByBackgroundClick = true;
    }
    void Show(const PopupData& data) override;
    void UnHide() override;
    /// Called by the scheduler once the popup object exists, before it shows.
    virtual void InitPromo(const PromoConfig& initialPromoConfig) { promoConfig = initialPromoConfig; }

    PromoConfig promoConfig;

private:
    bool CanBeShown();
};

}  // namespace Tavrick::Promo
