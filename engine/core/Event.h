#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

// Shared between an event and the tokens of its subscribers, so either side may die first.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};

}  // namespace detail

/// A subscription token: unsubscribes when destroyed or reset. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Unsubscribes now.
    void Reset() {
        if (id_ != 0) {
            if (auto core = core_.lock()) core->Remove(id_);
            id_ = 0;
        }
        core_.reset();
    }
    bool Active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

/// Keeps many subscriptions for one subscriber; they all end with it.
class SubscriptionSet {
public:
    void Add(Subscription s) { items_.push_back(std::move(s)); }
    SubscriptionSet& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items_.clear(); }
    size_t Size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

/// A multicast event. Handlers run in subscription order; a handler may subscribe or
/// unsubscribe others (or itself) during a call: handlers added during a call are not called by
/// it, handlers removed during it are skipped. Invoking allocates nothing; subscribing does.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; keep the token, the handler lives as long as it.
    Subscription Subscribe(Handler handler) {
        uint64_t id = ++core_->nextId;
        core_->slots.push_back(std::make_unique<Slot>(id, std::move(handler)));
        return Subscription(core_, id);
    }

    /// Adds a handler that stays until the event dies or `UnsubscribeAll`. For owners wiring
    /// their own parts, whose lifetimes are the event's.
    void SubscribeForever(Handler handler) {
        core_->slots.push_back(std::make_unique<Slot>(++core_->nextId, std::move(handler)));
    }

    void Invoke(Args... args) const {
        // Keep the core alive even if a handler destroys the event's owner.
        std::shared_ptr<Core> core = core_;
        size_t count = core->slots.size();
        // Removal during a call only clears the id; the slot itself goes after the outermost
        // call, also when a handler throws.
        struct Depth {
            Core& c;
            explicit Depth(Core& c) : c(c) { ++c.depth; }
            ~Depth() {
                if (--c.depth == 0 && c.dirty) c.Compact();
            }
        } depth(*core);
        for (size_t i = 0; i < count && i < core->slots.size(); ++i) {
            // Slots live apart from the list, so the handler stays in place while the ones it
            // subscribes make the list grow.
            const Slot& slot = *core->slots[i];
            if (slot.id != 0 && slot.handler) slot.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void UnsubscribeAll() {
        for (auto& s : core_->slots) s->id = 0;
        core_->dirty = true;
        if (core_->depth == 0) core_->Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& s : core_->slots) n += s->id != 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        Slot(uint64_t id, Handler handler) : id(id), handler(std::move(handler)) {}
        uint64_t id;
        Handler handler;
    };
    struct Core : detail::EventCore {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;
        void Remove(uint64_t id) override {
            for (auto& s : slots) {
                if (s->id == id) {
                    s->id = 0;
                    dirty = true;
                    break;
                }
            }
            if (depth == 0 && dirty) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace Engine
