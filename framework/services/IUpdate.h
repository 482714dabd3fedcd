#pragma once

namespace Tavrick {

/// A per-frame listener of `MonoHelper`.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};

/// A listener of the application's pause, registered with `MonoInstance`. Focus changes are not
/// forwarded: `OnFocus` is never called.
class IPauseFocusChanged {
public:
    virtual ~IPauseFocusChanged() = default;
    virtual void OnPaused(bool paused) = 0;
    virtual void OnFocus(bool focused) = 0;
};

}  // namespace Tavrick
