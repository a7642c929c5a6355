/*
 * Turns asset nodes into C++ values and some values back into JSON text. Fixed-size numeric types
 * share one array reader, then rearrange its result, while rotations and colours build on the
 * vector overloads. A wired method is resolved while it is read, to a live component and its
 * method description. In the other direction, a record's text is put together from the writers
 * that its field descriptions carry.
 */
#include "engine/assets/fields.h"

#include "engine/math/curve.h"
#include "engine/math/hex_color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

template <std::size_t Count>
std::array<float, Count> ReadNumbers(const AssetNode& node) {
    std::array<float, Count> numbers{};
    node.Numbers(numbers);
    return numbers;
}

// The dereference at the end relies on Fail not returning.
Color ReadHexColor(const AssetNode& node) {
    const std::optional<Color> color = ParseHexColor(node.Text());
    if (!color) {
        node.Fail("expected a colour such as \"#ff8800\"");
    }
    return *color;
}

} // namespace

void ReadValue(const AssetNode& node, bool& value) {
    value = node.Bool();
}

void ReadValue(const AssetNode& node, float& value) {
    value = static_cast<float>(node.Number());
}

void ReadValue(const AssetNode& node, double& value) {
    value = node.Number();
}

void ReadValue(const AssetNode& node, std::string& value) {
    value = node.Text();
}

void ReadValue(const AssetNode& node, Vec2& value) {
    const auto [x, y] = ReadNumbers<2>(node);
    value = {x, y};
}

void ReadValue(const AssetNode& node, Vec3& value) {
    if (node.IsNumber()) {
        value = Vec3(Read<float>(node));
        return;
    }
    const auto [x, y, z] = ReadNumbers<3>(node);
    value = {x, y, z};
}

void ReadValue(const AssetNode& node, Vec4& value) {
    const auto [x, y, z, w] = ReadNumbers<4>(node);
    value = {x, y, z, w};
}

void ReadValue(const AssetNode& node, Quat& value) {
    // Goes through the Vec3 overload, so a single number is taken here too: 90 means 90 degrees
    // about all three axes.
    value = FromEuler(Read<Vec3>(node));
}

void ReadValue(const AssetNode& node, Color& value) {
    if (node.IsText()) {
        value = ReadHexColor(node);
        return;
    }
    // Components written from 0 to 255 would all come out white.
    node.CheckRange(Between(0, 1));
    // Three channels get an alpha of 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Any size other than
    // three is read as four numbers.
    const Vec4 channels = node.Size() == 3 ? Vec4(Read<Vec3>(node), 1) : Read<Vec4>(node);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadValue(const AssetNode& node, Rect& value) {
    const auto [x, y, width, height] = ReadNumbers<4>(node);
    value = {x, y, width, height};
}

void ReadValue(const AssetNode& node, Curve& value) {
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        // The form is chosen for each key, so one list may mix keys with and without a slope. An
        // entry whose size is not three is read as a pair.
        if (node[i].Size() == 3) {
            const auto [time, height, slope] = ReadNumbers<3>(node[i]);
            keys.push_back({time, height, slope});
        } else {
            const auto [time, height] = ReadNumbers<2>(node[i]);
            keys.push_back({time, height});
        }
    }
    // The keys are moved out, so this lambda is good for one call only.
    node.Blaming([&] { value = Curve(std::move(keys)); });
}

void ReadValue(const AssetNode& node, WiredMethod& value) {
    // The cast is unchecked and relies on the type passed to ReadReference.
    const Ref<SceneObject> target =
        &static_cast<SceneObject&>(node.Member("target").ReadReference(TypeOf<SceneObject>()));
    const std::string& name = node.Member("method").Text();
    node.AllowOnly({"target", "method"});
    // Components are tried in the order GetComponents gives, and the first match wins. The method
    // has to be found now, because the result holds plain pointers and no name to look up later.
    for (Component* component : target->GetComponents<Component>()) {
        if (const MethodInfo* method = component->GetType().FindMethod(name)) {
            value = {component, method};
            return;
        }
    }
    node.Fail("no component of \"" + target->Name() + "\" has a method \"" + name + "\"");
}

std::string ToJson(bool value) {
    return value ? "true" : "false";
}

std::string ToJson(std::int64_t value) {
    return std::to_string(value);
}

std::string FieldsToJson(const TypeInfo& type, const void* object) {
    std::string text = "{";
    for (const FieldInfo& field : type.Fields()) {
        // Only fields of records that point at a member with a JSON form get a writer. One
        // described by a setter has none and ends here.
        if (!field.write) {
            throw std::logic_error(type.Name() + "." + field.name + " has no JSON form");
        }
        // The text starts as "{", so a size above 1 means that a field has been written and a
        // comma is due: {"a":1,"b":true}.
        text += (text.size() > 1 ? "," : "") + ToJson(field.name) + ":" + field.write(object);
    }
    return text + "}";
}

} // namespace engine
