#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "framework/date_time.h"
#include "framework/int2.h"

namespace engine {
class Material;
class RectTransform;
} // namespace engine

/// The framework's small building blocks. What parses a text throws std::invalid_argument for one
/// that it cannot read.
namespace Tarnwick::Common::Misc::Utils {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// One bit for each layer that collides with `currentLayer`.
int GetPhysicsLayerMask(int currentLayer);
/// Short display text, such as "99.5", "999", "12k" or "3m"; empty for what is not a number.
std::string FormatFloat(float value);
/// Takes a comma or a full stop before the fraction, and "(5)" and "5-" for minus five.
float StringToFloat(std::string_view value);
/// Sets the blending, depth write, keywords and queue of a material of the lit shader.
void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode);

namespace App {

using Version = std::array<int, 3>;

/// The first two numbers of a text such as "ver 1.12.3"; the third element is always 0.
Version ParseVersion(std::string_view version);

inline bool IsVersionPlayable(const Version& neededVersion, const Version& appVersion) {
    return appVersion >= neededVersion;
}

/// Kept in the key-value store; false until it is given.
bool GdprConsent();
void SetGdprConsent(bool consent);

} // namespace App

namespace Math {

/// `val` carried from the first range into the second, and kept within that.
float Remap(float val, float from1, float to1, float from2, float to2);
engine::Vec3 Remap(const engine::Vec3& val, const engine::Vec3& from1, const engine::Vec3& to1,
                   const engine::Vec3& from2, const engine::Vec3& to2);

/// Over the ground, in x and z.
float PlaneDistSquared(const engine::Vec3& a, const engine::Vec3& b);
float PlaneDistSquared2D(const engine::Vec2& a, const engine::Vec2& b);

inline bool IsPlaneDistCloser(const engine::Vec3& a, const engine::Vec3& b, float dist) {
    return PlaneDistSquared(a, b) < dist * dist;
}

inline bool IsPlaneDistFarther(const engine::Vec3& a, const engine::Vec3& b, float dist) {
    return !IsPlaneDistCloser(a, b, dist);
}

/// The point of the line through `a` and `b` that is nearest to `point`.
engine::Vec3 GetProjection(const engine::Vec3& point, const engine::Vec3& a, const engine::Vec3& b);

} // namespace Math

namespace String {

/// Whether the UTF-8 text holds a letter of the Russian alphabet.
bool DoesContainCyrillicSymbols(std::string_view text);
/// Capital letters and digits, drawn without touching the game's generator.
std::string RandomString(int length);

} // namespace String

namespace Time {

/// From midnight of 1 January of year 1 to the local time now.
double SecondsNow();
/// `timestamp` is in milliseconds.
DateTime UnixTimestampToDateTime(std::string_view timestamp);
/// In whole milliseconds.
double ConvertDateTimeToUnixTimestamp(DateTime dateTime);

} // namespace Time

namespace UI {

/// The screen in units of a reference screen of 750 by 1334.
Int2 UIScreenSize();
engine::Vec2 InputToVirtualCoords(const engine::Vec2& pixels);

inline engine::Vec2 InputToVirtualCoords(float x, float y) {
    return InputToVirtualCoords({x, y});
}

/// The anchored position that puts `to` where `from` is on the screen.
engine::Vec2 SwitchToRectTransform(const engine::RectTransform& from,
                                   const engine::RectTransform& to);

} // namespace UI
} // namespace Tarnwick::Common::Misc::Utils
