#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

/// An editable line of text (a password shows as '*'). A press focuses it; while focused, the characters typed each frame
/// are added (backspace removes the last one, return ends the edit). The text shows in
/// `textComponent`; `placeholder` shows while the text is empty.
class InputField : public Selectable {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };

    const std::string& text() const { return text_; }
    /// Applies the content type and the character limit; raises `onValueChanged` on a change.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    ContentType contentType = ContentType::Standard;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<std::string> onValueChanged;
    /// Raised with the text when an edit ends (return, or focus lost).
    Event<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    std::string Validate(const std::string& value) const;
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
