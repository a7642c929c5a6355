#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_node.h"
#include "engine/core/enums.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// How values are read from assets. Include this wherever a `Describe` lists fields. A new kind of
// value gets its own `ReadValue(const AssetNode&, T&)` in the value's namespace.
namespace engine {

class Curve;
struct Rect;
template <class T>
class Property;
template <class... Args>
class Delegate;
template <class... Args>
class Event;

void ReadValue(const AssetNode& node, bool& value);
void ReadValue(const AssetNode& node, float& value);
void ReadValue(const AssetNode& node, double& value);
void ReadValue(const AssetNode& node, std::string& value);
void ReadValue(const AssetNode& node, Vec2& value);
/// Three numbers, or one for all three.
void ReadValue(const AssetNode& node, Vec3& value);
void ReadValue(const AssetNode& node, Vec4& value);
/// Euler angles in degrees.
void ReadValue(const AssetNode& node, Quat& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
void ReadValue(const AssetNode& node, Color& value);
/// [x, y, width, height].
void ReadValue(const AssetNode& node, Rect& value);
/// A list of [time, value] or [time, value, slope].
void ReadValue(const AssetNode& node, Curve& value);

template <std::integral T>
void ReadValue(const AssetNode& node, T& value) {
    using Limits = std::numeric_limits<T>;
    static_assert(Limits::digits < 64);
    value = static_cast<T>(node.Integer(Limits::min(), Limits::max()));
}

template <NamedEnum T>
void ReadValue(const AssetNode& node, T& value) {
    value = EnumTableOf<T>.values[node.Choice(EnumTableOf<T>.names)];
}

/// A plain struct with a `static void Describe(TypeBuilder<T>&)`, and perhaps a `Validate()`.
template <class T>
concept Record =
    !std::derived_from<T, Typed> && requires(TypeBuilder<T>& type) { T::Describe(type); };

template <Record T>
const TypeInfo& RecordType() {
    static const TypeInfo type(nullptr, {.signature = TypeInfo::Facts::Of<T>().signature,
                                         .describe = &TypeInfo::Facts::Call<T, &T::Describe>});
    return type;
}

template <Record T>
void ReadValue(const AssetNode& node, T& value) {
    node.ReadFields(RecordType<T>(), &value);
    node.CheckLeftOutFields(RecordType<T>(), &value);
    if constexpr (requires { value.Validate(); }) {
        node.Blaming([&] { value.Validate(); });
    }
}

/// The id of an object in the same template, or null.
template <class T>
void ReadValue(const AssetNode& node, Ref<T>& value) {
    value = node.IsNull() ? nullptr : &static_cast<T&>(node.ReadReference(TypeOf<T>()));
}

/// The path of an asset, or null.
template <std::derived_from<Asset> T>
void ReadValue(const AssetNode& node, std::shared_ptr<T>& value) {
    value = node.IsNull() ? nullptr : std::static_pointer_cast<T>(node.ReadAsset(TypeOf<T>()));
}

template <class T>
T Read(const AssetNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

template <class T>
void ReadValue(const AssetNode& node, std::optional<T>& value) {
    value = node.IsNull() ? std::nullopt : std::optional(Read<T>(node));
}

template <class T>
void ReadValue(const AssetNode& node, Property<T>& value) {
    value = Read<T>(node);
}

template <class T>
void ReadValue(const AssetNode& node, std::vector<T>& values) {
    values.clear();
    values.reserve(node.Size());
    for (std::size_t i = 0; i < node.Size(); ++i) {
        values.push_back(Read<T>(node[i]));
    }
}

/// A dictionary: an object whose keys are texts or the names of an enumeration's values.
template <class Key, class T, class Order>
void ReadValue(const AssetNode& node, std::map<Key, T, Order>& values) {
    values.clear();
    node.ForEachMember([&](const std::string& key, const AssetNode& member) {
        if constexpr (NamedEnum<Key>) {
            for (const Key candidate : EnumValues<Key>()) {
                if (NameOf(candidate) == key) {
                    return ReadValue(member, values[candidate]);
                }
            }
            node.Fail("unknown key \"" + key + "\"");
        } else {
            ReadValue(member, values[key]);
        }
    });
}

/// A described method of a component, bound to it.
struct WiredMethod {
    Object* target = nullptr;
    const MethodInfo* method = nullptr;
};

/// {"target": id, "method": name}: the first component of that object with such a method.
void ReadValue(const AssetNode& node, WiredMethod& value);

/// A list of wired methods. They do not get the event's arguments.
template <class... Args>
void ReadValue(const AssetNode& node, Event<Args...>& event) {
    event.Clear();
    for (const WiredMethod& wired : Read<std::vector<WiredMethod>>(node)) {
        event.Add(Delegate<Args...>(*wired.target, *wired.method));
    }
}

// How a copy of a live object takes over the value of a field: as it is, but a reference to an
// object or component that is being copied along points at the copy. A new kind of value that can
// hold references gets its own `CopyValue(const T& from, T& to, const CopyMap&)`.

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& copies);
template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const CopyMap& copies);
template <Record T>
void CopyValue(const T& from, T& to, const CopyMap& copies);
template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies);
template <class T>
void CopyValue(const Property<T>& from, Property<T>& to, const CopyMap& copies);
template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies);
template <class Key, class T, class Order>
void CopyValue(const std::map<Key, T, Order>& from, std::map<Key, T, Order>& to,
               const CopyMap& copies);
template <class... Args>
void CopyValue(const Event<Args...>& from, Event<Args...>& to, const CopyMap& copies);

template <class T>
void CopyValue(const T& from, T& to, const CopyMap&) {
    to = from;
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    const auto* original = dynamic_cast<const Object*>(from.Get());
    Object* copy = original != nullptr ? copies.CopyOf(*original) : nullptr;
    if (copy == nullptr) {
        to = from;
    } else if constexpr (std::derived_from<T, Object>) {
        to = static_cast<T*>(copy);
    } else {
        to = dynamic_cast<T*>(copy);
    }
}

template <Record T>
void CopyValue(const T& from, T& to, const CopyMap& copies) {
    for (const FieldInfo& field : RecordType<T>().Fields()) {
        field.copy(&to, &from, copies);
    }
}

template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
    to.reset();
    if (from) {
        CopyValue(*from, to.emplace(*from), copies);
    }
}

template <class T>
void CopyValue(const Property<T>& from, Property<T>& to, const CopyMap& copies) {
    T value = from.Value();
    CopyValue(from.Value(), value, copies);
    to = std::move(value);
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
    to = from;
    for (std::size_t i = 0; i < from.size(); ++i) {
        CopyValue(from[i], to[i], copies);
    }
}

template <class Key, class T, class Order>
void CopyValue(const std::map<Key, T, Order>& from, std::map<Key, T, Order>& to,
               const CopyMap& copies) {
    to = from;
    for (const auto& [key, value] : from) {
        CopyValue(value, to.at(key), copies);
    }
}

/// The copy gets the methods that an asset wired, of the copy of their object where that is copied
/// along; what code added belongs to that code, and is left out.
template <class... Args>
void CopyValue(const Event<Args...>& from, Event<Args...>& to, const CopyMap& copies) {
    to.Clear();
    for (const Delegate<Args...>& handler : from.Handlers()) {
        if (const MethodInfo* method = handler.Method()) {
            to.Add(Delegate<Args...>(copies.Target(*handler.Owner()), *method));
        }
    }
}

std::string ToJson(bool value);
std::string ToJson(std::int64_t value);
std::string ToJson(double value);
std::string ToJson(const std::string& value);
/// A text of a file as a message quotes it, in JSON's form, so that no character of it, a line
/// break or a NUL, can cut the message short or break its line; a long one cut short, with "...".
std::string Quoted(std::string_view text);
/// A key or a name of a file as a message gives it: as it is, or quoted where it holds a control
/// character; a long one cut short, with "...".
std::string Printable(std::string_view text);
std::string FieldsToJson(const TypeInfo& type, const void* object);

template <class T>
constexpr bool HasJsonForm = std::is_arithmetic_v<T> || std::same_as<T, std::string> || Record<T>;
template <class T>
constexpr bool HasJsonForm<std::vector<T>> = HasJsonForm<T>;

/// Compact JSON text of a number, a text, a record or a list of those.
template <class T>
    requires HasJsonForm<T>
std::string ToJson(const T& value) {
    if constexpr (std::integral<T>) {
        return ToJson(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        return ToJson(static_cast<double>(value));
    } else if constexpr (Record<T>) {
        return FieldsToJson(RecordType<T>(), &value);
    } else {
        std::string text = "[";
        for (const typename T::value_type& item : value) {
            text += (text.size() > 1 ? "," : "") + ToJson(item);
        }
        return text + "]";
    }
}

/// The value of a JSON text, or nothing for "null". Members that a record does not know are
/// skipped. Throws AssetError for anything else.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const JsonDocument document("JSON text", text, JsonDocument::UnknownFields::Skip);
    return Read<std::optional<T>>(document.Root());
}

/// The object behind the untyped address that a FieldInfo takes.
template <class T>
T& FieldOwner(const void* object) {
    using Address = std::conditional_t<std::derived_from<T, Typed>, Typed, T>;
    return static_cast<T&>(*static_cast<Address*>(const_cast<void*>(object)));
}

template <class T, class Value, class Owner>
    requires(!std::is_function_v<Value>)
struct FieldAccess<T, Value Owner::*> {
    static FieldInfo Describe(std::string_view name, Value Owner::* member, bool required) {
        FieldInfo field{std::string(name), required};
        field.read = [member](void* object, const AssetNode& node) {
            ReadValue(node, FieldOwner<T>(object).*member);
        };
        field.copy = [member](void* to, const void* from, const CopyMap& copies) {
            CopyValue(FieldOwner<T>(from).*member, FieldOwner<T>(to).*member, copies);
        };
        if constexpr (std::is_arithmetic_v<Value> && !std::same_as<Value, bool>) {
            field.number = [member](const void* object) -> std::optional<double> {
                return static_cast<double>(FieldOwner<T>(object).*member);
            };
        }
        if constexpr (Record<T> && HasJsonForm<Value>) {
            field.write = [member](const void* object) {
                return ToJson(FieldOwner<T>(object).*member);
            };
        }
        return field;
    }
};

/// Stands for the getter of a setter whose value cannot be read back: a shorthand for what other
/// fields carry as well, or what an asset bakes into something else. A copy of an object leaves
/// such a field out.
inline constexpr struct SetOnlyTag {
} SetOnly;

template <class T, class Parameter, class Owner>
struct FieldAccess<T, void (Owner::*)(Parameter)> {
    using Value = std::remove_cvref_t<Parameter>;

    /// `get` reads back what `set` was given.
    template <class Getter>
        requires std::convertible_to<std::invoke_result_t<Getter, const T&>, Value>
    static FieldInfo Describe(std::string_view name, void (Owner::*set)(Parameter), Getter get,
                              bool required) {
        FieldInfo field = Describe(name, set, SetOnly, required);
        if constexpr (std::is_arithmetic_v<Value> && !std::same_as<Value, bool>) {
            field.number = [get](const void* object) -> std::optional<double> {
                return static_cast<double>(std::invoke(get, FieldOwner<T>(object)));
            };
        }
        field.copy = [set, get](void* to, const void* from, const CopyMap& copies) {
            const Value original = std::invoke(get, FieldOwner<T>(from));
            Value value = original;
            CopyValue(original, value, copies);
            (FieldOwner<T>(to).*set)(std::move(value));
        };
        return field;
    }

    static FieldInfo Describe(std::string_view name, void (Owner::*set)(Parameter), SetOnlyTag,
                              bool required) {
        FieldInfo field{std::string(name), required};
        field.read = [set](void* object, const AssetNode& node) {
            (FieldOwner<T>(object).*set)(Read<Value>(node));
        };
        if constexpr (std::same_as<Value, Color>) {
            // So that a clip that drives it is held to this as well as an asset.
            field.range = Between(0, 1);
        }
        if constexpr (requires(Value value) { FromNumbers(Vec4(), &value); }) {
            field.animate = [set](void* object, const Vec4& numbers) {
                Value value{};
                FromNumbers(numbers, &value);
                (FieldOwner<T>(object).*set)(value);
            };
        }
        return field;
    }

private:
    static void FromNumbers(const Vec4& v, bool* value) { *value = v.x > 0.5f; }
    static void FromNumbers(const Vec4& v, float* value) { *value = v.x; }
    static void FromNumbers(const Vec4& v, Vec2* value) { *value = v; }
    static void FromNumbers(const Vec4& v, Vec3* value) { *value = v; }
    static void FromNumbers(const Vec4& v, Color* value) { *value = {v.x, v.y, v.z, v.w}; }
};

} // namespace engine
