/*
 * Shows the chosen option in a caption and opens a list of child objects to pick another. A click
 * on the control toggles the list, which is built from the current options on opening and
 * destroyed on closing. A click on an item goes back through its owner handle, closes the list and
 * sets the value, which is clamped, written to the caption and then announced.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Above every canvas a game builds, as an open list lies over the screen.
constexpr int kListSortingOrder = 30000;

RectTransform* RectOf(GameObject* go) {
    // The cast is unchecked: it holds only for objects created with a RectTransform, as those from
    // Child() are.
    return static_cast<RectTransform*>(go->transform());
}

GameObject* Child(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rect = RectOf(go);
    // Anchors and pivot at the centre make the position the offset between the centres of parent
    // and child.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

}  // namespace

/// One option of the open list: a click chooses it. It takes the press itself, or the press
/// would go up to the control and the release over the item would be no click.
class Dropdown::Item : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& eventData) override {
        if (eventData.button != InputButton::Left) return;
        Dropdown* dropdown = owner.Get();
        if (!dropdown || !dropdown->IsInteractable()) return;
        // Closes first, so value listeners find the list closed. The item is still there for the
        // next line, as destruction waits for the end of the frame.
        dropdown->Hide();
        dropdown->SetValue(index);
    }
};

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // An empty list has only the value 0.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    // Compares the clamped value: with three options, 7 becomes 2, and nothing happens if 2 is
    // already chosen.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The value is out of range when there are no options or the public list was shortened
    // directly; the caption is then emptied.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string{});
    if (Image* img = captionImage.Get()) {
        img->SetSprite(shown ? shown->image.Get() : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || expanded_) return;
    expanded_ = true;
    BuildList();
}

void Dropdown::Hide() {
    expanded_ = false;
    DestroyList();
}

void Dropdown::BuildList() {
    DestroyList();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    const Rect own = rect->rect();
    const float height = itemHeight * static_cast<float>(options.size());
    // Hangs from the control's lower edge: for a control 30 high and three items of 30, the list's
    // centre lies at -(30 + 90) / 2 = -60 and its top at -15.
    GameObject* list =
        Child("Dropdown List", transform(), {own.width, height}, {0.0f, -(own.height + height) / 2.0f});
    auto* canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder;
    for (size_t i = 0; i < options.size(); ++i) {
        // Item centres from the top down: three items of 30 lie at 30, 0 and -30.
        const float y = height / 2.0f - itemHeight * (static_cast<float>(i) + 0.5f);
        GameObject* item = Child("Item " + std::to_string(i) + ": " + options[i].text, list->transform(),
                                 {own.width, itemHeight}, {0.0f, y});
        item->AddComponent<Image>()->SetSprite(options[i].image.Get());
        auto* choose = item->AddComponent<Item>();
        choose->owner = this;
        choose->index = static_cast<int>(i);
        GameObject* label = Child("Item Label", item->transform(), {own.width, itemHeight}, {0.0f, 0.0f});
        auto* text = label->AddComponent<Text>();
        // Lets the ray pass through the label to the item's image.
        text->raycastTarget = false;
        text->SetText(options[i].text);
    }
    list_ = list;
}

void Dropdown::DestroyList() {
    if (GameObject* list = list_.Get()) {
        // Out of hit tests at once; gone at the end of the frame.
        list->SetActive(false);
        Destroy(list);
    }
    list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (expanded_) Hide();
    else Show();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The base class's own handling must still run. Hiding then clears the expanded flag, so the
    // list can open again after the control is enabled.
    Selectable::OnDisable();
    Hide();
}

}  // namespace Engine
