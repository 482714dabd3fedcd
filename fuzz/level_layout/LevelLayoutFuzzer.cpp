// A main sublevel's layout file as arbitrary text, through the reader and the builder into a
// scene, then a few frames with the sublevel active and its fire point reset and shown. A
// refused text builds nothing (and says why); a text that reads builds a sublevel with a fire
// point and at least one spot.

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fuzz/common/FuzzSupport.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/fire/FireController.h"
#include "game/levels/main/MainLevel.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/levels/main/MainLevelLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    const std::string_view text = TavrickFuzz::Text(data, size);
    const bool reads = Tavrick::Game::Levels::ReadMainLevelLayout(text, nullptr).has_value();
    Tavrick::Game::Levels::MainLevel* sub = Tavrick::Game::Levels::BuildMainSubLevelFromText(text, "fuzz", nullptr);
    if (reads != (sub != nullptr)) std::abort();
    if (sub) {
        sub->gameObject()->SetActive(true);
        auto* fire = sub->firePoint.Get();
        if (!fire || fire->Spots().empty()) std::abort();
        fire->ResetSpots();
        fire->ShowSpotsUI();
        Engine::StepFrames(3, 0.02f);
    }
    Engine::Reset();
    return 0;
}
