/*
 * Fills a container with one banner instance per entry the scheduler lists, loading each
 * asynchronously. Init finds the scheduler or retries through InitLater, then subscribes and calls
 * RefreshList, which removes the present children and starts new loads. Each finished load passes
 * its promotion id to the banner's button. _loads holds the completion subscriptions of the
 * current pass.
 */
#include "monetisation/promo/ui/PromoMainBannersList.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/ui/PromoBannerButton.h"

namespace Tavrick::Promo {

namespace {

Engine::Task<void> InitLater(Engine::Ref<PromoMainBannersList> list) {
    co_await Engine::WaitForSeconds(1.0);
    // The list may be gone after the wait, hence the fresh look through the reference. Init starts
    // another wait if the scheduler is still absent.
    if (PromoMainBannersList* l = list.Get()) l->Init();
}

}  // namespace

void PromoMainBannersList::Init() {
    _promoManager = ServiceLocator::Get<IPromoManager>(true);
    IPromoManager* promo = _promoManager.Get();
    if (!promo) {
        // A routine of this component: it stops with the list.
        StartCoroutine(InitLater(Engine::Ref<PromoMainBannersList>(this)), "Init");
        return;
    }
    // Init is public and may run again; clearing first keeps one handler per event.
    _subscriptions.Clear();
    _subscriptions += promo->PromoCompleted().Subscribe([this](const PromoConfig&) { RefreshList(); });
    _subscriptions += promo->PromoStarted().Subscribe([this](const PromoConfig&) { RefreshList(); });
    RefreshList();
}

void PromoMainBannersList::RefreshList() {
    Engine::Transform* container = ContentContainer.Get();
    IPromoManager* promo = _promoManager.Get();
    if (!container || !promo) return;
    _loads.clear();
    // Counts down so that removing a child can't shift the ones still to visit.
    for (int i = container->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = container->GetChild(i)->gameObject();
        // ReleaseInstance returns false for an object Addressables did not create; that one is
        // destroyed directly.
        if (!Engine::Addressables::ReleaseInstance(child)) Engine::Destroy(child);
    }
    for (const PromoConfig* entry : promo->GetAllPromoMainBanners()) {
        auto handle = Engine::Addressables::InstantiateAsync(entry->MainPromoBanner, Engine::Vector3(),
                                                             Engine::Quaternion::identity(), container);
        // Copied because the handler runs later and must not lean on the entry pointer.
        const std::string id = entry->PromoID;
        const std::string address = entry->MainPromoBanner;
        _loads.push_back(handle.Completed([id, address](Engine::AsyncOperationHandle<Engine::GameObject*> h) {
            Engine::GameObject* made = h.Status() == Engine::AsyncOperationStatus::Succeeded ? h.Result() : nullptr;
            if (!made) {
                Engine::Debug::LogWarning("PromoMainBannersList: can't load banner " + address + " for promo " + id);
                return;
            }
            if (auto* button = made->GetComponent<PromoBannerButton>()) button->Init(id);
        }));
    }
}

void PromoMainBannersList::OnDestroy() {
    _subscriptions.Clear();
    _loads.clear();
}

}  // namespace Tavrick::Promo
