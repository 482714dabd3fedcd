#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "game/levels/complete/ElementModel.h"

namespace Engine {
class Button;
class Prefab;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tavrick::Services {
class IGameMetaRoomService;
}

namespace Tavrick::Game::Roulette {

class RouletteElement;

/// The reward roulette: a strip of coin and gift cards scrolling left behind a fixed marker.
/// The card it stops on is chosen when the strip is built; the stop button brakes the strip
/// until that card halts at the marker, then a rewarded advertisement for `LevelComplete`
/// decides whether the card's reward is raised through `OnRouletteStops`.
///
/// Braking counts time: its rates are per second (those of one step per frame at 60 frames
/// per second), so the strip halts at the same moment at any frame rate. Once a stop is asked
/// it halts at the next crossing of the marker by the stop card (or by its repeat at the end of
/// the strip, the same card to the player), snapped onto the marker, also when a frame steps
/// over the marker; so it halts within one lap of the stop, never slower than `StopSpeed`.
class RouletteScript : public Engine::Behaviour {
public:
    /// Speed fractions and distances of the braking.
    static constexpr float SlowBrakePerSecond = 0.001f * 60.0f;
    static constexpr float FastBrakePerSecond = 0.05f * 60.0f;
    static constexpr float StopSpeed = 0.4f;
    static constexpr float StopWindow = 0.05f;
    /// The slice of time the braking is computed in (divides the usual frame times exactly).
    static constexpr float BrakeSlice = 1.0f / 600.0f;

    /// (meta-room element id, coins): a gift gives its id and 0, a coin card no id and its
    /// amount; an advertisement that did not complete gives "" and 0.
    Engine::Event<std::string, int> OnRouletteStops;
    /// The strip halted on its card; the advertisement (or its stand-in result) follows.
    Engine::Event<> OnRouletteHalted;

    std::vector<int> Amounts;
    /// The card template; cards are created under `rectTransform`, the strip's content.
    Engine::Prefab* ElementPref = nullptr;
    std::vector<Engine::Ref<RouletteElement>> elements;
    float scrollSpeed = 100.0f;
    Engine::Ref<Engine::Button> stopButton;
    int stopElement = 0;
    int NumOfElementsToShow = 10;
    int NumOfVisibleElts = 5;
    Engine::Ref<Engine::Transform> StopPoint;
    bool isScrolling = true;
    Engine::Ref<Engine::RectTransform> rectTransform;
    float elementsWidth = 0.0f;
    int currentElementIndex = 0;
    bool NeedToStop = false;
    float MinDistanceToBraiking = 0.0f;
    float SpeedMultiper = 1.0f;

    /// Builds a new strip and starts it scrolling from the start of the lap.
    void Activate();
    /// Asks the strip to brake and stop on the stop card.
    void StopScrolling() { NeedToStop = true; }
    /// Stops the strip where it stands, without a reward step: another grant of the screen
    /// came first. The next enabling builds a new strip.
    void Halt();
    /// Builds the cards and chooses the stop card.
    void GenerateEElements();
    /// The stop card for a draw `r` in [0, 1]: the first card past the first
    /// `numOfVisibleElts` / 2 + 1 whose weight is the highest present and above `r`; else the
    /// card at `numOfVisibleElts` / 2.
    static int ChooseStopElement(const std::vector<ElementModel>& models, float r, int numOfVisibleElts);
    /// The width of one lap: every card but the repeated last `NumOfVisibleElts`.
    float GetElementsWidth() const;
    void OnAdsCallback(const Wrappers::AdsCallbackResult& result);

    /// The card the strip stops on, or null.
    RouletteElement* StopCard() const;
    /// The marker's x minus the stop card's x (world): below 0 while the card is still before it.
    float DistanceToMarker() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MoveStrip(float localDx);
    void PlaceAtLapStart();
    void PlaceStrip(float leftOffset);
    /// `d` brought into the half-open lap around the marker, [-lap / 2, lap / 2).
    static float LapPhase(float d, float lapLength);
    /// The speed fraction after braking for `dt` at distance `d` from the marker.
    float BrakedSpeed(float speed, float d, float dt) const;
    void RewardStep();

    Services::IGameMetaRoomService* _metaGameService = nullptr;
    Engine::Subscription _stopClick;
};

}  // namespace Tavrick::Game::Roulette
