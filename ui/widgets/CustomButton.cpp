/*
 * Handles pointer input and the enabled state for plain buttons, badge buttons, toggles and
 * buttons with several values. Pointer events first pass AcceptsPointer; presses and releases are
 * then forwarded to the selectables, while a click goes to the virtual OnClickOverrideAction,
 * where a toggle flips before the callback and click event run. SetEnabled likewise calls the
 * virtual EnabledChanged before raising its event, so subscribers find the button already updated.
 */
#include "ui/widgets/CustomButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI::CustomButton {

void CustomButton::Awake() {
    // A selectable assigned beforehand wins over one found on the object.
    if (!_button) _button = GetComponent<Engine::Selectable>();
}

// A pointer that is dragging is refused in any case. A missing selectable counts as not
// interactable, so then only _pointerInputOnDisabled lets input through.
bool CustomButton::AcceptsPointer(const Engine::PointerEventData& eventData) const {
    if (eventData.dragging) return false;
    auto* button = _button.Get();
    bool interactable = button && button->IsInteractable();
    return interactable || _pointerInputOnDisabled;
}

void CustomButton::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!AcceptsPointer(eventData)) return;
    if (auto* icon = _icon.Get()) icon->OnPointerDown(eventData);
    // Forwarded only to a selectable on another object; one on this object receives the pointer
    // event itself and would be pressed twice.
    if (auto* button = _button.Get(); button && button->gameObject() != gameObject()) button->OnPointerDown(eventData);
    OnDownEvent.Invoke();
}

void CustomButton::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!AcceptsPointer(eventData)) return;
    if (auto* icon = _icon.Get()) icon->OnPointerUp(eventData);
    if (auto* button = _button.Get(); button && button->gameObject() != gameObject()) button->OnPointerUp(eventData);
    OnUpEvent.Invoke();
}

void CustomButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!AcceptsPointer(eventData)) return;
    OnClickOverrideAction();
}

void CustomButton::OnClickOverrideAction() {
    if (_clickCallback) _clickCallback();
    OnClick.Invoke(this);
}

Engine::Image* CustomButton::Icon() const {
    auto* icon = _icon.Get();
    return icon ? icon->image() : nullptr;
}

// Without a selectable the button counts as disabled.
bool CustomButton::Enabled() const {
    auto* button = _button.Get();
    return button && button->interactable();
}

// The event is raised on each call, even if the value is unchanged or there is no selectable to
// apply it to.
void CustomButton::SetEnabled(bool value) {
    EnabledChanged(value);
    OnEnabledChanged.Invoke(value);
}

void CustomButton::EnabledChanged(bool value) {
    auto* button = _button.Get();
    if (!button) return;
    button->SetInteractable(value);
    if (auto* icon = _icon.Get(); icon && icon->image()) icon->SetInteractable(value);
}

void CustomButton::SetLabel(const std::string& text) {
    if (!_label) _label = GetComponentInChildren<UniversalText>();
    if (auto* label = _label.Get()) label->SetText(text);
}

// Looked up on first use and then kept; null when the object's transform is not a RectTransform.
Engine::RectTransform* CustomButton::RectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    return _rectTransform.Get();
}

void CustomButton::OnDestroy() {
    // Callbacks may hold captured objects, and emptying them here lets those go.
    _clickCallback = nullptr;
    OnDownEvent.UnsubscribeAll();
    OnUpEvent.UnsubscribeAll();
    OnClick.UnsubscribeAll();
    OnEnabledChanged.UnsubscribeAll();
}

// ---- CustomIndicatorButton ----------------------------------------------------------------

void CustomIndicatorButton::Start() {
    if (!_indicator)
        Engine::Debug::LogError("TavrickIndicatorButton with name:" + gameObject()->name + " indicator not Set!",
                                gameObject());
}

void CustomIndicatorButton::EnabledChanged(bool value) {
    CustomButton::EnabledChanged(value);
    // The badge follows the value even without a selectable, since the base method then simply
    // returns.
    if (auto* indicator = _indicator.Get()) indicator->SetState(value ? IndicatorState::Active : IndicatorState::Inactive);
}

// ---- CustomToggle -----------------------------------------------------------------------------

void CustomToggle::Awake() {
    // The base has to run first, because UpdateView reads the selectable it finds.
    CustomButton::Awake();
    UpdateView();
}

void CustomToggle::UpdateView() {
    // The icon changes only when it has an off sprite. Switching on removes the override, so the
    // image's own sprite shows again.
    if (auto* iconImage = Icon(); iconImage && _offIconSprite) {
        iconImage->SetOverrideSprite(isOn ? nullptr : _offIconSprite.Get());
        iconImage->SetColor(isOn ? Engine::Color::white() : _offIconColor);
    }
    Engine::Image* buttonImage = _button ? _button->image() : nullptr;
    if (buttonImage && _offButtonSprite) buttonImage->SetOverrideSprite(isOn ? nullptr : _offButtonSprite.Get());
    // Unlike the icon, the button is tinted even when no off sprite is set.
    if (buttonImage) buttonImage->SetColor(isOn ? Engine::Color::white() : _offButtonColor);
    // Fades over 0.1 seconds without following the game's time scale.
    if (auto* graphic = _toggleGraphic.Get()) graphic->CrossFadeAlpha(isOn ? 1.0f : 0.0f, 0.1f, true);
}

void CustomToggle::Notify(bool value) {
    if (_toggleCallback) _toggleCallback(value);
    OnValueChanged.Invoke(value);
}

void CustomToggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    UpdateView();
}

void CustomToggle::SelectAndNotify(bool value) {
    SetIsOn(value);
    Notify(value);
}

void CustomToggle::OnClickOverrideAction() {
    // With _pointerInputOnDisabled a click can arrive while the toggle is not interactable; it
    // then keeps its value, but the ordinary click callback and event still run. Otherwise the
    // flip comes first, so click subscribers read the new value.
    if (_button && _button->IsInteractable()) {
        isOn = !isOn;
        UpdateView();
        Notify(isOn);
    }
    CustomButton::OnClickOverrideAction();
}

void CustomToggle::OnDestroy() {
    CustomButton::OnDestroy();
    OnValueChanged.UnsubscribeAll();
    _toggleCallback = nullptr;
}

// ---- ExtendedCustomButton ---------------------------------------------------------------------

void ExtendedCustomButton::SetLabelValue(const std::string& id, const std::string& text) {
    for (const auto& ref : _iconValues) {
        IconValue* value = ref.Get();
        if (!value || value->Id() != id) continue;
        // A matching entry without a label still ends the search, so a later entry with the same
        // id is not written.
        if (auto* label = value->iconValueLabel.Get()) label->SetText(text);
        return;
    }
}

void ExtendedCustomButton::SetLabel(const std::string& text) {
    if (auto* label = _label.Get()) label->SetText(text);
}

}  // namespace Tavrick::UI::CustomButton
