#pragma once

#include <type_traits>

class ReflectionExtensions {
public:
    /// Whether `Type` implements the interface `CheckType` (derives from it publicly).
    template <class Type, class CheckType>
    static constexpr bool ImplementsInterface() {
        return std::is_convertible_v<Type*, CheckType*> &&
               !std::is_same_v<std::remove_cv_t<Type>, std::remove_cv_t<CheckType>>;
    }
};
