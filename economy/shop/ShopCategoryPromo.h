#pragma once

#include "economy/shop/IShopCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Engine {
class Transform;
}
namespace Tavrick::UI {
class LocalizedText;
}

namespace Tavrick::Shop {

/// A category of the shop banners of the running promotions; it hides itself when there are
/// none. The configured elements are not used.
class ShopCategoryPromo : public Engine::Behaviour, public IShopCategory {
public:
    void InitCategory(const ShopCategoryConfig& config) override;
    bool IsLoaded() const override { return _isLoaded; }

    Engine::Ref<UI::LocalizedText> _titleText;
    Engine::Ref<Engine::Transform> ContentContainer;
    float _delayShow = 0.0f;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> Build();
    void HideAndFinish();

    bool _isLoaded = false;
};

}  // namespace Tavrick::Shop
