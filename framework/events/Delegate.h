#pragma once

#include <utility>

namespace Tavrick::Events {

/// A handler that knows who it is: a free function (or a lambda without captures) or a member
/// function of one object. Two delegates are equal when they call the same function on the same
/// object, which is what lets a caller unsubscribe the handler it subscribed.
template <class... Args>
class Delegate {
public:
    using Function = void (*)(Args...);

    Delegate(Function function) : function_(function) {}  // NOLINT: a function is a delegate

    /// `Delegate<int>::Of<&Hud::OnScore>(hud)` calls `hud->OnScore(value)`.
    template <auto Method, class T>
    static Delegate Of(T* target) {
        Delegate d;
        d.target_ = target;
        d.thunk_ = [](void* t, Args... args) { (static_cast<T*>(t)->*Method)(std::forward<Args>(args)...); };
        return d;
    }

    void operator()(Args... args) const {
        if (thunk_)
            thunk_(target_, std::forward<Args>(args)...);
        else if (function_)
            function_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.function_ == b.function_ && a.target_ == b.target_ && a.thunk_ == b.thunk_;
    }

private:
    Delegate() = default;
    Function function_ = nullptr;
    void* target_ = nullptr;
    void (*thunk_)(void*, Args...) = nullptr;
};

}  // namespace Tavrick::Events
