#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// The full dotted name of a type ("Tavrick.Saves.ISaveService"), from its RTTI name.
std::string DottedTypeName(const std::type_info& info);

/// The simple name of a type, without namespaces ("ISaveService").
std::string SimpleTypeName(const std::type_info& info);

/// A type identity usable as a map key and printable by its full dotted name.
class TypeKey {
public:
    TypeKey() : index_(typeid(void)) {}
    explicit TypeKey(const std::type_info& info) : index_(info) {}

    template <class T>
    static TypeKey Of() {
        return TypeKey(typeid(T));
    }

    const std::type_index& Index() const { return index_; }
    /// Namespace, a point, the type name: "Tavrick.Saves.ISaveService".
    const std::string& FullName() const;
    /// The type name alone: "ISaveService".
    std::string Name() const;

    friend bool operator==(const TypeKey& a, const TypeKey& b) { return a.index_ == b.index_; }
    friend bool operator<(const TypeKey& a, const TypeKey& b) { return a.index_ < b.index_; }

private:
    std::type_index index_;
};

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DottedTypeName(typeid(T));
    return name;
}

}  // namespace Engine

template <>
struct std::hash<Engine::TypeKey> {
    size_t operator()(const Engine::TypeKey& k) const noexcept { return k.Index().hash_code(); }
};
