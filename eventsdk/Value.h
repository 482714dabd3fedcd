#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TavrickDL {

class Value;
class ParamMap;
using ValueList = std::vector<Value>;
/// Maps and lists inside values are shared, as the SDK's records share nested products: a
/// product added to an event and changed later shows the change in the event.
using MapPtr = std::shared_ptr<ParamMap>;
using ListPtr = std::shared_ptr<ValueList>;

/// A value of an event parameter or record member, in the kinds the JSON writer knows.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, uint8_t, float, double,
                                 char, std::string, ListPtr, MapPtr>;

    Value() = default;
    Value(std::nullptr_t) {}                          // NOLINT
    Value(bool v) : v_(v) {}                          // NOLINT
    Value(int v) : v_(int32_t{v}) {}                  // NOLINT
    Value(long v) : v_(int64_t{v}) {}                 // NOLINT
    Value(long long v) : v_(int64_t{v}) {}            // NOLINT
    Value(unsigned v) : v_(uint32_t{v}) {}            // NOLINT
    Value(unsigned long v) : v_(uint64_t{v}) {}       // NOLINT
    Value(unsigned long long v) : v_(uint64_t{v}) {}  // NOLINT
    Value(unsigned char v) : v_(uint8_t{v}) {}        // NOLINT
    Value(float v) : v_(v) {}                         // NOLINT
    Value(double v) : v_(v) {}                        // NOLINT
    Value(char v) : v_(v) {}                          // NOLINT
    Value(const char* v) {                            // NOLINT
        if (v) v_ = std::string(v);
    }
    Value(std::string v) : v_(std::move(v)) {}               // NOLINT
    Value(std::string_view v) : v_(std::string(v)) {}        // NOLINT
    Value(const std::optional<std::string>& v) {             // NOLINT
        if (v) v_ = *v;
    }
    Value(MapPtr v) {  // NOLINT
        if (v) v_ = std::move(v);
    }
    Value(ListPtr v) {  // NOLINT
        if (v) v_ = std::move(v);
    }
    Value(ValueList v) : v_(std::make_shared<ValueList>(std::move(v))) {}  // NOLINT

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(v_);
    }
    /// The value as T, or null when it holds another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&v_);
    }
    const Storage& storage() const { return v_; }

    bool operator==(const Value& o) const;

private:
    Storage v_;
};

/// A map from text to value that keeps insertion order; setting an existing key replaces the
/// value in place.
class ParamMap {
public:
    using Entry = std::pair<std::string, Value>;

    ParamMap() = default;
    ParamMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    void Set(std::string_view key, Value value) {
        if (Value* v = Find(key)) *v = std::move(value);
        else entries_.emplace_back(std::string(key), std::move(value));
    }
    /// Adds an entry without looking for the key; for builders that know it is new.
    void Append(std::string_view key, Value value) { entries_.emplace_back(std::string(key), std::move(value)); }
    Value* Find(std::string_view key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const Value* Find(std::string_view key) const { return const_cast<ParamMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_t n) { entries_.reserve(n); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const ParamMap& o) const { return entries_ == o.entries_; }

private:
    std::vector<Entry> entries_;
};

inline MapPtr MakeMap(std::initializer_list<ParamMap::Entry> entries = {}) {
    return std::make_shared<ParamMap>(entries);
}

inline bool Value::operator==(const Value& o) const {
    if (v_.index() != o.v_.index()) return false;
    if (auto a = As<MapPtr>()) return **a == **o.As<MapPtr>();
    if (auto a = As<ListPtr>()) return **a == **o.As<ListPtr>();
    return v_ == o.v_;
}

}  // namespace TavrickDL
