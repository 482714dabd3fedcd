#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/complete/ElementModel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tavrick::Services {
class IGameMetaRoomService;
}

namespace Tavrick::Game::Roulette {

/// One card of the roulette strip: a coin amount ("+" and the amount) or the icon of a
/// meta-room element offered as a gift.
class RouletteElement : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> Icon;
    ElementModel Model;

    /// Keeps the model and shows it.
    void Setup(const ElementModel& model);

private:
    Services::IGameMetaRoomService* _metaGameService = nullptr;
};

}  // namespace Tavrick::Game::Roulette
