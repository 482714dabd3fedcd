// A tangle or shooter yard layout as arbitrary text (the first byte picks which): read, made
// safe, then built as the registered template would build it, and the tangle yard's first
// frames run. No fault, and every built hose sits on a hydrant of the yard.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fuzz/common/FuzzSupport.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/SublevelsRegistration.h"
#include "game/sublevels/tangle/LevelTangleController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    if (size == 0) return 0;
    Engine::Reset();
    const bool tangle = (data[0] & 1) == 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (tangle) {
        Tavrick::Sublevels::TangleLayout layout;
        if (!layout.FromJsonOverwrite(text)) return 0;
        layout.Sanitize("fuzz");
        Engine::GameObject* root = nullptr;
        {
            Engine::BuildScope scope;  // as a template is built
            root = Engine::GameObject::Create("Yard");
            Tavrick::Sublevels::BuildTangleYard(*root, layout);
        }
        auto* controller = root->GetComponent<Tavrick::Sublevels::LevelTangleController>();
        if (controller->_ropes.size() > controller->_fireHydrants.size()) __builtin_trap();
        Engine::Step(0.02f);
    } else {
        Tavrick::Sublevels::ShooterLayout layout;
        if (!layout.FromJsonOverwrite(text)) return 0;
        layout.Sanitize("fuzz");
        if (layout.bins.size() > Tavrick::Sublevels::ShooterLayout::MaxBins) __builtin_trap();
        {
            Engine::BuildScope scope;
            Engine::GameObject* root = Engine::GameObject::Create("Yard");
            Tavrick::Sublevels::BuildShooterYard(*root, layout);
        }
        Engine::Step(0.02f);
    }
    return 0;
}
