/*
 * Ties the room together: it matches products to decor elements, keeps the saved choice of
 * variants, and drives the camera fit, skybox, unlock effect and cat. Awake loads the selection
 * and hides every element, which InitRoom relies on when it activates the owned and selected ones.
 * Picks from the switcher and unlocks of grouped elements meet in OnSwitchElement, which changes
 * both the selection and the visible objects. Cat arrivals come back through a subscription and
 * lead to another walk or an idle.
 */
#include "economy/metaroom/room/MetaGame.h"

#include <algorithm>

#include "economy/metaroom/cats/MoveByPoints.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/RoomDecorItemElement.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Haptics.h"

namespace Tavrick::Game::MetaRoom {

void MetaGame::Awake() {
    SelectedSave = std::make_shared<SwitchSelectedSave>();
    // A service assigned beforehand is kept; the locator is just the fallback.
    if (!SaveService) SaveService = ServiceLocator::Get<Saves::ISaveService>(true);
    if (SaveService) SaveService->RegisterAndLoad(SwitchSaveName, SelectedSave);
    if (CatMover) {
        // The callback holds a Ref and tests it, so an event arriving after the view is gone does
        // nothing.
        Engine::Ref<MetaGame> self(this);
        _catArrived = CatMover->PointArrivedAction.Subscribe([self] {
            if (self) self->OnCatPointArrived();
        });
    }
    _elements = gameObject()->GetComponentsInChildren<RoomDecorItemElement>(true);
    // No element has its group's products yet, so Deactivate treats the group as unowned and shows
    // the bare spot where one is set.
    for (RoomDecorItemElement* element : _elements) element->Deactivate();
    if (_unlockVfx) _unlockVfx->gameObject()->SetActive(false);
}

void MetaGame::Start() {
    FitOrthoCamera();
    if (RoomElementsSwitcherView) {
        Engine::Ref<MetaGame> self(this);
        _switcherPick = RoomElementsSwitcherView->OnSomeElementClick.Subscribe([self](Product* from, Product* to) {
            if (self) self->OnSwitchElement(from, to);
        });
    }
}

void MetaGame::OnDisable() {
    // The skybox is a global render setting, so the game's own sky must be put back when the room
    // closes; InitRoom sets the room's sky again.
    Engine::RenderSettings::SetSkybox(GameSkies.Get());
    // The routines stop with the view: a stopped idle no longer blocks the next one.
    CatCor = nullptr;
    _catIdleRunning = false;
}

void MetaGame::OnDestroy() {
    Engine::RenderSettings::SetSkybox(GameSkies.Get());
    _switcherPick.Reset();
}

void MetaGame::RequestSave() {
    if (SaveService) SaveService->Save(false);
}

bool MetaGame::Selected(const std::string& id) const {
    const auto& ids = SelectedSave->SelectedIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void MetaGame::Select(const std::string& id) {
    // Keeps each id in the list at most once through this path.
    if (!Selected(id)) SelectedSave->SelectedIds.push_back(id);
}

void MetaGame::Unselect(const std::string& id) {
    auto& ids = SelectedSave->SelectedIds;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Returns a count, not a fraction: 3 owned products out of 12 give 3.0, to be set against
// GetTotalProucts.
float MetaGame::GetProgress() const {
    if (!Products) return 0.0f;
    return static_cast<float>(std::count_if(Products->begin(), Products->end(), [](const Product* p) { return p->Purchased(); }));
}

float MetaGame::GetTotalProucts() const { return Products ? static_cast<float>(Products->size()) : 0.0f; }

void MetaGame::FitOrthoCamera() {
    if (!_roomLeftSide || !_roomRightSide || !_camera || Engine::Screen::width <= 0) return;
    const float distance = Engine::Vector3::Distance(_roomLeftSide->position(), _roomRightSide->position());
    // Orthographic size is half the view height, so this makes the view exactly as wide as the
    // room. Sides 10 units apart on a 1000 x 2000 screen give 10 / 1000 * 0.5 * 2000 = 10: a view
    // 20 high and 10 wide.
    _camera->orthographicSize = distance / static_cast<float>(Engine::Screen::width) * 0.5f *
                                static_cast<float>(Engine::Screen::height);
}

void MetaGame::InitRoom(std::vector<Product*>& products) {
    Engine::RenderSettings::SetSkybox(MetaSkies.Get());
    // Keeps a pointer to the caller's vector, which must therefore outlive its use here;
    // GetProgress and the id overload of OnSwitchElement read it later.
    Products = &products;
    if (RoomElementsSwitcherView) RoomElementsSwitcherView->Hide();
    FitOrthoCamera();
    bool hint = false;
    Engine::Vector3 hintPosition;
    for (Product* product : products) {
        for (RoomDecorItemElement* element : _elements) {
            if (element->gameObject()->name != product->ElementId()) continue;
            // Must come before the Deactivate below, which looks at the group's products to decide
            // whether the bare spot is shown.
            hint = element->SetProducts(products);
            if (hint) hintPosition = element->transform()->position();
            // Taps on the element are ignored until Meta is set here.
            element->Switcher = RoomElementsSwitcherView.Get();
            element->Meta = this;
            if (!product->Purchased()) {
                element->Deactivate();
            } else if (!element->DependModels || element->DependModels->empty()) {
                element->Activate();
            } else {
                const bool anySelected = std::any_of(element->DependModels->begin(), element->DependModels->end(),
                                                     [&](const Product* p) { return Selected(p->ElementId()); });
                // A group without a saved choice gets its first owned variant in product order.
                // With A and B owned and nothing selected, A is selected and shown; when B's turn
                // comes, A already counts as selected and B is not activated.
                if (!anySelected) {
                    // Entry 0 exists here, because SetProducts builds DependModels just for
                    // elements with a non-empty DependItems.
                    Select(element->DependItems[0]);
                    RequestSave();
                }
                if (Selected(element->DependItems[0])) element->Activate();
            }
        }
    }
    if (!products.empty() && hint && !SelectedSave->IsTutorAlreadyShowed && TutorHand) {
        if (Engine::Camera* main = Engine::Camera::main()) {
            const Engine::Vector3 screen = main->WorldToScreenPoint(hintPosition);
            if (auto* rect = TutorHand->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition(Engine::Vector2{screen.x, screen.y});
        }
        // Shown even when no main camera or rect was found; the hand then stays at its present
        // position.
        TutorHand->SetActive(true);
    }
    if (CatMover) CatMover->StartMove(true);
    if (Smile) Smile->Init(&products, _camera.Get());
}

void MetaGame::CloseTutor() {
    SelectedSave->IsTutorAlreadyShowed = true;
    RequestSave();
    if (TutorHand) TutorHand->SetActive(false);
}

void MetaGame::CloseShop() {
    // Starts the switcher's half-second block, so the tap that closes the shop does not open the
    // picker as well.
    if (RoomElementsSwitcherView) RoomElementsSwitcherView->ResetTime();
}

void MetaGame::OnSwitchElement(Product* from, Product* to) {
    if (!from || !to) return;
    const std::string fromId = from->ElementId();
    const std::string toId = to->ElementId();
    for (RoomDecorItemElement* element : _elements) {
        if (element->DependItems.empty()) continue;
        if (element->DependItems[0] == fromId) {
            // When the shown variant is picked again, `from` and `to` are the same: its element is
            // hidden here, then selected and shown again below.
            Unselect(fromId);
            element->Deactivate();
        }
        if (element->DependItems[0] == toId) {
            Select(toId);
            // Clears the rest of the group too, not just `from`. For an element listing B, A, C, a
            // switch to B unselects and hides A and C, so one variant is left standing.
            for (size_t j = 1; j < element->DependItems.size(); ++j)
                for (RoomDecorItemElement* other : _elements)
                    if (!other->DependItems.empty() && other->DependItems[0] == element->DependItems[j]) {
                        Unselect(element->DependItems[j]);
                        other->Deactivate();
                    }
            element->Activate();
        }
    }
    // A switch asks for a save, so the choice is on file before the next stop.
    RequestSave();
}

void MetaGame::OnSwitchElement(const std::string& from, const std::string& to) {
    if (!Products) return;
    Product* a = nullptr;
    Product* b = nullptr;
    for (Product* p : *Products) {
        if (!a && p->ElementId() == from) a = p;
        if (!b && p->ElementId() == to) b = p;
    }
    // An id not found among the products arrives as null, and the other overload then does
    // nothing.
    OnSwitchElement(a, b);
}

void MetaGame::UnlockElement(const std::string& id) {
    if (RoomElementsSwitcherView) RoomElementsSwitcherView->ResetTime();
    if (Smile) Smile->UnlockElement(id);
    for (RoomDecorItemElement* element : _elements)
        if (element->gameObject()->name == id) {
            // The id goes in by value, since the routine resumes after the caller's string may be
            // gone.
            StartCoroutine(UnlockStep(element, id), "UnlockStep");
            return;
        }
}

Engine::Task<void> MetaGame::UnlockStep(Engine::Ref<RoomDecorItemElement> element, std::string id) {
    co_await Engine::WaitForSecondsUnscaled(_unlockElementDelay);
    // The element may have been destroyed during the delay.
    if (!element) co_return;
    if (_unlockVfx) {
        Engine::Transform* vfx = _unlockVfx->transform();
        vfx->SetPosition(element->transform()->position() + Engine::Vector3(0, 1.0f / 3.0f, 0));
        vfx->SetLocalScale(Engine::Vector3(1.5f, 1.5f, 1.5f));
        // Awake switched the effect's object off, so it has to be on before Play.
        _unlockVfx->gameObject()->SetActive(true);
        _unlockVfx->Play();
    }
    if (!element->DependItems.empty()) {
        bool switched = false;
        // If a variant of the group is selected, the new one replaces it through the normal
        // switch; otherwise the new one is selected and shown directly.
        for (const std::string& entry : element->DependItems)
            if (Selected(entry)) {
                OnSwitchElement(entry, id);
                switched = true;
                break;
            }
        if (!switched) {
            Select(id);
            element->Activate();
        }
    } else {
        element->Activate();
    }
    Platform::Haptics::Play(Platform::Haptics::Pattern::Medium);
}

void MetaGame::OnCatPointArrived() {
    // One idle at a time: arrivals during it are ignored.
    if (CatCor || _catIdleRunning) return;
    // The idle routine's first draw, taken here: a walk that goes on needs no routine, so an
    // arrival costs no allocation.
    const float r = Engine::Random::value();
    // If draws are uniform over 0 to 1, about three in four arrivals walk on: 0.6 does, while 0.9
    // starts an idle.
    if (r <= 0.75f) {
        if (CatMover) CatMover->StartMove(false);
        return;
    }
    // Raised before the routine starts, because CatIdle lowers it at its end and the check after
    // the start reads it.
    _catIdleRunning = true;
    Engine::RoutineState* routine = StartCoroutine(CatIdle(r), "CatIdle");
    // A routine that ended in its first step leaves no handle behind.
    if (_catIdleRunning) CatCor = routine;
}

Engine::Task<void> MetaGame::CatIdle(float r) {
    // Each idle lasts 28 s and then draws again: 0.9 followed by 0.8 and 0.5 means two idles, 56
    // s, before the walk resumes.
    while (r > 0.75f) {
        if (CatMover) CatMover->GoToIdle();
        co_await Engine::WaitForSeconds(28.0);
        r = Engine::Random::value();
    }
    // Both markers are cleared before the walk starts, so the next arrival is not turned away by
    // OnCatPointArrived.
    _catIdleRunning = false;
    CatCor = nullptr;
    if (CatMover) CatMover->StartMove(false);
}

}  // namespace Tavrick::Game::MetaRoom
