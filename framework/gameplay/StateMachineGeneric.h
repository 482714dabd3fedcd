#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/config/EnumNames.h"

namespace Tavrick::Gameplay {

/// A synchronous state holder over an enumeration. `SetState` changes the state when the
/// predicate accepts it (by default: any state other than the current one) and raises
/// `OnStateChanged(previous, new)` after the new state is current, so a handler that sets
/// another state nests that change inside this one. Main thread only.
template <class T>
class StateMachineGeneric {
    static_assert(std::is_enum_v<T>, "FSMGeneric: type must be Enumeration!");

public:
    using Predicate = std::function<bool(T)>;

    explicit StateMachineGeneric(bool printLogs = true, Predicate setStatePredicate = {})
        : _printLogs(printLogs),
          _setStatePredicate(std::move(setStatePredicate)),
          _stateTypeName(TypeName()) {}

    StateMachineGeneric(const StateMachineGeneric&) = delete;
    StateMachineGeneric& operator=(const StateMachineGeneric&) = delete;

    /// (previous state, new state)
    Engine::Event<T, T> OnStateChanged;

    T CurrentState() const { return _state; }
    T PreviousState() const { return _prevState; }

    void SetState(T state) {
        // The default predicate reads the current state at the time of the call; it is kept
        // as "no predicate" so that it never captures this object.
        const bool accepted = _setStatePredicate ? _setStatePredicate(state) : state != _state;
        if (!accepted) return;
        _prevState = _state;
        _state = state;
        if (_printLogs)
            Engine::Debug::Log("FSM-" + _stateTypeName + "(PrevState:" + MemberName(_prevState) +
                               " CurrentState:" + MemberName(_state) + ")");
        OnStateChanged.Invoke(_prevState, state);
    }

private:
    static std::string TypeName() {
        if constexpr (NamedEnum<T>)
            return std::string(EnumTypeName<T>());
        else
            return Engine::SimpleTypeName(typeid(T));
    }
    static std::string MemberName(T value) {
        if constexpr (NamedEnum<T>)
            return EnumToString(value);
        else
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    bool _printLogs;
    T _state{};
    T _prevState{};
    Predicate _setStatePredicate;
    std::string _stateTypeName;
};

}  // namespace Tavrick::Gameplay
