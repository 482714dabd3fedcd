// A tangle yard layout as arbitrary text: read, made safe, then built as the registered template
// would build it, and the yard's first frame run. No fault, and every built hose sits on a
// hydrant of the yard.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fuzz/common/FuzzSections.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/SublevelsRegistration.h"
#include "game/sublevels/tangle/LevelTangleController.h"

TAVRICK_FUZZ_SECTION(tangle) {
    Engine::Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tavrick::Sublevels::TangleLayout layout;
    if (!layout.FromJsonOverwrite(text)) return;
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
}
