/*
 * Builds the main screen's banner slideshow: a horizontal scroll view with a strip and a hidden
 * slot template, plus a centred row for page toggles. The toggle is registered separately as a
 * template, and the slideshow receives its address together with the parts it works on.
 */
#include "game/screens/main/MainScreenBanners.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/promo/ui/BannerContainer.h"
#include "monetisation/promo/ui/BannersSlideshow.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/lists/NestedScrollRects.h"

namespace Tavrick::Game::Screens {

namespace {

// The cast is unchecked, so pass only UI objects, whose transform is a RectTransform.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

}  // namespace

void RegisterMainScreenBannerTemplates() {
    UI::RegisterUiPrefab(kBannerPageToggle, [](Engine::GameObject& root) {
        RectOf(&root)->SetSizeDelta({24, 24});
        auto* mark = root.AddComponent<Engine::Image>();
        // The dot takes no taps itself; it just marks the page.
        mark->raycastTarget = false;
        auto* toggle = root.AddComponent<Engine::Toggle>();
        toggle->graphic = mark;
    });
}

void BuildMainScreenBanners(Engine::GameObject& root) {
    // The view takes swipes where no banner control is; its strip of slots is drawn over it, so
    // a banner's own buttons take their taps.
    Engine::GameObject* view = UI::UiChild(kBannersSlideshowName, root.transform(), {1000, 260});
    view->AddComponent<Engine::Image>();
    auto* scroll = view->AddComponent<UI::ScrollRectNested>();
    scroll->vertical = false;
    Engine::GameObject* strip = UI::UiChild("Strip", view->transform(), {0, 260});
    // The slot template: its width is one banner's.
    Engine::GameObject* slot = UI::UiChild("BannerSlot", view->transform(), {480, 240});
    slot->AddComponent<Promo::BannerContainer>();
    // The template stays inactive so that it is not shown as an empty banner of its own. At 480
    // wide, two slots fit in the 1000-wide view (960).
    slot->SetActive(false);

    Engine::GameObject* toggles = UI::UiChild("PageToggles", root.transform(), {300, 30});
    auto* row = toggles->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childAlignment = Engine::TextAnchor::MiddleCenter;
    // The row neither resizes nor stretches its toggles, so they keep their 24 by 24 size. Three
    // of them take 3 * 24 + 2 * 12 = 96 of the 300 width, centred.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;

    auto* slides = view->AddComponent<Promo::BannersSlideshow>();
    slides->_toggleAddress = kBannerPageToggle;
    slides->_toggleContainer = RectOf(toggles);
    slides->_originalBanner = RectOf(slot);
    slides->_contentContainer = RectOf(strip);
    slides->_scrollRect = scroll;

    UI::ApplyLayout(root, "MainScreen/Banners");
}

}  // namespace Tavrick::Game::Screens
