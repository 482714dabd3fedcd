/*
 * Opens a panel of product variants near the pointer and reports a pick as a from/to pair. Init
 * fills the slots and starts Place, which positions the panel one frame later. OnElemClick closes
 * the panel and raises OnSomeElementClick, while LastOpenTime keeps it from reopening straight
 * away.
 */
#include "economy/metaroom/room/MetaElementsSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void MetaElementsSwitcher::ResetTime() { LastOpenTime = static_cast<float>(Engine::Time::realtimeSinceStartup); }

void MetaElementsSwitcher::Hide() { gameObject()->SetActive(false); }

bool MetaElementsSwitcher::IsShown() const { return gameObject()->activeInHierarchy(); }

void MetaElementsSwitcher::Init(const std::vector<Product*>& products, const std::string& selected) {
    // After a block at 10.0 s, a call at 10.3 s does nothing and one at 10.5 s opens the panel.
    if (Engine::Time::realtimeSinceStartup - LastOpenTime < 0.5) return;
    gameObject()->SetActive(true);
    Elements = products;
    _selectedId = selected;
    for (size_t i = 0; i < Imgs.size(); ++i) {
        if (!Imgs[i]) continue;
        const bool used = i < products.size();
        // The image's parent is the whole slot, so spare slots vanish completely.
        if (Engine::Transform* slot = Imgs[i]->transform()->parent()) slot->gameObject()->SetActive(used);
        if (!used) continue;
        Imgs[i]->SetSprite(products[i]->Icon());
        if (i < ImgSelects.size() && ImgSelects[i])
            ImgSelects[i]->gameObject()->SetActive(products[i]->ElementId() == selected);
    }
    StartCoroutine(Place(), "Place");
}

Engine::Task<void> MetaElementsSwitcher::Place() {
    co_await Engine::NextFrame();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect || !Canvas) co_return;
    const Engine::Vector3 p = Engine::Input::mousePosition();
    const float W = Canvas->rect().width;
    const float w = rect->rect().width;
    // Opens towards the middle, 30 units clear of the edges. With W = 1000 and w = 300, a pointer
    // at 800 gives x = 500; one at 980 gives 680, which the right margin pulls back to 670.
    float x = p.x - (p.x > W * 0.5f ? w : 0.0f);
    if (x < 30.0f) x = 30.0f;
    if (w + x + 30.0f > W) x = W - w - 30.0f;
    rect->SetAnchoredPosition(Engine::Vector2{x, p.y});
}

void MetaElementsSwitcher::OnElemClick(int slot) {
    // The tap that picks a slot could also hit a decor element behind the panel; once the panel is
    // hidden, this block stops Init from reopening it.
    ResetTime();
    Hide();
    if (slot < 0 || static_cast<size_t>(slot) >= Elements.size() || Elements.empty()) return;
    // The shown variant is what the pick switches from, wherever its slot stands.
    Product* from = Elements[0];
    // If the marked id is not in the list, the first product stands in as `from`.
    for (Product* product : Elements)
        if (product->ElementId() == _selectedId) from = product;
    OnSomeElementClick.Invoke(from, Elements[slot]);
}
