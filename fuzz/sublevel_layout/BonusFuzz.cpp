// A bonus road layout as arbitrary text: read, made safe (or refused), then built as the
// registered template would build it, its coins shown for a run and its first frame run. No
// fault, and a kept road never holds more coins than a road may or a coin outside its worth.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fuzz/common/FuzzSections.h"
#include "game/sublevels/bonus/BonusLevel.h"
#include "game/sublevels/bonus/BonusRegistration.h"
#include "game/sublevels/bonus/BonusRoadLayout.h"
#include "game/sublevels/bonus/CoinsToCollect.h"

TAVRICK_FUZZ_SECTION(bonus) {
    using Tavrick::Sublevels::BonusRoadLayout;
    Engine::Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    BonusRoadLayout layout;
    if (!layout.FromJsonOverwrite(text)) return;
    if (!layout.Sanitize("fuzz")) return;
    if (layout.coins.size() > BonusRoadLayout::MaxCoins || layout.barriers.size() > BonusRoadLayout::MaxBarriers)
        __builtin_trap();
    for (const auto& coin : layout.coins)
        if (coin.count < 1 || coin.count > BonusRoadLayout::MaxCoinCount) __builtin_trap();
    Engine::GameObject* root = nullptr;
    {
        Engine::BuildScope scope;
        root = Engine::GameObject::Create("Road");
        Tavrick::Sublevels::BuildBonusRoad(*root, layout);
    }
    auto* road = root->GetComponent<Tavrick::Sublevels::BonusLevel>();
    road->StartLevel();
    if (road->CoinsCount() != static_cast<int>(layout.coins.size())) __builtin_trap();
    Engine::Step(0.02f);
}
