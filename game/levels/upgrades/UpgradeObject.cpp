/*
 * Runs one upgrade button from loading its level to selling the next. OnEnable loads the save,
 * SetupView derives the price, the next increment and the visible faces from the definition and
 * the coin balance, and PlaceHelper then uses that price. OnClick acts on the face on show, and a
 * paid or watched purchase goes through LevelGained, which raises the level, starts the flying
 * label, saves and refreshes the view. The advertisement's callback shares `SaveModel`, so the
 * level can still be credited after the button is gone.
 */
#include "game/levels/upgrades/UpgradeObject.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/upgrades/IUpgradeAds.h"
#include "game/levels/upgrades/UpgradeRules.h"

using Tavrick::ServiceLocator;
using Tavrick::Game::Levels::EvaluateUpgrade;
using Tavrick::Game::Levels::IUpgradeAds;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

bool IsActive(const Engine::Ref<Engine::GameObject>& go) {
    Engine::GameObject* g = go.Get();
    return g && g->activeSelf();
}

IUpgradeAds* Ads() { return ServiceLocator::Get<IUpgradeAds>(true); }

}  // namespace

// References already set are kept and empty ones are looked up again at each call, so a service
// bound late is still found. Callers check for one that stays empty.
void UpgradeObject::FindServices() {
    if (!Currency) Currency = ServiceLocator::Get<Tavrick::Currency::ICurrencyManager>(true);
    if (!Saves) Saves = ServiceLocator::Get<Tavrick::Saves::ISaveService>(true);
    if (!GameData) GameData = ServiceLocator::Get<Tavrick::IGameData>(true);
}

void UpgradeObject::Register() {
    FindServices();
    if (Tavrick::Saves::ISaveService* saves = Saves.Get()) saves->RegisterAndLoad(Id, SaveModel);
}

// Depends on SetupView having matched the definition; until then the result is 1, the default of
// `UpgradeStep::value`.
float UpgradeObject::GetValue() const {
    return EvaluateUpgrade(_hasModel ? &Model : nullptr, SaveModel->level).value;
}

void UpgradeObject::SetupView() {
    FindServices();
    _hasModel = false;
    Model = UpgradeModel{};
    if (Tavrick::IGameData* data = GameData.Get()) {
        for (const UpgradeModel& m : data->GetUpgrades())
            if (m.Id == Id) {
                Model = m;
                _hasModel = true;
                break;
            }
    }
    // A bad or missing definition is shown as maxed out: nothing to buy, never a bad index.
    std::string problem = _hasModel ? Tavrick::Game::Levels::UpgradeDefinitionProblem(Model) : "no definition";
    // Remembering the last problem keeps repeated refreshes from logging it again; a different
    // problem, or the same one after a good definition, is logged.
    if (!problem.empty() && problem != _reportedProblem)
        Engine::Debug::LogWarning("UpgradeObject: upgrade \"" + Id + "\" cannot be sold: " + problem, this);
    _reportedProblem = problem;

    const int level = SaveModel->level < 0 ? 0 : SaveModel->level;
    // Levels are stored from 0 and shown from 1. The sum is made in long long because adding 1 to
    // the largest int would overflow.
    if (Engine::Text* t = LvlText.Get()) t->SetText("Lv." + std::to_string(static_cast<long long>(level) + 1));
    // The old `nextValue` goes in so that it survives when no further level is sold; without it
    // the field would fall to 0 at the maximum level.
    auto step = EvaluateUpgrade(_hasModel ? &Model : nullptr, level, nextValue);
    CurrentPrice = step.price;
    nextValue = step.nextValue;

    IUpgradeAds* ads = Ads();
    const int coins = Currency ? Currency->GetCurrency(Tavrick::CURRENCY::Coins) : 0;
    // One face shows at a time. With a price of 50 and 30 coins, a ready advertisement shows the
    // free face, and without one the price face stays although it cannot be paid. With 50 coins
    // the price face shows either way, and a price of 0 leaves only the maximum face.
    SetActive(MaxPanel, CurrentPrice == 0);
    const bool readyForFree = ads && ads->IsAnyAdsReady();
    SetActive(FreePanel, readyForFree && CurrentPrice != 0 && coins < CurrentPrice);
    const bool readyForPrice = ads && ads->IsAnyAdsReady();
    SetActive(PricePanel, CurrentPrice != 0 && (!readyForPrice || coins >= CurrentPrice));
    if (Engine::Text* t = PriceText.Get()) t->SetText(std::to_string(CurrentPrice));
}

void UpgradeObject::PlaceHelper() {
    Engine::GameObject* helper = Helper.Get();
    // The hint belongs to the first purchase: at any other level this returns without touching it.
    if (!helper || SaveModel->level != 0) return;
    const int coins = Currency ? Currency->GetCurrency(Tavrick::CURRENCY::Coins) : 0;
    const bool show = CurrentPrice != 0 && coins >= CurrentPrice;
    helper->SetActive(show);
    if (!show) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(helper->transform());
    Engine::Text* price = PriceText.Get();
    if (!rect || !price) return;
    // Climbs from the price text to its panel and on to the stand around it. The copied anchors
    // and position line up only when hint and stand share a parent, as BuildUpgradeButton
    // arranges.
    Engine::Transform* parent = price->transform()->parent();
    auto* stand = parent ? dynamic_cast<Engine::RectTransform*>(parent->parent()) : nullptr;
    if (!stand) return;
    rect->SetAnchorMin(stand->anchorMin());
    rect->SetAnchorMax(stand->anchorMax());
    rect->SetAnchoredPosition(stand->anchoredPosition());
}

void UpgradeObject::OnEnable() {
    Register();
    SetupView();
    PlaceHelper();
}

void UpgradeObject::Start() {
    // Repeats the setup so that services not yet bound during OnEnable are picked up.
    Register();
    SetupView();
}

void UpgradeObject::OnDisable() {
    if (Engine::Text* f = flyer.Get()) Engine::Destroy(f->gameObject());
    // Clearing the reference also makes the loop condition in Fly fail.
    flyer = nullptr;
}

void UpgradeObject::LevelGained() {
    SaveModel->level = (SaveModel->level < 0 ? 0 : SaveModel->level) + 1;
    // Listeners run with the level already raised, so GetValue gives them the new value, but
    // `CurrentPrice` is still the old one and the save has not been written.
    OnUpgradeAction.Invoke();
    if (Engine::Text* f = flyer.Get()) Engine::Destroy(f->gameObject());
    flyer = nullptr;
    // Started ahead of SetupView, which replaces `nextValue` with the increment of the following
    // level.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Fly(), "Fly");
    if (Tavrick::Saves::ISaveService* saves = Saves.Get()) saves->Save(false);
    SetupView();
}

void UpgradeObject::OnClick() {
    FindServices();
    IUpgradeAds* ads = Ads();
    if (IsActive(FreePanel) && ads && ads->IsAnyAdsReady()) {
        // The callback may arrive after the button is destroyed, so it holds a reference it can
        // test and shares ownership of the save record.
        Engine::Ref<UpgradeObject> self(this);
        std::shared_ptr<UpgradeSave> save = SaveModel;
        Engine::Ref<Tavrick::Saves::ISaveService> saves = Saves;
        ads->ShowAds([self, save, saves](bool result) {
            if (!result) return;
            if (UpgradeObject* me = self.Get()) {
                me->LevelGained();
                return;
            }
            // The button went away meanwhile: the watched advertisement still counts.
            save->level = (save->level < 0 ? 0 : save->level) + 1;
            if (Tavrick::Saves::ISaveService* s = saves.Get()) s->Save(false);
        });
        return;
    }
    if (!IsActive(PricePanel) || CurrentPrice <= 0) return;
    Tavrick::Currency::ICurrencyManager* wallet = Currency.Get();
    if (!wallet || wallet->GetCurrency(Tavrick::CURRENCY::Coins) < CurrentPrice) return;
    // The wallet can still refuse after the balance check, so the level is granted only once the
    // removal succeeds.
    if (!wallet->RemoveCurrency(Tavrick::CURRENCY::Coins, CurrentPrice, Tavrick::REASON::Buy, Id,
                                Tavrick::PLACE::Upgrades))
        return;
    LevelGained();
    SetActive(Helper, false);
}

Engine::Task<void> UpgradeObject::Fly() {
    Engine::Text* prefab = AddPrefab.Get();
    if (!prefab) co_return;
    Engine::Transform* parent = prefab->transform()->parent();
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(prefab->gameObject()->name + "(Clone)",
                                                                             parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    if (auto* from = dynamic_cast<Engine::RectTransform*>(prefab->transform())) {
        rect->SetAnchorMin(from->anchorMin());
        rect->SetAnchorMax(from->anchorMax());
        rect->SetSizeDelta(from->sizeDelta());
    }
    if (Engine::RectTransform* start = MoveFromPoint.Get()) rect->SetAnchoredPosition(start->anchoredPosition());
    auto* text = go->AddComponent<Engine::Text>();
    text->SetFontSize(prefab->fontSize());
    text->SetColor(prefab->color());
    // Rounded to a whole number for display: an increment of 1.5 shows as "+2" and 0.4 as "+0".
    text->SetText("+" + std::to_string(static_cast<long long>(std::llround(nextValue))));
    go->SetActive(true);
    flyer = text;
    const double started = Engine::Time::realtimeSinceStartup;
    // Real time bounds the flight; the motion itself follows the game's time scale.
    while (Engine::Time::realtimeSinceStartup - started < MoveTime && flyer.Get() == text) {
        Engine::Vector2 p = rect->anchoredPosition();
        p.y += MoveSpeed * Engine::Time::deltaTime;
        rect->SetAnchoredPosition(p);
        co_await Engine::NextFrame();
    }
    // Cleans up only its own label; if `flyer` has moved on, whoever changed it has already
    // destroyed this one.
    if (flyer.Get() == text) {
        Engine::Destroy(go);
        flyer = nullptr;
    }
}
