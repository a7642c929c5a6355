#pragma once

namespace engine {

/// Unlike std::clamp this allows crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T lower, T upper) {
    return value < lower ? lower : (value > upper ? upper : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

/// The point `fraction` of the way, which is limited to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// `value` moved by at most `maxStep`, never past `target`.
float MoveTowards(float value, float target, float maxStep);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// One step of a critically damped spring that reaches `target` in about `smoothSeconds`.
/// `speed` is carried from call to call.
float SmoothDamp(float value, float target, float& speed, float smoothSeconds, float deltaSeconds);

} // namespace engine
