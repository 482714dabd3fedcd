/*
 * Fills one roulette card from its model: the label is shown for coins and hidden for a gift,
 * whose icon comes from the meta-room service.
 */
#include "game/levels/complete/RouletteElement.h"

#include <string>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Game::Roulette {

void RouletteElement::Setup(const ElementModel& model) {
    Model = model;
    _metaGameService = ServiceLocator::Get<Services::IGameMetaRoomService>();
    const bool coins = Model.Typ == ElementType::Coins;
    if (text) {
        text->gameObject()->SetActive(coins);
        if (coins) text->SetText("+" + std::to_string(Model.Amount));
    }
    // A coin card keeps whatever sprite it already has; the id is looked up for gifts only.
    if (!coins && Icon && _metaGameService) Icon->SetSprite(_metaGameService->LoadPromoElementIcon(Model.id));
}

}  // namespace Tavrick::Game::Roulette
