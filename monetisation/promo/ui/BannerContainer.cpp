/*
 * Fills one carousel slot with a promotion's banner that arrives asynchronously. Each call empties
 * the slot, starts a load and takes a new generation number, which the completion compares to tell
 * whether its banner is still wanted.
 */
#include "monetisation/promo/ui/BannerContainer.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/IPromoView.h"

namespace Tavrick::Promo {

void BannerContainer::LoadBanner(const PromoConfig& entry, int index, Engine::RectTransform* slot) {
    _position = slot;
    // Kept as a pointer, so the entry must outlive its use here, including the pending load.
    promoConfig = &entry;
    _index = index;
    const int generation = ++_generation;
    if (!slot) return;
    for (int i = slot->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = slot->GetChild(i)->gameObject();
        // An instance that Addressables does not release is destroyed directly. Counting down
        // keeps the remaining indexes valid as children go.
        if (!Engine::Addressables::ReleaseInstance(child)) Engine::DestroyImmediate(child);
    }
    std::erase_if(_loads, [](const Engine::Subscription& s) { return !s.Active(); });
    auto handle = Engine::Addressables::InstantiateAsync(entry.MainPromoBanner, slot);
    Engine::Ref<BannerContainer> self(this);
    _loads.push_back(handle.Completed([self, generation](Engine::AsyncOperationHandle<Engine::GameObject*> h) {
        Engine::GameObject* made = h.Status() == Engine::AsyncOperationStatus::Succeeded ? h.Result() : nullptr;
        BannerContainer* me = self.Get();
        if (!made) return;
        // If call 2 follows while load 1 is pending, load 1 arrives with 1 against 2 and its
        // instance is released.
        if (!me || generation != me->_generation || !me->promoConfig) {
            Engine::Addressables::ReleaseInstance(made);
            return;
        }
        made->name = me->promoConfig->PromoID;
        made->SetActive(true);
        for (Engine::Component* component : made->GetComponents<Engine::Component>())
            if (auto* view = dynamic_cast<IPromoView*>(component)) {
                view->Init(*me->promoConfig);
                // Only the first view found is initialised.
                break;
            }
    }));
}

}  // namespace Tavrick::Promo
