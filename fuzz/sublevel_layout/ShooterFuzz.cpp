// A shooter yard layout as arbitrary text: read, made safe (never more bins than a yard holds),
// then built as the registered template would build it, and the yard's first frame run.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fuzz/common/FuzzSections.h"
#include "game/sublevels/SublevelLayouts.h"
#include "game/sublevels/SublevelsRegistration.h"

TAVRICK_FUZZ_SECTION(shooter) {
    Engine::Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tavrick::Sublevels::ShooterLayout layout;
    if (!layout.FromJsonOverwrite(text)) return;
    (void)layout.Sanitize("fuzz");
    if (layout.bins.size() > Tavrick::Sublevels::ShooterLayout::MaxBins) __builtin_trap();
    {
        Engine::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("Yard");
        Tavrick::Sublevels::BuildShooterYard(*root, layout);
    }
    Engine::Step(0.02f);
}
