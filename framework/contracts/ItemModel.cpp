/*
 * Turns a configured item into a runtime object holding a count and a key/value table of text
 * parameters. Count changes are announced through one event shared by all items, carrying the
 * item's id and group. The typed getters parse the stored text on each call and answer a missing
 * key with a fallback instead of an error.
 */
#include "framework/contracts/ItemModel.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "framework/config/ConstantsConvert.h"

namespace Tavrick::Items {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars rejects a leading plus, so it is dropped here: " +5 " becomes "5". "+-5" keeps
    // its plus and therefore fails to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

// Subscribers hear about every item and must tell them apart by the two arguments.
Engine::Event<const std::string&, const std::string&>& ItemModel::OnCountChanged() {
    static Engine::Event<const std::string&, const std::string&> event;
    return event;
}

ItemModel::ItemModel(const Item& item, std::string group)
    : ID(item._id),
      Group(std::move(group)),
      DisplayName(item.DisplayName),
      AutoUse(item.AutoUse),
      _itemDataConfig(item.ItemDataConfig),
      _doNotSaveOnCountChange(item.DoNotSaveOnCountChange) {
    // emplace keeps the first value of a key given twice.
    for (const ItemKVDataVO& kv : item.CustomData) _parameters.emplace(kv._key, kv._value);
}

void ItemModel::SetCount(int value) {
    if (value == _count) return;
    // Negative counts are stored as 0, so SetCount(-3) on a count of 2 leaves 0.
    _count = value < 0 ? 0 : value;
    if (!_doNotSaveOnCountChange) OnCountChanged().Invoke(ID, Group);
}

// Raises the event even for items whose count changes are silent.
void ItemModel::ForceSave() { OnCountChanged().Invoke(ID, Group); }

std::string ItemModel::GetIconAddress(bool isBig) const {
    return std::string(isBig ? "ItemsBig/" : "Items/") + Group + "_" + ID;
}

std::optional<std::string> ItemModel::GetValue(const std::string& key) const {
    auto it = _parameters.find(key);
    if (it == _parameters.end()) return std::nullopt;
    return it->second;
}

int ItemModel::GetInt(const std::string& key) const {
    auto it = _parameters.find(key);
    if (it == _parameters.end()) return -1;
    std::string_view text = Trimmed(it->second);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in int range: "12" gives 12, "12abc" gives -1. A stored "-1"
    // looks the same as a missing key.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
    return value;
}

float ItemModel::GetFloat(const std::string& key) const {
    auto it = _parameters.find(key);
    if (it == _parameters.end()) return 0.0f;
    std::string_view text = Trimmed(it->second);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0.0f;
    return value;
}

std::optional<CURRENCY> ItemModel::GetCurrency(const std::string& key) const {
    auto it = _parameters.find(key);
    if (it == _parameters.end()) return std::nullopt;
    return ConstantsConvert::StringToCurrency(it->second);
}

std::optional<PLACE> ItemModel::GetPlacement(const std::string& key) const {
    auto it = _parameters.find(key);
    if (it == _parameters.end()) return std::nullopt;
    return ConstantsConvert::StringToPlace(it->second);
}

}  // namespace Tavrick::Items
