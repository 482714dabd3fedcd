#pragma once

#include <vector>

namespace Engine {

/// One key of a curve: a value at a time, with the slopes leaving it to the left and right.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A curve through keys, cubic (Hermite) between them, flat beyond the first and last key.
/// Evaluating allocates nothing.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The value at `time`; 0 without keys.
    float Evaluate(float time) const;
    /// Adds a key in time order (a key at the same time is replaced); its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
