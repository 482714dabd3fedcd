#pragma once

#include <string>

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

/// A category of purchase or exchange elements: each element is built from its template and
/// filled no sooner than `delayShow` seconds after it was asked for, so they appear one by one.
class ShopCategoryIaps : public Engine::Behaviour, public IShopCategory {
public:
    void InitCategory(const ShopCategoryConfig& config) override;
    bool IsLoaded() const override { return _isLoaded; }

    Engine::Ref<UI::LocalizedText> _titleText;
    Engine::Ref<Engine::Transform> ContentContainer;
    std::string DefaultElementPrefab = "ShopElement/Default";
    float delayShow = 0.0f;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> Build(ShopCategoryConfig config);

    bool _isLoaded = false;
};

}  // namespace Tavrick::Shop
