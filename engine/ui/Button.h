#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that raises `onClick` when clicked with the left pointer while active and
/// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

/// A switch: a click flips `isOn` and raises `onValueChanged`; its `graphic` shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    /// Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    /// The mark shown while on (faded in and out), or null.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void PlayEffect();
    bool isOn_ = true;
};

}  // namespace Engine
