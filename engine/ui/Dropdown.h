#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class Sprite;
class Text;

/// A choice among options: `value` is the index of the chosen one, shown in the caption. A
/// click opens the list: a child "Dropdown List" on top of every other UI, one "Item N: text"
/// per option below the control; a click on an item chooses it and closes the list, a click
/// on the control closes it unchanged.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        OptionData() = default;
        OptionData(std::string optionText, Sprite* optionImage = nullptr) : text(std::move(optionText)), image(optionImage) {}  // NOLINT
        std::string text;
        Ref<Sprite> image;
    };

    std::vector<OptionData> options;
    /// Shows the chosen option's text, or null.
    Ref<Text> captionText;
    /// Shows the chosen option's image, or null.
    Ref<Image> captionImage;
    Event<int> onValueChanged;

    int value() const { return value_; }
    /// Clamped to the options; raises `onValueChanged` when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& list);
    /// Empties the list; the value goes back to 0 without notifying.
    void ClearOptions();
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }
    /// The open list's object, or null.
    GameObject* List() const { return list_.Get(); }

    /// Height of one item of the list.
    float itemHeight = 30.0f;

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

private:
    class Item;
    void Set(int value, bool notify);
    void BuildList();
    void DestroyList();
    int value_ = 0;
    bool expanded_ = false;
    Ref<GameObject> list_;
};

}  // namespace Engine
