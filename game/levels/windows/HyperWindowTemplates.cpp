/*
 * Builds the object trees of the five result-window popups in code and registers one builder per
 * popup id. Each builder starts from BuildWindow, which sets up the canvas, panel, popup and
 * header and returns the window component; the builder then adds its own texts and buttons and
 * stores in the window's fields those it must reach later. Label and MakeButton make the shared
 * pieces, and BaseButton ties a main button to its window. The complete window alone also goes
 * through ApplyLayout.
 */
#include "game/levels/windows/HyperWindowTemplates.h"

#include <string>

#include "economy/skins/themes/ThemedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/EnumNames.h"
#include "game/levels/windows/HyperCompleteWindow.h"
#include "game/levels/windows/HyperFailWindow.h"
#include "game/levels/windows/HyperInGameWindow.h"
#include "game/levels/windows/HyperTapWindow.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

namespace {

using UI::UiChild;
using UI::UniversalText;
using Button = UI::CustomButton::CustomButton;

// The name is more than a tag: window texts get their format by it, so a renamed object falls back
// to "{0}". With an empty text SetText is not called at all.
UniversalText* Label(const char* name, Engine::Transform* parent, const std::string& text = "",
                     Engine::Vector2 size = {600, 90}) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Text>();
    auto* label = go->AddComponent<UniversalText>();
    if (!text.empty()) label->SetText(text);
    return label;
}

/// A button with its caption child named `captionName`.
Button* MakeButton(const char* name, Engine::Transform* parent, const char* captionName, const std::string& caption,
                   UniversalText** captionOut = nullptr) {
    Engine::GameObject* go = UiChild(name, parent, {320, 110});
    go->AddComponent<Engine::Image>();
    auto* selectable = go->AddComponent<Engine::Button>();
    UniversalText* label = Label(captionName, go->transform(), caption, {300, 90});
    auto* button = go->AddComponent<Button>();
    // The custom button is wired by hand to the engine button on the same object and to its
    // caption child.
    button->_button = selectable;
    button->_label = label;
    // Callers that keep the caption in a window field pass captionOut; the base and tap windows
    // leave it null.
    if (captionOut) *captionOut = label;
    return button;
}

/// The popup, its panel and the window content on the panel, with the header text.
template <class TWindow>
TWindow* BuildWindow(Engine::GameObject& root, POPUP id) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UiChild("Panel", root.transform(), {900, 1400});
    panel->AddComponent<Engine::Image>();
    Skins::AddWindowTheme(*panel);
    auto* popup = root.AddComponent<UI::Popup>();
    // Must be the id the builder is registered under in RegisterHyperWindows, as both name the
    // same popup.
    popup->PopupUniqueID = id;
    // A result window is answered through its own buttons only.
    popup->CloseByBackButton = false;
    popup->CloseByBackgroundClick = false;
    // The window component sits on the panel, not on the root, so window->gameObject() in the
    // builders below is the panel and their children land on it.
    auto* window = panel->AddComponent<TWindow>();
    popup->_content = window;
    window->HeaderText = Label("HeaderText", panel->transform());
    Skins::AddTitleTheme(*window->HeaderText->gameObject());
    return window;
}

/// The main button, bound to the window's `ClickBaseButton`.
template <class TWindow>
Button* BaseButton(TWindow* window, const std::string& caption, UniversalText** captionOut = nullptr) {
    Button* button = MakeButton("BaseButton", window->gameObject()->transform(), "ButtonText", caption, captionOut);
    // The callback holds a Ref instead of a raw pointer, so a click that comes after the window is
    // destroyed finds null and does nothing.
    button->SetCallback([self = Engine::Ref<TWindow>(window)] {
        if (TWindow* w = self.Get()) w->ClickBaseButton();
    });
    return button;
}

// The plainest window: a header and one button, whose caption the window does not keep.
void BuildBase(Engine::GameObject& root) {
    auto* window = BuildWindow<HyperBaseWindow>(root, POPUP::HyperWindowBase);
    BaseButton(window, "OK");
}

void BuildFail(Engine::GameObject& root) {
    auto* window = BuildWindow<HyperFailWindow>(root, POPUP::HyperWindowFail);
    UniversalText* caption = nullptr;
    BaseButton(window, "RETRY", &caption);
    // Kept so that the window can reach the caption after the build; "RETRY" is just its starting
    // text.
    window->ButtonText = caption;
}

// This window gets no button, and BuildWindow turns off closing by back and background, so nothing
// built here closes it; it goes when code hides it.
void BuildInGame(Engine::GameObject& root) {
    auto* window = BuildWindow<HyperInGameWindow>(root, POPUP::HyperWindowInGame);
    window->MoneyTxt = Label("MoneyTxt", window->gameObject()->transform());
}

void BuildTap(Engine::GameObject& root) {
    auto* window = BuildWindow<HyperTapWindow>(root, POPUP::HyperWindowTap);
    Engine::Transform* panel = window->gameObject()->transform();
    window->LevelText = Label("LevelText", panel);
    window->MoneyText = Label("MoneyText", panel);
    BaseButton(window, "TAP TO PLAY");
}

// There is no BaseButton here: the window gets three buttons of its own through its fields, and no
// callback is set on them in this builder. Coins and promotion stand in separate panels, so each
// group can be switched as a whole.
void BuildComplete(Engine::GameObject& root) {
    auto* window = BuildWindow<HyperCompleteWindow>(root, POPUP::HyperWindowComplete);
    Engine::Transform* panel = window->gameObject()->transform();

    Engine::GameObject* big = UiChild("BigCoinPanel", panel, {600, 300});
    window->BigCoinPanel = big;
    window->CoinBig = UiChild("CoinBig", big->transform(), {200, 200})->AddComponent<Engine::Image>();
    Skins::AddCoinTheme(*window->CoinBig->gameObject());
    window->CoinsText = Label("CoinsText", big->transform());

    Engine::GameObject* small = UiChild("SmallCoinPanel", panel, {600, 150});
    window->SmallCoinPanel = small;
    window->CoinsSmallText = Label("CoinsSmallText", small->transform());

    Engine::GameObject* promo = UiChild("PromoPanel", panel, {600, 300});
    window->PromoPanel = promo;
    window->PromoIcon = UiChild("PromoIcon", promo->transform(), {200, 200})->AddComponent<Engine::Image>();
    window->Progress = UiChild("Progress", promo->transform(), {500, 40})->AddComponent<Engine::Image>();

    window->CoinsBaseText = Label("CoinsBaseText", panel);
    Engine::GameObject* effect = UiChild("RewardGettedEffect", panel, {600, 600});
    // Starts hidden, so the effect is not seen until something activates the object.
    effect->SetActive(false);
    window->RewardGettedEffect = effect;

    // MakeButton writes the captions through raw pointers, so locals receive them first and the
    // window's fields are filled once all three buttons exist.
    UniversalText* x3Caption = nullptr;
    UniversalText* nextCaption = nullptr;
    UniversalText* noThanksCaption = nullptr;
    window->X3Button = MakeButton("X3Button", panel, "X3Text", "x3", &x3Caption);
    window->NextButton = MakeButton("NextButton", panel, "NextText", "NEXT", &nextCaption);
    window->NoThanksButton = MakeButton("NoThanksButton", panel, "NoThanksText", "NO, THANKS", &noThanksCaption);
    window->X3Text = x3Caption;
    window->NextText = nextCaption;
    window->NoThanksText = noThanksCaption;
    // Comes last because it works on the finished tree; a child added after this call would miss
    // the layout.
    Tavrick::UI::ApplyLayout(root, "Popups/HyperWindowComplete");
}

}  // namespace

void RegisterHyperWindows() {
    // The address is the prefix plus the id's enum name, so POPUP::HyperWindowFail gives
    // "Popups/HyperWindowFail".
    const auto address = [](POPUP id) { return "Popups/" + EnumToString(id); };
    UI::RegisterUiPrefab(address(POPUP::HyperWindowBase), BuildBase);
    UI::RegisterUiPrefab(address(POPUP::HyperWindowFail), BuildFail);
    UI::RegisterUiPrefab(address(POPUP::HyperWindowComplete), BuildComplete);
    UI::RegisterUiPrefab(address(POPUP::HyperWindowInGame), BuildInGame);
    UI::RegisterUiPrefab(address(POPUP::HyperWindowTap), BuildTap);
}

}  // namespace Tavrick
