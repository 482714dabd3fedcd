#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class Tween;

/// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType : uint8_t { Restart, Yoyo };

/// Which clock steps a tween: the frame (after Update, before LateUpdate) or the fixed step
/// (with physics, one fixed slice at a time).
enum class TweenUpdate : uint8_t { Frame, FixedStep };

namespace detail {

struct TweenKey {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const TweenKey&) const = default;
};

/// What every tween handle can do. Handles are small values that name a tween by slot and
/// generation, so a handle kept after its tween died reads as inactive and every call on it is
/// a quiet no-op.
class TweenHandle {
public:
    /// Alive: not killed, and not discarded after completing.
    bool IsActive() const;
    /// Alive, not paused and not complete.
    bool IsPlaying() const;
    /// Reached its end (only readable on tweens kept with `SetAutoKill(false)`).
    bool IsComplete() const;
    /// Length of one loop in seconds, without the delay.
    float Duration() const;
    /// Seconds played, loops included, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;

    /// Ends the tween now. Without `complete` no callback runs; with it, the tween first jumps
    /// to its end (a tween looping forever ends its current loop) and its callbacks run.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the callbacks on the way; the tween then dies unless kept with
    /// `SetAutoKill(false)`.
    void Complete() const;

    /// A task that ends with the tween: true when it completed, false when it was killed or
    /// died with its target. Already finished for a dead handle.
    Task<bool> AsTask() const;

    bool operator==(const TweenHandle& o) const { return key_ == o.key_; }
    detail::TweenKey Key() const { return key_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenKey key) : key_(key) {}
    detail::TweenKey key_;
};

/// The chained settings shared by tweens and sequences; each returns the handle again.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    /// The easing of the tween (of a sequence: of its whole timeline, over its children's own).
    Self SetEase(Ease ease) const;
    /// Plays `loops` times (-1: for ever); a yoyo loop plays back the way it came.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Seconds to wait before the start; counted in the tween's clock.
    Self SetDelay(float seconds) const;
    /// Which clock steps it and whether it ignores the time scale. Fixed-step tweens advance by
    /// whole fixed steps, which are scaled time by nature, so `unscaled` applies to frame tweens.
    Self SetUpdate(TweenUpdate update, bool unscaled = false) const;
    /// A frame tween that ignores the time scale (still runs at time scale 0) or not.
    Self SetUpdate(bool unscaled) const;
    /// A name that `Tweens::Kill(id)` finds; several tweens may share one.
    Self SetId(std::string id) const;
    /// The object a value tween, delayed call or sequence belongs to: `Tweens::Kill(target)`
    /// finds it and it dies quietly with that object. A property tween keeps the target it
    /// writes to (a warning says so).
    Self SetTarget(Object* target) const;
    /// Whether the tween is discarded when complete (the default) or kept for reading.
    Self SetAutoKill(bool autoKill) const;
    /// Holds the tween where it is (a sequence can be built over several frames while paused) /
    /// lets it run on.
    Self Pause() const;
    Self Play() const;

    /// Callbacks; each replaces an earlier one of its kind. Start runs once, after the delay;
    /// Update after every step that moved it; StepComplete at the end of every loop;
    /// Complete once at the end.
    Self OnStart(std::function<void()> fn) const;
    Self OnUpdate(std::function<void()> fn) const;
    Self OnStepComplete(std::function<void()> fn) const;
    Self OnComplete(std::function<void()> fn) const;

protected:
    using TweenHandle::TweenHandle;

private:
    Self Me() const { return Self(key_); }
};

}  // namespace detail

/// A handle to one tween (a property tween, a value tween, a delayed call or a sequence).
/// A default-constructed handle names no tween.
class Tween : public detail::TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenKey key) : TweenSettings(key) {}
};

/// A handle to a sequence: a timeline of child tweens and callbacks, itself a tween. Children
/// are added before the sequence first plays; from then on it belongs to the tween clock, and a
/// child belongs to its sequence (it cannot be played, paused or killed on its own).
class Sequence : public detail::TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenKey key) : TweenSettings(key) {}
    operator Tween() const { return Tween(key_); }  // NOLINT: a sequence is a tween

    /// Adds `tween` after everything added so far.
    Sequence Append(Tween tween) const;
    /// Adds `tween` at the start time of the tween added last.
    Sequence Join(Tween tween) const;
    /// Adds `tween` at `atTime` seconds from the sequence's start.
    Sequence Insert(float atTime, Tween tween) const;
    /// Adds an empty span at the end.
    Sequence AppendInterval(float seconds) const;
    /// Adds a callback at the end.
    Sequence AppendCallback(std::function<void()> fn) const;
    /// Adds a callback at `atTime` seconds from the sequence's start.
    Sequence InsertCallback(float atTime, std::function<void()> fn) const;
};

extern template class detail::TweenSettings<Tween>;
extern template class detail::TweenSettings<Sequence>;

}  // namespace Engine
