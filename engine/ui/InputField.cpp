/*
 * Filters assigned and typed text, mirrors it into a label, and tracks the focus that editing
 * needs. Both kinds of input end in `Set`, which runs `Validate`, stores the result in `text_`,
 * refreshes the label and only then raises the change event, so handlers find the field up to
 * date. Typing counts only between `ActivateInputField` and `DeactivateInputField`. Text is
 * handled as UTF-8, so the limit and backspace work on characters, not bytes.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether `c` may follow `sofar` in a field of `type`.
bool Allowed(InputField::ContentType type, const std::string& sofar, char c) {
    auto uc = static_cast<unsigned char>(c);
    // Comes before the type, so a tab or line break is refused even in standard text.
    if (uc < 0x20 || uc == 0x7F) return false;
    switch (type) {
        case InputField::ContentType::IntegerNumber:
            return std::isdigit(uc) || (c == '-' && sofar.empty());
        case InputField::ContentType::DecimalNumber:
            return std::isdigit(uc) || (c == '-' && sofar.empty()) ||
                   (c == '.' && sofar.find('.') == std::string::npos);
        case InputField::ContentType::Pin:
            return std::isdigit(uc);
        case InputField::ContentType::Alphanumeric:
            return std::isalnum(uc);
        default:
            return true;
    }
}

}  // namespace

std::string InputField::Validate(const std::string& value) const {
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        auto uc = static_cast<unsigned char>(c);
        if (uc >= 0x80) {
            // Multi-byte characters pass whole, only where any character may stand.
            size_t len = 1;
            while (i + len < value.size() && IsContinuation(static_cast<unsigned char>(value[i + len]))) ++len;
            bool textual = contentType == ContentType::Standard || contentType == ContentType::Autocorrected ||
                           contentType == ContentType::Name || contentType == ContentType::EmailAddress ||
                           contentType == ContentType::Password;
            // A stray continuation byte is dropped, and a whole character counts once against the
            // limit, whatever its length in bytes.
            if (textual && !IsContinuation(uc) && (characterLimit <= 0 || chars < characterLimit)) {
                out.append(value, i, len);
                ++chars;
            }
            i += len - 1;
            continue;
        }
        // Refused characters are skipped without using up the limit: "12a3" as an integer with
        // limit 3 becomes "123".
        if (!Allowed(contentType, out, c)) continue;
        if (characterLimit > 0 && chars >= characterLimit) break;
        out.push_back(c);
        ++chars;
    }
    return out;
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
    std::string v = Validate(value);
    // Compared after filtering, so typing a refused character raises no event.
    if (v == text_) return;
    text_ = std::move(v);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            size_t chars = 0;
            for (char c : text_) chars += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
            label->SetText(std::string(chars, '*'));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again returns at once and does not
    // raise it twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    // Edits a copy, so the input of one frame is filtered as a whole and raises at most one
    // change. Bytes of a longer character are added one by one and must not be validated halfway.
    std::string next = text_;
    for (char c : typed) {
        if (c == '\b') {
            // Remove the last character, with all its bytes.
            while (!next.empty() && IsContinuation(static_cast<unsigned char>(next.back()))) next.pop_back();
            if (!next.empty()) next.pop_back();
        } else if (c == '\n' || c == '\r') {
            // Stored first, so `onEndEdit` gets the final text; input after the return in the same
            // frame is dropped.
            SetText(next);
            DeactivateInputField();
            return;
        } else {
            next.push_back(c);
        }
    }
    SetText(next);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace Engine
