#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IPromoCustomBehavior.h"
#include "monetisation/promo/ui/PromoPopup.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class Animator;
class Image;
class GameObject;
}  // namespace Engine
namespace Tavrick {
class ProjectConfig;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Rateus {

/// The preference that ties rate-us together: the application version at the last handled
/// rate-us click.
inline constexpr const char* LAST_VERSION = "rateuslastversion";

/// Store-side review request of platforms without an in-app flow of their own; does nothing.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};

/// Opens the store's review: the in-app flow, or the store page; marks the version as handled.
class RateUsButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;

    Engine::Event<> ClickedEvent;
    Engine::Ref<ProjectConfig> _projectConfig;

protected:
    void Start() override;
};

/// The star rating for stores without an in-app flow; on stores with one it hands over to the
/// rate-us button and closes, one frame after its first (so the popup service has taken it in
/// and it closes as any popup does).
class RateUsPopup : public Promo::PromoPopup {
public:
    /// Bound to the star buttons.
    void StarChoised(int star);
    void ShowStep(int step);
    void FinalStep();
    void UpdateView();
    void Rated() { Close(); }

    int StarCount() const { return _stars; }
    int Step() const { return _step; }

    Engine::Ref<RateUsButton> _rateUsButton;
    /// Pages: 0 choose stars, 2 high rating, 3 low rating.
    std::vector<Engine::Ref<Engine::GameObject>> Steps;
    std::vector<Engine::Ref<Engine::Image>> Stars;
    Engine::Color ChoisedStarColor{1, 0.85f, 0, 1};
    Engine::Color NotChoisedStarColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Ref<UI::UniversalText> ReviewText;
    std::vector<std::string> ReviewTexts;
    Engine::Ref<Engine::Animator> TutorialAnimator;

protected:
    void Start() override;

private:
    Engine::Task<void> HandOverToTheStore();

    Engine::Subscription _clicked;
    int _stars = 0;
    int _step = 0;
};

/// The rate-us promotion's condition: once per application version.
class RateUsPromo : public Engine::Behaviour, public IPromoCustomBehavior {
public:
    void InitPromo(const PromoConfig& config) override { promoConfig = config; }
    bool CanBeShowed() override;

    PromoConfig promoConfig;
};

/// Marks the current version as handled without a review.
class RateUsSaveVersionButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tavrick::Rateus
