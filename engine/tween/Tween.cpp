/*
 * Implements the handles that callers hold. A handle stores just a key, and each call looks the
 * record up again through the manager, so a dead tween turns the call into a no-op or a neutral
 * answer. Simple settings are written straight into the record, while ending a tween and building
 * a sequence are passed on to TweenManager. Settings that would upset a sequence's timeline are
 * refused with a warning once the tween is a child.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

using detail::TweenManager;
using detail::TweenRecord;

constexpr uint32_t kNone = UINT32_MAX;

// Returns null for a dead or empty key, so callers must test the result. The pointer is meant for
// the current call and is not kept, because the slot can be reused later.
TweenRecord* Find(detail::TweenKey key) {
    return TweenManager::Get().Find(key);
}

bool TopLevel(const TweenRecord& r, const char* what) {
    if (r.parent == kNone) return true;
    Debug::LogWarning(std::string(what) + ": a tween inside a sequence is played by its sequence");
    return false;
}

// Seconds given by callers: negative or not a number reads as 0, with a line saying so.
double Seconds(float value, const char* what) {
    // NaN fails the comparison and infinity fails isfinite, so both end up at the warning.
    if (value >= 0 && std::isfinite(value)) return value;
    Debug::LogWarning(std::string(what) + ": " + std::to_string(value) + " is not a valid time; using 0");
    return 0;
}

}  // namespace

namespace detail {

bool TweenHandle::IsActive() const {
    return Find(key_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Find(key_);
    // The delay makes no difference here: an unpaused tween still waiting to start also reads as
    // playing.
    return r && r->playing && !r->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Find(key_);
    return r && r->complete;
}

float TweenHandle::Duration() const {
    const TweenRecord* r = Find(key_);
    return r ? static_cast<float>(r->duration) : 0.0f;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* r = Find(key_);
    // The record counts the delay as part of elapsed. With a delay of 2, an elapsed of 1.5 reads
    // as 0 and 3 reads as 1.
    return r ? static_cast<float>(std::max(r->elapsed - r->delay, 0.0)) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Find(key_);
    return r ? r->completedLoops : 0;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenRecord* r = Find(key_)) TweenManager::Get().Kill(*r, complete);
}

void TweenHandle::Complete() const {
    if (TweenRecord* r = Find(key_)) TweenManager::Get().Complete(*r);
}

Task<bool> TweenHandle::AsTask() const {
    // Passes the key and not a record, since a dead handle must still get a finished task.
    return TweenManager::Get().AsTask(key_);
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease) const {
    if (TweenRecord* r = Find(key_)) r->ease = ease;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetLoops(int loops, LoopType type) const {
    // Loops and delay both decide how long a tween lasts, and a sequence has already built its
    // length from that when the child was added.
    if (TweenRecord* r = Find(key_); r && TweenManager::Get().CanRetime(*r, "Tween.SetLoops")) {
        // Any negative count becomes -1, and 0 becomes 1, so a tween plays at least once.
        r->loops = loops < 0 ? -1 : std::max(loops, 1);
        r->loopType = type;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetDelay(float seconds) const {
    if (TweenRecord* r = Find(key_); r && TweenManager::Get().CanRetime(*r, "Tween.SetDelay"))
        r->delay = Seconds(seconds, "Tween.SetDelay");
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetUpdate(TweenUpdate update, bool unscaled) const {
    if (TweenRecord* r = Find(key_)) {
        // On a child neither value has an effect, because the update pass skips children and their
        // sequence moves them.
        r->update = update;
        r->unscaled = unscaled;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetUpdate(bool unscaled) const {
    if (TweenRecord* r = Find(key_)) r->unscaled = unscaled;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetId(std::string id) const {
    if (TweenRecord* r = Find(key_)) r->id = std::move(id);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetTarget(Object* target) const {
    // boundTarget is set at creation when a tween has both a target and a plugin that writes to
    // it.
    if (TweenRecord* r = Find(key_); r && r->boundTarget) {
        Debug::LogWarning("Tween.SetTarget: a property tween keeps the target it writes to");
    } else if (r) {
        r->target = target;
        // Kept apart from the pointer so that a tween whose target died can be told from one that
        // never had a target. Passing null removes the tie.
        r->hasTarget = target != nullptr;
    }
    return Me();
}

template <class Self>
Self TweenSettings<Self>::SetAutoKill(bool autoKill) const {
    // Read at the moment the tween finishes, so it has to be set before then.
    if (TweenRecord* r = Find(key_)) r->autoKill = autoKill;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::Pause() const {
    if (TweenRecord* r = Find(key_); r && TopLevel(*r, "Tween.Pause")) r->playing = false;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::Play() const {
    if (TweenRecord* r = Find(key_); r && TopLevel(*r, "Tween.Play")) r->playing = true;
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnStart(std::function<void()> fn) const {
    // Looked at once, when the delay is over; a function set after the start is not called.
    if (TweenRecord* r = Find(key_)) r->onStart = std::move(fn);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnUpdate(std::function<void()> fn) const {
    if (TweenRecord* r = Find(key_)) r->onUpdate = std::move(fn);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnStepComplete(std::function<void()> fn) const {
    if (TweenRecord* r = Find(key_)) r->onStepComplete = std::move(fn);
    return Me();
}

template <class Self>
Self TweenSettings<Self>::OnComplete(std::function<void()> fn) const {
    if (TweenRecord* r = Find(key_)) r->onComplete = std::move(fn);
    return Me();
}

// The template bodies live in this file and the header declares these two instantiations extern,
// so another handle type would need its own line here.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

}  // namespace detail

Sequence Sequence::Append(Tween tween) const {
    // A time of -1 asks the manager for the current end of the sequence.
    if (TweenRecord* r = Find(key_))
        TweenManager::Get().AddChild(*r, -1, tween.Key(), false, "Sequence.Append");
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    // The join flag takes precedence over the -1 and selects the start of the tween added last,
    // whether that was appended, joined or inserted.
    if (TweenRecord* r = Find(key_)) TweenManager::Get().AddChild(*r, -1, tween.Key(), true, "Sequence.Join");
    return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) const {
    // Seconds turns a negative time into 0. Passed on as it is, it would be taken as a request to
    // append.
    if (TweenRecord* r = Find(key_))
        TweenManager::Get().AddChild(*r, Seconds(atTime, "Sequence.Insert"), tween.Key(), false,
                                     "Sequence.Insert");
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenRecord* r = Find(key_))
        TweenManager::Get().AddInterval(*r, Seconds(seconds, "Sequence.AppendInterval"));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (TweenRecord* r = Find(key_))
        TweenManager::Get().AddCallback(*r, -1, std::move(fn), "Sequence.AppendCallback");
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> fn) const {
    // Seconds runs inside the check, so a dead sequence does not warn about a bad time.
    if (TweenRecord* r = Find(key_))
        TweenManager::Get().AddCallback(*r, Seconds(atTime, "Sequence.InsertCallback"), std::move(fn),
                                        "Sequence.InsertCallback");
    return *this;
}

}  // namespace Engine
