#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Graphic;
class Image;

/// Base of the controls (buttons, toggles, sliders, drop-downs, input fields): an interactable
/// flag, a target graphic, and the pressed / highlighted state the pointer gives it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// Its own flag and every enabled canvas group above it (up to one that ignores its parents).
    bool IsInteractable() const;

    /// The graphic that shows its state; the graphic on the same object when none is set.
    Ref<Graphic> targetGraphic;
    /// The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool IsPressed() const { return isActiveAndEnabled() && IsInteractable() && isPointerDown_; }
    bool IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && isPointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    /// Subclasses that override these call them.
    void Awake() override;
    void OnDisable() override;

protected:
    bool isPointerDown_ = false;
    bool isPointerInside_ = false;

private:
    bool interactable_ = true;
};

}  // namespace Engine
