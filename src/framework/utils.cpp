/*
 * Helpers for reading and formatting text, for vector and screen arithmetic, for material blending
 * and for the stored consent. They keep no state of their own: collisions, screen size, clock and
 * consent are looked up at each call. The functions that read numbers bring the text into a plain
 * form and end in Parse, which takes all of it or throws.
 */
#include "framework/utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/scene/rect_transform.h"
#include "engine/services/key_value_store.h"
#include "engine/services/screen.h"
#include "engine/ui/pointer.h"

namespace Tarnwick::Common::Misc::Utils {
namespace {

// Saved consent is found by this text, so after a change to it, consent given earlier would read
// as not given.
constexpr std::string_view GdprConsentKey = "GDPRConsent";
constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\r";
    // For a text of nothing but blanks the search gives npos, which the minimum turns into the
    // full length. The search below then gives npos too, and adding 1 wraps it to 0, so the result
    // is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// Allows blanks around the number, and a plus sign.
template <class Number>
Number Parse(std::string_view text) {
    std::string_view digits = Trimmed(text);
    // from_chars takes a minus sign but no plus sign, so the plus has to go first.
    digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
    Number number{};
    const char* const end = digits.data() + digits.size();
    // The number must reach the end of the text, so "12abc" is refused instead of read as 12. An
    // empty text and a number too large for the type are errors as well.
    if (const auto [rest, error] = std::from_chars(digits.data(), end, number);
        error != std::errc() || rest != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

} // namespace

int GetPhysicsLayerMask(int currentLayer) {
    unsigned mask = 0;
    for (int layer = 0; layer < engine::SceneObject::LayerCount; ++layer) {
        // The bits are gathered in an unsigned value, so that a shift into the top bit is well
        // defined. Collisions with layers 0 and 3 give 1 + 8 = 9.
        mask |= engine::Physics::LayersCollide(currentLayer, layer) ? 1u << layer : 0;
    }
    return static_cast<int>(mask);
}

std::string FormatFloat(float value) {
    struct Power {
        float size;
        std::string_view suffix;
    };
    // Ordered from the largest down, because the loop takes the first size that the value reaches.
    static constexpr Power Powers[] = {{1e36f, "ud"}, {1e33f, "dc"}, {1e30f, "nn"}, {1e27f, "ot"},
                                       {1e24f, "sp"}, {1e21f, "sx"}, {1e18f, "qu"}, {1e15f, "qa"},
                                       {1e12f, "tr"}, {1e9f, "b"},   {1e6f, "m"},   {1e3f, "k"}};
    if (std::isnan(value)) {
        return "";
    }
    for (const auto& [size, suffix] : Powers) {
        if (value >= size) {
            return fmt::format("{:.0f}{}", std::round(value / size), suffix);
        }
    }
    // Below 100 one decimal is kept: 99.46 gives 995 tenths, shown as "99.5". From 100 on the
    // value is rounded to a whole number first, so 250.7 gives 2510 tenths, shown as "251". A last
    // digit of 0 is dropped, so 7 is not shown as "7.0".
    const double tenths = value < 100 ? std::round(double{value} * 10) : std::round(value) * 10;
    // Adding zero takes the sign off a negative value that has been rounded away.
    return fmt::format("{:.{}f}", tenths / 10 + 0.0, std::fmod(tenths, 10) == 0 ? 0 : 1);
}

float StringToFloat(std::string_view value) {
    std::string text(Trimmed(value));
    // Every comma becomes a full stop, so "1,5" is 1.5, while "1,234.5" ends up with two stops and
    // is refused by Parse.
    std::ranges::replace(text, ',', '.');
    if (text.starts_with('(') && text.ends_with(')')) {
        text = '-' + text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        // Moves the last character to the front: "5-" becomes "-5", and "5+" becomes "+5", whose
        // plus Parse removes.
        std::ranges::rotate(text, text.end() - 1);
    }
    return Parse<float>(text);
}

void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode) {
    using enum engine::BlendFactor;
    constexpr int CutoutQueue = 2450;
    constexpr int BlendedQueue = 3000;
    // A number cast to the enum can lie outside its four values; the material is then left as it
    // was.
    if (blendMode < BlendMode::Opaque || blendMode > BlendMode::Transparent) {
        return;
    }
    const bool blends = blendMode == BlendMode::Fade || blendMode == BlendMode::Transparent;
    engine::Material& material = standardShaderMaterial;
    // Fade multiplies the colour by its alpha while blending. Transparent takes a colour that has
    // been multiplied already, so its source factor is One, as it is for the modes that do not
    // blend.
    material.SetFloat("_SrcBlend",
                      static_cast<float>(blendMode == BlendMode::Fade ? SourceAlpha : One));
    material.SetFloat("_DstBlend", static_cast<float>(blends ? OneMinusSourceAlpha : Zero));
    material.SetFloat("_ZWrite", blends ? 0 : 1);
    material.SetKeyword("_ALPHATEST_ON", blendMode == BlendMode::Cutout);
    material.SetKeyword("_ALPHABLEND_ON", blendMode == BlendMode::Fade);
    material.SetKeyword("_ALPHAPREMULTIPLY_ON", blendMode == BlendMode::Transparent);
    material.SetRenderQueue(blends ? BlendedQueue
                                   : (blendMode == BlendMode::Cutout ? CutoutQueue : -1));
}

App::Version App::ParseVersion(std::string_view version) {
    std::string text(version);
    // Only spaces and Latin letters are removed. "ver 1.12.3" becomes "1.12.3", which is split
    // into "1" and "12.3", and the second part is cut at its own dot to give 12. Without a second
    // dot the whole rest is taken.
    std::erase_if(
        text, [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
    }
    const std::string rest = text.substr(dot + 1);
    return {Parse<int>(text.substr(0, dot)), Parse<int>(rest.substr(0, rest.find('.'))), 0};
}

bool App::GdprConsent() {
    return engine::KeyValueStore::Current().GetInt(GdprConsentKey) == 1;
}

void App::SetGdprConsent(bool consent) {
    engine::KeyValueStore::Current().SetInt(GdprConsentKey, consent ? 1 : 0);
}

float Math::Remap(float val, float from1, float to1, float from2, float to2) {
    // The value 5 of 0 to 10 goes to 150 of 100 to 200, and 12 would go to 220 but is held at 200.
    // The ends of the first range must differ, as their difference is the divisor.
    return engine::Clamp((val - from1) / (to1 - from1) * (to2 - from2) + from2, from2, to2);
}

engine::Vec3 Math::Remap(const engine::Vec3& val, const engine::Vec3& from1,
                         const engine::Vec3& to1, const engine::Vec3& from2,
                         const engine::Vec3& to2) {
    const auto axis = [&](int i) { return Remap(val[i], from1[i], to1[i], from2[i], to2[i]); };
    return {axis(0), axis(1), axis(2)};
}

float Math::PlaneDistSquared(const engine::Vec3& a, const engine::Vec3& b) {
    return PlaneDistSquared2D({a.x, a.z}, {b.x, b.z});
}

float Math::PlaneDistSquared2D(const engine::Vec2& a, const engine::Vec2& b) {
    return glm::dot(b - a, b - a);
}

engine::Vec3 Math::GetProjection(const engine::Vec3& point, const engine::Vec3& a,
                                 const engine::Vec3& b) {
    const engine::Vec3 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // When both points coincide there is no direction to divide by, so that point is the answer.
    // The share is not clamped: for a line from x = 0 to x = 2 and a point at x = 3 it is 6 / 4 =
    // 1.5, and the result lies beyond the second point.
    return lengthSquared == 0 ? a : a + along * (glm::dot(point - a, along) / lengthSquared);
}

bool String::DoesContainCyrillicSymbols(std::string_view text) {
    // Each of these letters is two bytes long, and UTF-8 sorts as the characters do.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const std::string_view pair = text.substr(i, 2);
        // "ё" and "Ё" lie outside the run from "А" to "я" and need their own tests. A pair that
        // begins inside a character cannot match, because such bytes sort below the first byte of
        // these letters.
        if ((pair >= "А" && pair <= "я") || pair == "ё" || pair == "Ё") {
            return true;
        }
    }
    return false;
}

std::string String::RandomString(int length) {
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, Characters.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += Characters[pick(source)];
    }
    return text;
}

double Time::SecondsNow() {
    return static_cast<double>(DateTime::Now().ticks) / DateTime::TicksPerSecond;
}

DateTime Time::UnixTimestampToDateTime(std::string_view timestamp) {
    constexpr double MillisecondsToYear10000 = 253'402'300'800'000;
    constexpr double MillisecondsToYear1 = -62'135'596'800'000;
    const auto milliseconds = Parse<double>(timestamp);
    // Written as a negated range so that "nan", which from_chars accepts, is refused too: every
    // comparison with it is false.
    if (!(milliseconds >= MillisecondsToYear1 && milliseconds < MillisecondsToYear10000)) {
        throw std::invalid_argument(fmt::format("\"{}\" is beyond the calendar", timestamp));
    }
    double whole = 0;
    // Whole milliseconds are multiplied as integers, which keeps them exact, and only the fraction
    // goes through floating point. Both parts carry the sign, so times before 1970 add up as well.
    const double fraction = std::modf(milliseconds, &whole);
    return {DateTime::UnixEpochTicks + std::llround(whole) * TicksPerMillisecond +
                std::llround(fraction * TicksPerMillisecond),
            DateTime::Kind::Universal};
}

double Time::ConvertDateTimeToUnixTimestamp(DateTime dateTime) {
    // Each term is cut to whole milliseconds before the subtraction, so ticks below a millisecond
    // are dropped.
    const std::int64_t milliseconds = dateTime.ToUniversalTime().ticks / TicksPerMillisecond -
                                      DateTime::UnixEpochTicks / TicksPerMillisecond;
    return static_cast<double>(milliseconds);
}

Int2 UI::UIScreenSize() {
    constexpr float ReferenceShortSide = 750;
    constexpr float ReferenceLongSide = 1334;
    constexpr float NarrowRatio = 1.5f;
    const engine::Vec2 screen = engine::Screen::Size();
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    const bool isNarrow = ratio >= NarrowRatio;
    const auto rounded = [](float side) { return static_cast<int>(std::lrint(side)); };
    // A screen of 1080 by 1920 has the ratio 1.78, so its short side is set to 750 and its long
    // side becomes 1333. One of 1000 by 1250 has 1.25, so its long side is set to 1334 and its
    // short side becomes 1067.
    const int shortSide = rounded(isNarrow ? ReferenceShortSide : ReferenceLongSide / ratio);
    const int longSide = rounded(isNarrow ? ReferenceShortSide * ratio : ReferenceLongSide);
    return screen.y > screen.x ? Int2{shortSide, longSide} : Int2{longSide, shortSide};
}

engine::Vec2 UI::InputToVirtualCoords(const engine::Vec2& pixels) {
    return UIScreenSize() * pixels / engine::Screen::Size();
}

engine::Vec2 UI::SwitchToRectTransform(const engine::RectTransform& from,
                                       const engine::RectTransform& to) {
    // Local space starts at the pivot, so neither rectangle has a pivot offset to allow for.
    return to.AnchoredPosition() + engine::ScreenToLocal(to, from.Position());
}

} // namespace Tarnwick::Common::Misc::Utils
