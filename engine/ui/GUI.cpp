/*
 * Collects immediate-mode labels through a draw-phase hook that clears one list, lets subscribers
 * fill it, then swaps it into the list readers see.
 */
#include "engine/ui/GUI.h"

#include "engine/core/Engine.h"

namespace Engine {

namespace {

struct GUIState {
    Event<> onGUI;
    std::vector<GUI::Label> drawing;
    std::vector<GUI::Label> last;
};

GUIState& S() {
    static GUIState state;
    // This static runs its lambda once, on the first GUI call, so the reset and draw hooks are
    // registered a single time.
    static const bool hooked = [] {
        OnReset([] {
            state.onGUI.UnsubscribeAll();
            state.drawing.clear();
            state.last.clear();
        });
        AddFacilityHook(FramePhase::Draw, [] {
            GUIState& s = state;
            s.drawing.clear();
            s.onGUI.Invoke();
            s.last.swap(s.drawing);
        });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

Event<>& GUI::OnGUI() { return S().onGUI; }

void GUI::DrawLabel(Rect position, const std::string& text, const GUIStyle& style) {
    S().drawing.push_back({position, text, style});
}

const std::vector<GUI::Label>& GUI::Labels() { return S().last; }

}  // namespace Engine
