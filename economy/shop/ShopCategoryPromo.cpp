/*
 * Fills a shop category with promotion banners that appear one after another. InitCategory sets
 * the title and starts the Build coroutine, which takes the banner configurations, instantiates
 * each under the content container and passes it its own configuration. IsLoaded turns true at the
 * end of Build, whether banners were shown or the category hid itself.
 */
#include "economy/shop/ShopCategoryPromo.h"

#include <vector>

#include "economy/shop/ShopContainer.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/contracts/IPromoView.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/LocalizedText.h"

namespace Tavrick::Shop {

void ShopCategoryPromo::InitCategory(const ShopCategoryConfig& config) {
    if (auto* title = _titleText.Get()) title->SetKey(config.Name);
    // Cleared before the coroutine starts, so a true set by Build cannot be overwritten here.
    _isLoaded = false;
    StartCoroutine(Build(), "Build");
}

void ShopCategoryPromo::OnDestroy() { ReleaseChildren(ContentContainer.Get()); }

// Finished first: hiding the object stops this component's routines.
void ShopCategoryPromo::HideAndFinish() {
    _isLoaded = true;
    gameObject()->SetActive(false);
}

Engine::Task<void> ShopCategoryPromo::Build() {
    auto* promo = ServiceLocator::Get<IPromoManager>(true);
    if (!promo) {
        Engine::Debug::LogWarning("ShopCategoryPromo PromoManager not founded", this);
        HideAndFinish();
        co_return;
    }
    // Copies: the banners arrive on later frames, while the scheduler's table may change.
    std::vector<PromoConfig> banners;
    for (const PromoConfig* config : promo->GetAllPromoShopBanners())
        if (config) banners.push_back(*config);
    if (banners.empty()) {
        Engine::Debug::Log("ShopCategoryPromo promoList empty - hide category", this);
        HideAndFinish();
        co_return;
    }
    for (const PromoConfig& config : banners) {
        auto handle = Engine::Addressables::InstantiateAsync(config.ShopPromoBanner, Engine::Vector3::zero(),
                                                             Engine::Quaternion::identity(), ContentContainer.Get());
        while (!handle.IsDone()) co_await Engine::NextFrame();
        Engine::GameObject* instance = handle.Result();
        if (!instance) {
            Engine::Debug::LogWarning("ShopCategoryPromo bannerPrefab " + config.ShopPromoBanner + " is null", this);
            // A banner that fails to load is skipped without the pause, and the next one is tried.
            continue;
        }
        if (IPromoView* view = instance->GetComponent<IPromoView>()) view->Init(config);
        // The pause follows the last banner too: three banners at 0.1 s add at least 0.3 s before
        // the category counts as loaded.
        co_await Engine::WaitForSeconds(_delayShow);
    }
    _isLoaded = true;
}

}  // namespace Tavrick::Shop
