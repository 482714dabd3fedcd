#pragma once

#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IPromoManager.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Promo {

/// A plain list of the main-screen banners, rebuilt whenever a promotion starts or completes.
/// It waits for the scheduler (looking again every second while it lives).
class PromoMainBannersList : public Engine::Behaviour {
public:
    void Init();
    void RefreshList();

    Engine::Ref<IPromoManager> _promoManager;
    Engine::Ref<Engine::Transform> ContentContainer;

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    Engine::SubscriptionSet _subscriptions;
    std::vector<Engine::Subscription> _loads;
};

}  // namespace Tavrick::Promo
