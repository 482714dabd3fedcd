#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "framework/config/Constants.h"

namespace Tavrick::Items {

/// Base of the kind-specific data assets of items; it has no fields of its own.
class BaseItemDataConfig : public Engine::ScriptableObject {};

/// One free parameter of a declared item.
struct ItemKVDataVO {
    std::string _key;
    std::string _value;

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }

    TAVRICK_RECORD(_key, _value)
};

/// One declared item of the items configuration.
struct Item {
    std::string _id;
    /// Count changes raise no change notice: not saved, not used automatically.
    bool DoNotSaveOnCountChange = false;
    /// Resource path of the kind-specific data asset (a `BaseItemDataConfig`); empty: none.
    std::string ItemDataConfig;
    std::string DisplayName;
    /// Used as soon as its count is above 0.
    bool AutoUse = false;
    std::vector<ItemKVDataVO> CustomData;

    const std::string& ID() const { return _id; }

    TAVRICK_RECORD(_id, DoNotSaveOnCountChange, ItemDataConfig, DisplayName, AutoUse, CustomData)
};

/// The runtime state of one declared item.
class ItemModel {
public:
    /// (id, group) after a count change of any item: the one notice for all items.
    static Engine::Event<const std::string&, const std::string&>& OnCountChanged();

    ItemModel(const Item& item, std::string group);

    std::string ID;
    std::string Group;
    std::string DisplayName;
    bool AutoUse = false;

    int Count() const { return _count; }
    /// Stores the value (0 for a negative one) and, unless the item is marked
    /// `DoNotSaveOnCountChange`, raises `OnCountChanged`; an unchanged value does nothing.
    void SetCount(int value);
    /// Raises `OnCountChanged` whatever the item's marks.
    void ForceSave();

    /// The data asset as the requested kind; null when the item has none or it is of another kind.
    template <class T>
    T* GetItemConfig() const {
        if (_itemDataConfig.empty()) return nullptr;
        return Engine::Resources::TryLoad<T>(_itemDataConfig);
    }
    /// ("ItemsBig/" when big, else "Items/") + group + "_" + id.
    std::string GetIconAddress(bool isBig) const;

    /// The parameter, none when missing.
    std::optional<std::string> GetValue(const std::string& key) const;
    /// The parameter as a whole number; -1 when missing or not a number.
    int GetInt(const std::string& key) const;
    /// The parameter as a decimal number; 0 when missing or not a number.
    float GetFloat(const std::string& key) const;
    /// The currency the parameter names; none when missing or no currency name.
    std::optional<CURRENCY> GetCurrency(const std::string& key) const;
    /// None when missing, else the placement the parameter names (the converter's default for
    /// a text that names none).
    std::optional<PLACE> GetPlacement(const std::string& key) const;

    bool DoNotSaveOnCountChange() const { return _doNotSaveOnCountChange; }
    const std::string& ItemDataConfigPath() const { return _itemDataConfig; }

private:
    std::unordered_map<std::string, std::string> _parameters;
    std::string _itemDataConfig;
    bool _doNotSaveOnCountChange = false;
    int _count = 0;
};

}  // namespace Tavrick::Items
