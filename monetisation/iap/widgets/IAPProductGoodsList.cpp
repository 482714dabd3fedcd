/*
 * Rebuilds a product's goods as child objects, one template copy per currency in the config. Init
 * stores the product and calls RefreshList, which clears the children and hands each new copy its
 * product and index; the copies then read their own data.
 */
#include "monetisation/iap/widgets/IAPProductGoodsList.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/widgets/IAPProductCurrencyView.h"

namespace Tavrick::IAP {

void IAPProductGoodsList::Start() {
    // A list whose Init ran before Start is rebuilt here for the same product.
    if (!productId.empty()) Init(productId);
}

void IAPProductGoodsList::Init(const std::string& id) {
    _iapManager = ServiceLocator::Get<IIapManager>();
    productId = id;
    RefreshList();
}

void IAPProductGoodsList::RefreshList() {
    // At once, not at the end of the frame: a second Init in one frame must not count them.
    std::vector<Engine::GameObject*> children;
    // Children are gathered first because destroying one shifts the indexes: with three children,
    // removing index 0 moves the second into its place and a live loop would step over it.
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i)->gameObject());
    for (Engine::GameObject* child : children) Engine::DestroyImmediate(child);

    IIapManager* iap = _iapManager.Get();
    const ProductConfig* config = iap ? iap->GetProductConfig(productId) : nullptr;
    // The old copies are already gone here, so an unknown product or a missing template leaves the
    // list empty.
    if (!config) {
        Engine::Debug::LogError("IAPProductGoodsList : productConfig is null!", this);
        return;
    }
    const Engine::Prefab* view = CurrencyViewTemplate.Get();
    if (!view) {
        Engine::Debug::LogError("IAPProductGoodsList : CurrencyViewTemplate is not set!", this);
        return;
    }
    const size_t count = config->currencies.size();
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject* copy =
            Engine::Instantiate(*view, Engine::Vector3{0, 0, 0}, Engine::Quaternion::identity(), transform());
        if (!copy) continue;
        // Places the copy at the list's own origin, in local coordinates.
        copy->transform()->SetLocalPosition({0, 0, 0});
        // The loop index is the currency index: three currencies give views 0, 1 and 2. A copy
        // that failed to appear does not shift the later ones.
        if (auto* currencyView = copy->GetComponent<IAPProductCurrencyView>())
            currencyView->Init(productId, static_cast<int>(i));
    }
}

}  // namespace Tavrick::IAP
