#include "engine/assets/asset_node.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real file. It keeps a runaway one from exhausting the stack.
constexpr int MaxNesting = 200;

const Json& ValueAt(const void* address) {
    return *static_cast<const Json*>(address);
}

/// The way from `within` down to `target`, such as ".children[4].CObstacle". It is searched for
/// when an error needs it, so that reading a good file keeps no track of where it is.
std::optional<std::string> PlaceOf(const Json& target, const Json& within) {
    if (&within == &target) {
        return "";
    }
    if (within.is_structured()) {
        for (const auto& item : within.items()) {
            if (const auto rest = PlaceOf(target, item.value())) {
                return (within.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
            }
        }
    }
    return std::nullopt;
}

} // namespace

struct JsonDocument::Tree {
    Json root;
};

JsonDocument::JsonDocument(std::string name, std::string_view text, UnknownFields unknownFields)
    : _name(std::move(name)), _unknownFields(unknownFields), _tree(std::make_unique<Tree>()) {
    try {
        _tree->root = Json::parse(text, [this](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxNesting) {
                throw AssetError(_name + ": nested too deeply");
            }
            return true;
        });
    } catch (const Json::exception& error) {
        // The parser's text starts with its own error code in brackets.
        const std::string_view reason = error.what();
        throw AssetError(fmt::format("{}:{}", _name, reason.substr(reason.find(']') + 1)));
    }
}

JsonDocument::~JsonDocument() = default;

AssetNode JsonDocument::Root() const {
    return {this, &_tree->root, nullptr};
}

bool AssetNode::IsNull() const {
    return ValueAt(_value).is_null();
}

bool AssetNode::IsNumber() const {
    return ValueAt(_value).is_number();
}

bool AssetNode::IsText() const {
    return ValueAt(_value).is_string();
}

bool AssetNode::IsArray() const {
    return ValueAt(_value).is_array();
}

bool AssetNode::IsObject() const {
    return ValueAt(_value).is_object();
}

bool AssetNode::Bool() const {
    Expect(ValueAt(_value).is_boolean(), "true or false");
    return ValueAt(_value).get<bool>();
}

std::int64_t AssetNode::Integer(std::int64_t min, std::int64_t max) const {
    const Json& json = ValueAt(_value);
    Expect(json.is_number_integer(), "a whole number");
    const auto value = json.get<std::int64_t>();
    const bool wrapped = json.is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return value;
}

double AssetNode::Number() const {
    Expect(IsNumber(), "a number");
    const auto value = ValueAt(_value).get<double>();
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return value;
}

const std::string& AssetNode::Text() const {
    Expect(IsText(), "a text");
    return ValueAt(_value).get_ref<const std::string&>();
}

std::size_t AssetNode::Choice(std::span<const std::string_view> names) const {
    const auto found = IsText() ? std::ranges::find(names, Text()) : names.end();
    if (found == names.end()) {
        Fail(fmt::format("expected one of \"{}\"", fmt::join(names, "\", \"")));
    }
    return found - names.begin();
}

void AssetNode::Numbers(std::span<float> values) const {
    if (!IsArray() || Size() != values.size()) {
        Fail(fmt::format("expected a list of {} numbers", values.size()));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<float>((*this)[i].Number());
    }
}

std::size_t AssetNode::Size() const {
    Expect(IsArray(), "a list");
    return ValueAt(_value).size();
}

AssetNode AssetNode::operator[](std::size_t index) const {
    Expect(index < Size(), "a longer list");
    return Sibling(&ValueAt(_value)[index]);
}

bool AssetNode::Has(std::string_view key) const {
    Expect(IsObject(), "an object");
    return ValueAt(_value).contains(key);
}

AssetNode AssetNode::Member(std::string_view key) const {
    if (!Has(key)) {
        Fail(FieldError(key, "is required").what());
    }
    return Sibling(&*ValueAt(_value).find(key));
}

void AssetNode::ForEachMember(
    const std::function<void(const std::string&, const AssetNode&)>& visit) const {
    Expect(IsObject(), "an object");
    for (const auto& [key, value] : ValueAt(_value).get_ref<const Json::object_t&>()) {
        visit(key, Sibling(&value));
    }
}

void AssetNode::ReadFields(const TypeInfo& type, void* object, std::string_view ignored) const {
    Expect(IsObject(), "an object");
    for (const auto& [key, value] : ValueAt(_value).get_ref<const Json::object_t&>()) {
        if (const FieldInfo* field = type.FindField(key)) {
            if (field->required && value.is_null()) {
                Fail(FieldError(key, "is required").what());
            }
            const AssetNode node = Sibling(&value);
            node.Blaming([&] { field->read(object, node); });
        } else if ((ignored.empty() || key != ignored) &&
                   _document->_unknownFields == JsonDocument::UnknownFields::Refuse) {
            Fail(fmt::format("no field \"{}\"", key));
        }
    }
}

void AssetNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    ForEachMember([&](const std::string& key, const AssetNode&) {
        if (std::ranges::find(keys, key) == keys.end()) {
            Fail(fmt::format("no field \"{}\"", key));
        }
    });
}

void AssetNode::ExpectType(const TypeInfo& type) const {
    if (!Has("type") || Member("type").Text() != type.Name()) {
        Fail(fmt::format(R"(expected "type": "{}")", type.Name()));
    }
}

void AssetNode::CheckRequiredFields(const TypeInfo& type) const {
    for (const FieldInfo& field : type.Fields()) {
        if (field.required && !Has(field.name)) {
            Fail(FieldError(field.name, "is required").what());
        }
    }
}

std::shared_ptr<Asset> AssetNode::ReadAsset(const TypeInfo& type) const {
    const std::string& path = Text();
    try {
        return AssetLibrary::Current().Load(type, path);
    } catch (const AssetError& error) {
        Fail(error.what());
    }
}

Object& AssetNode::ReadReference(const TypeInfo& type) const {
    SceneObject* object = _scope != nullptr ? _scope->Resolve(Text()) : nullptr;
    if (object == nullptr) {
        Fail(fmt::format("no object has the id \"{}\"", Text()));
    }
    if (object->GetType().IsA(type)) {
        return *object;
    }
    Component* component = object->GetComponent(type);
    if (component == nullptr) {
        Fail(fmt::format("\"{}\" has no {}", Text(), type.Name()));
    }
    return *component;
}

void AssetNode::Fail(std::string_view problem) const {
    std::string place = PlaceOf(ValueAt(_value), _document->_tree->root).value_or("");
    if (place.starts_with('.')) {
        place.erase(0, 1);
    }
    throw AssetError(
        fmt::format("{}: {}{}{}", _document->_name, place, place.empty() ? "" : ": ", problem));
}

void AssetNode::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("expected {}", kind));
    }
}

std::string ToJson(double value) {
    return Json(value).dump();
}

std::string ToJson(const std::string& value) {
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
