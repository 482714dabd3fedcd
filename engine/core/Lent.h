#pragma once

#include <utility>

namespace Engine {

/// Lends a kept buffer for one scope and gives it back, with its capacity, at the end. A
/// nested borrower finds the slot empty and works on a fresh buffer.
template <class T>
class Lent {
public:
    explicit Lent(T& slot) : slot_(slot), value_(std::move(slot)) {}
    ~Lent() { slot_ = std::move(value_); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T& slot_;
    T value_;
};

}  // namespace Engine
