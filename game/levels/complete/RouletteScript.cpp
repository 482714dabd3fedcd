#include "game/levels/complete/RouletteScript.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/complete/RouletteElement.h"

namespace Tavrick::Game::Roulette {

namespace {

constexpr float MostExpensiveGiftWeight = 0.1f;
constexpr float CheapestGiftWeight = 0.3f;
constexpr float SecondCheapestGiftWeight = 0.5f;
constexpr float CoinsWeight = 0.5f;

// The game's seeded generator as a standard one, so a run with the same seed builds the same strip.
struct GameRandomBits {
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return static_cast<result_type>(INT_MAX) - 1; }
    result_type operator()() const { return static_cast<result_type>(Engine::Random::Range(0, INT_MAX)); }
};

}  // namespace

void RouletteScript::OnEnable() {
    Activate();
    if (stopButton) _stopClick = stopButton->onClick.Subscribe([this] { StopScrolling(); });
}

void RouletteScript::OnDisable() { _stopClick.Reset(); }

void RouletteScript::Halt() {
    isScrolling = false;
    NeedToStop = false;
    _stopClick.Reset();
}

void RouletteScript::Activate() {
    _metaGameService = ServiceLocator::Get<Services::IGameMetaRoomService>(true);
    GenerateEElements();
    // The card widths come from the strip's layout, which has not run for fresh cards yet.
    if (rectTransform) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.Get());
    elementsWidth = GetElementsWidth();
    MinDistanceToBraiking = elementsWidth / 3.0f;
    SpeedMultiper = 1.0f;
    PlaceAtLapStart();
    isScrolling = true;
}

void RouletteScript::GenerateEElements() {
    for (const Engine::Ref<RouletteElement>& element : elements) {
        if (!element) continue;
        // Out of the layout at once; the object itself goes at the end of the frame.
        element->gameObject()->SetActive(false);
        Engine::Destroy(element->gameObject());
    }
    elements.clear();

    std::vector<const Services::IGameMetaRoomService::Product*> unbought;
    if (_metaGameService)
        for (const auto* product : _metaGameService->SortedByPriceProducts())
            if (product && !product->Purchased()) unbought.push_back(product);

    std::vector<ElementModel> models;
    if (!unbought.empty()) {
        models.push_back({ElementType::Gift, unbought.back()->ElementId(), 0, MostExpensiveGiftWeight});
        models.push_back({ElementType::Gift, unbought.front()->ElementId(), 0, CheapestGiftWeight});
        if (unbought.size() >= 2)
            models.push_back({ElementType::Gift, unbought[1]->ElementId(), 0, SecondCheapestGiftWeight});
    }
    if (Amounts.empty() && static_cast<int>(models.size()) < NumOfElementsToShow)
        Engine::Debug::LogWarning("RouletteScript: no coin amounts set, coin cards give 0");
    while (static_cast<int>(models.size()) < NumOfElementsToShow) {
        const int amount =
            Amounts.empty() ? 0 : Amounts[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(Amounts.size())))];
        models.push_back({ElementType::Coins, "", amount, CoinsWeight});
    }
    GameRandomBits bits;
    ListExtensions::Shuffle(models, bits);
    // The first visible cards again at the end, so that the lap wraps without a seam.
    const size_t repeated = std::min(models.size(), static_cast<size_t>(std::max(0, NumOfVisibleElts)));
    models.reserve(models.size() + repeated);
    for (size_t i = 0; i < repeated; ++i) models.push_back(models[i]);

    stopElement = ChooseStopElement(models, Engine::Random::value(), NumOfVisibleElts);
    Engine::Transform* parent = rectTransform ? rectTransform.Get() : transform();
    for (const ElementModel& model : models) {
        if (!ElementPref) break;
        Engine::GameObject* card = Engine::Instantiate(*ElementPref, parent);
        RouletteElement* element = card ? card->GetComponent<RouletteElement>() : nullptr;
        if (element) {
            element->Setup(model);
            card->SetActive(true);
            elements.emplace_back(element);
        } else if (card) {
            Engine::Debug::LogError("RouletteScript: the card template has no RouletteElement");
            Engine::Destroy(card);
        }
    }
    currentElementIndex = stopElement;
    NeedToStop = false;
}

int RouletteScript::ChooseStopElement(const std::vector<ElementModel>& models, float r, int numOfVisibleElts) {
    const int firstCandidate = numOfVisibleElts / 2;
    int chosen = -1;
    float best = 0.0f;
    for (int c = firstCandidate + 1; c < static_cast<int>(models.size()); ++c) {
        const float margin = models[static_cast<size_t>(c)].Veraity - r;
        if (margin > best) {
            best = margin;
            chosen = c;
        }
    }
    return chosen < 0 ? firstCandidate : chosen;
}

float RouletteScript::GetElementsWidth() const {
    float width = 0.0f;
    const int lap = static_cast<int>(elements.size()) - std::max(0, NumOfVisibleElts);
    for (int i = 0; i < lap; ++i) {
        const RouletteElement* element = elements[static_cast<size_t>(i)].Get();
        if (!element) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(element->transform())) width += rect->rect().width;
    }
    return width;
}

RouletteElement* RouletteScript::StopCard() const {
    if (stopElement < 0 || stopElement >= static_cast<int>(elements.size())) return nullptr;
    return elements[static_cast<size_t>(stopElement)].Get();
}

float RouletteScript::DistanceToMarker() const {
    const RouletteElement* card = StopCard();
    if (!card || !StopPoint) return 0.0f;
    return StopPoint->position().x - card->transform()->position().x;
}

void RouletteScript::PlaceAtLapStart() {
    if (!rectTransform) return;
    rectTransform->SetOffsetMin({0.0f, rectTransform->offsetMin().y});
    rectTransform->SetOffsetMax({elementsWidth, rectTransform->offsetMax().y});
}

void RouletteScript::MoveStrip(float localDx) {
    Engine::Vector2 min = rectTransform->offsetMin();
    Engine::Vector2 max = rectTransform->offsetMax();
    rectTransform->SetOffsetMin({min.x + localDx, min.y});
    rectTransform->SetOffsetMax({max.x + localDx, max.y});
}

float RouletteScript::BrakedSpeed(float speed, float d, float dt) const {
    if (d > 0.0f && d < MinDistanceToBraiking)
        return speed > StopSpeed ? std::max(StopSpeed, speed - FastBrakePerSecond * dt) : speed;
    // Not below the stop speed: the card may have to come round a whole lap to the marker.
    return speed > StopSpeed ? std::max(StopSpeed, speed - SlowBrakePerSecond * dt) : speed;
}

void RouletteScript::Update() {
    if (!isScrolling || !rectTransform || !StopCard() || !StopPoint) return;
    const float dt = Engine::Time::deltaTime;
    if (dt <= 0.0f) return;
    if (!NeedToStop) {
        MoveStrip(-scrollSpeed * SpeedMultiper * dt);
        if (elementsWidth > 0.0f && rectTransform->offsetMin().x < -elementsWidth) MoveStrip(elementsWidth);
        return;
    }

    // Braking in slices of fixed length, whatever the frame rate: the speed falls at its rate
    // per second, the strip moves by the mean speed of each slice, and the stop is looked for
    // at the end of each slice. The distance to the marker grows by exactly what the strip
    // moves, so the slices run on numbers and the strip is placed once.
    const Engine::Transform* parent = rectTransform->parent();
    float scale = parent ? parent->lossyScale().x : 1.0f;
    if (scale == 0.0f) scale = 1.0f;
    const float lapLength = std::max(0.0f, elementsWidth) * scale;
    float offset = rectTransform->offsetMin().x;
    float d = DistanceToMarker();
    float left = dt;
    while (left > 0.0f) {
        const float h = std::min(BrakeSlice, left);
        left -= h;
        const float speed = BrakedSpeed(SpeedMultiper, d, h);
        const float step = scrollSpeed * 0.5f * (SpeedMultiper + speed) * h;
        SpeedMultiper = speed;
        const float before = LapPhase(d, lapLength);
        offset -= step;
        d += step * scale;
        // Past one lap the strip goes back by one lap, keeping what it moved beyond.
        if (elementsWidth > 0.0f && offset < -elementsWidth) {
            offset += elementsWidth;
            d -= lapLength;
        }
        // The strip repeats every lap, so the card (or its repeat at the end of the strip)
        // reaches the marker once a lap; a slice may step over the marker and its narrow
        // window: the crossing itself counts.
        // Slow or not, the strip halts on the crossing: braking on past it would crawl a whole
        // lap at the slowest speed before the card came round again.
        const float phase = LapPhase(d, lapLength);
        const bool crossed = before < 0.0f && phase >= 0.0f;
        if (crossed || (SpeedMultiper <= StopSpeed && phase >= 0.0f && phase < StopWindow)) {
            PlaceStrip(offset + phase / scale);
            isScrolling = false;
            OnRouletteHalted.Invoke();
            RewardStep();
            return;
        }
    }
    PlaceStrip(offset);
}

float RouletteScript::LapPhase(float d, float lapLength) {
    if (lapLength <= 0.0f) return d;
    return d - lapLength * std::floor((d + 0.5f * lapLength) / lapLength);
}

void RouletteScript::PlaceStrip(float leftOffset) { MoveStrip(leftOffset - rectTransform->offsetMin().x); }

void RouletteScript::RewardStep() {
    Wrappers::AdsWrapperManager& ads = Wrappers::AdsWrapperManager::Instance();
    if (!ads.IsAnyAdsReady(PLACE::LevelComplete)) {
        OnAdsCallback({Wrappers::AdsShowState::Error, false, PLACE::LevelComplete});
        return;
    }
    Engine::Ref<RouletteScript> self = this;
    ads.ShowAds(PLACE::LevelComplete, [self](Wrappers::AdsCallbackResult result) {
        if (RouletteScript* me = self.Get()) me->OnAdsCallback(result);
    });
}

void RouletteScript::OnAdsCallback(const Wrappers::AdsCallbackResult& result) {
    const RouletteElement* card = StopCard();
    if (!result.Result || !card) {
        OnRouletteStops.Invoke("", 0);
        return;
    }
    if (card->Model.Typ == ElementType::Gift)
        OnRouletteStops.Invoke(card->Model.id, 0);
    else
        OnRouletteStops.Invoke("", card->Model.Amount);
}

}  // namespace Tavrick::Game::Roulette
