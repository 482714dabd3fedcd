#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/contracts/IAPProductWidgets.h"
#include "framework/contracts/IIapManager.h"

namespace Tavrick::UI {
class IconLoader;
class UniversalText;
}  // namespace Tavrick::UI

namespace Tavrick::IAP {

/// One currency of a product: its count with the currency's bonus prefix and its icon. It hides
/// itself when the product has no currency at its index.
class IAPProductCurrencyView : public Engine::Behaviour, public IIAPProductCurrencyView {
public:
    void Init(const std::string& productId, int goodIndex) override;
    virtual void UpdateView();

    std::string productId;
    int goodIndex = 0;
    Engine::Ref<UI::IconLoader> _iconLoader;
    bool _iconBig = false;
    Engine::Ref<UI::UniversalText> countText;

protected:
    void Start() override;

private:
    Engine::Ref<IIapManager> _iapManager;
};

}  // namespace Tavrick::IAP
