#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {
class Graphic;
class Image;
class RectTransform;
class Selectable;
class Sprite;
}  // namespace Engine

namespace Tavrick::UI {
class UniversalText;
class ButtonIndicator;
}  // namespace Tavrick::UI

namespace Tavrick::UI::CustomButton {

/// The program's button: a label, an optional icon selectable pressed together with it, one
/// click callback and events that code and scenes subscribe to. It plays no sound: sounds and
/// reports come from separate listener components on the same object.
class CustomButton : public Engine::Behaviour,
                     public Engine::IPointerClickHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    /// The one click callback, replacing any earlier one; empty clears it.
    void SetCallback(Callback callback) { _clickCallback = std::move(callback); }
    /// Writes the caption; without a label set, the first active text on the object or its
    /// children becomes the label.
    virtual void SetLabel(const std::string& text);

    UniversalText* Label() const { return _label.Get(); }
    /// The image of the icon selectable, or null without one.
    Engine::Image* Icon() const;
    Engine::Selectable* IconButton() const { return _icon.Get(); }
    /// The button selectable's interactable flag.
    bool Enabled() const;
    void SetEnabled(bool value);
    Engine::RectTransform* RectTransform();
    const std::string& Data() const { return _data; }
    void SetData(std::string data) { _data = std::move(data); }

    Engine::Ref<UniversalText> _label;
    Engine::Ref<Engine::Selectable> _button;
    Engine::Ref<Engine::Selectable> _icon;
    std::string _data;
    bool _pointerInputOnDisabled = false;
    Engine::Event<> OnDownEvent;
    Engine::Event<> OnUpEvent;
    Engine::Event<CustomButton*> OnClick;
    Engine::Event<bool> OnEnabledChanged;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void EnabledChanged(bool value);
    virtual void OnClickOverrideAction();
    bool AcceptsPointer(const Engine::PointerEventData& eventData) const;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Callback _clickCallback;
};

/// A button whose badge follows its enabled state.
class CustomIndicatorButton : public CustomButton {
public:
    ButtonIndicator* Indicator() const { return _indicator.Get(); }
    Engine::Ref<ButtonIndicator> _indicator;

protected:
    void Start() override;
    void EnabledChanged(bool value) override;
};

/// An on / off button: a click flips it (while interactable) and reports the new value.
class CustomToggle : public CustomButton {
public:
    using ToggleCallback = std::function<void(bool)>;

    bool IsOn() const { return isOn; }
    /// Changes the state and its look without notifying anyone.
    void SetIsOn(bool value);
    void SetToggleCallback(ToggleCallback callback) { _toggleCallback = std::move(callback); }
    /// Sets the state, then notifies with `value` whether or not it changed.
    void SelectAndNotify(bool value);

    Engine::Event<bool> OnValueChanged;
    Engine::Ref<Engine::Sprite> _offButtonSprite;
    Engine::Ref<Engine::Sprite> _offIconSprite;
    Engine::Color _offIconColor = Engine::Color::white();
    Engine::Color _offButtonColor = Engine::Color::white();
    Engine::Ref<Engine::Graphic> _toggleGraphic;
    bool isOn = true;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickOverrideAction() override;

private:
    void UpdateView();
    void Notify(bool value);
    ToggleCallback _toggleCallback;
};

/// A value shown beside an icon on an extended button.
class IconValue : public Engine::Behaviour {
public:
    const std::string& Id() const { return _id; }
    std::string _id;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<UniversalText> iconValueLabel;
};

/// A button with several labelled values.
class ExtendedCustomButton : public CustomButton {
public:
    /// Writes into the first value whose id equals `id` exactly; no match changes nothing.
    void SetLabelValue(const std::string& id, const std::string& text);
    /// Writes only into a label set by the template; it does not search the children.
    void SetLabel(const std::string& text) override;

    std::vector<Engine::Ref<IconValue>> _iconValues;
};

}  // namespace Tavrick::UI::CustomButton
