#pragma once

#include <string>
#include <vector>

#include "economy/shop/IShopElement.h"
#include "engine/core/Component.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Text;
}
namespace Tavrick::UI {
class IconLoader;
class UniversalText;
}  // namespace Tavrick::UI

namespace Tavrick::Shop {

/// One display rate of the exchanger: the amount of one currency against those of others,
/// titled by the translation of `_titlePrefix` + the rate's name.
class ShopExchangeElement : public Engine::Behaviour, public IShopElement, public Injectable {
public:
    void Init(const ShopElementConfig& config) override;

    Engine::Ref<UI::IconLoader> _iconLoader;
    Engine::Ref<Engine::Text> _fromCurrencyText;
    std::vector<Engine::Ref<Engine::Text>> _toCurrencyTexts;
    std::string _titlePrefix = "ProductTitle_";
    Engine::Ref<UI::UniversalText> _titleText;

protected:
    void Awake() override;

private:
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
};

}  // namespace Tavrick::Shop
