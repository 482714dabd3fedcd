#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "eventsdk/Logger.h"
#include "eventsdk/Params.h"

namespace TavrickDL {

/// The ISO 4217 minor units by currency code, read once from the resource "iso_4217"; empty
/// when the resource is missing.
const std::map<std::string, int, std::less<>>& ISO4217();

/// Converts an amount to the currency's smallest unit (0.99 USD gives 99), truncated toward
/// zero. The amount is taken at the precision of its type (7 significant digits for a float,
/// 15 for a double), as a decimal, so 1.13 gives 113 and not 112. An unknown code gives 0 with
/// the warning "Failed to find currency for: " + code.
int ConvertCurrencyAmount(std::string_view code, double value, int significantDigits);

/// A product record: items, virtual currencies and a real-currency amount.
template <class T>
class Product : public Params {
public:
    T& SetRealCurrency(std::string_view type, int amount) {
        if (!Check(type, "Type cannot be null or empty")) return Self();
        AddParam("realCurrency", Value(MakeMap({{"realCurrencyType", Value(type)}, {"realCurrencyAmount", amount}})));
        return Self();
    }
    T& AddVirtualCurrency(std::string_view name, std::string_view type, int64_t amount) {
        if (!Check(name, "Name cannot be null or empty") || !Check(type, "Type cannot be null or empty")) return Self();
        if (!virtualCurrencies) {
            virtualCurrencies = std::make_shared<ValueList>();
            AddParam("virtualCurrencies", Value(virtualCurrencies));
        }
        virtualCurrencies->push_back(Value(MakeMap({{"virtualCurrency", Value(MakeMap({
                                                                           {"virtualCurrencyName", Value(name)},
                                                                           {"virtualCurrencyType", Value(type)},
                                                                           {"virtualCurrencyAmount", Value(amount)},
                                                                       }))}})));
        return Self();
    }
    /// `placement` may be absent and is then written as null.
    T& AddItem(std::string_view name, std::string_view type, const std::optional<std::string>& placement, int amount) {
        if (!Check(name, "Name cannot be null or empty") || !Check(type, "Type cannot be null or empty")) return Self();
        if (!items) {
            items = std::make_shared<ValueList>();
            AddParam("items", Value(items));
        }
        items->push_back(Value(MakeMap({{"item", Value(MakeMap({
                                                     {"itemName", Value(name)},
                                                     {"itemType", Value(type)},
                                                     {"pr_placement", Value(placement)},
                                                     {"itemAmount", amount},
                                                 }))}})));
        return Self();
    }

    static int ConvertCurrency(std::string_view code, double value) { return ConvertCurrencyAmount(code, value, 15); }
    static int ConvertCurrency(std::string_view code, float value) { return ConvertCurrencyAmount(code, value, 7); }

protected:
    ListPtr virtualCurrencies;
    ListPtr items;

private:
    T& Self() { return static_cast<T&>(*this); }
    static bool Check(std::string_view text, std::string_view message) {
        if (!text.empty()) return true;
        Logger::LogError(message);
        return false;
    }
};

class ProductTRD : public Product<ProductTRD> {};

}  // namespace TavrickDL

