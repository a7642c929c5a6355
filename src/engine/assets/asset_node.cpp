#include "engine/assets/asset_node.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>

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

/// The keys whose text names an object in an error besides its index, the best first.
constexpr std::array<std::string_view, 3> LabelKeys = {"id", "template", "name"};

/// What names an object in an error besides its index: its id, else its template, else its name.
std::string LabelOf(const Json& value) {
    if (value.is_object()) {
        for (const std::string_view key : LabelKeys) {
            if (const auto found = value.find(std::string(key));
                found != value.end() && found->is_string()) {
                return " (" + found->get<std::string>() + ")";
            }
        }
    }
    return "";
}

/// The way from `within` down to `target`, such as `.children[4] (boss).CBoss`, and the number of
/// values that come before the target in the file, the target's own containers included.
std::optional<std::string> PlaceOf(const Json& target, const Json& within, std::size_t& before) {
    if (&within == &target) {
        return "";
    }
    ++before;
    if (within.is_structured()) {
        for (const auto& item : within.items()) {
            if (const auto rest = PlaceOf(target, item.value(), before)) {
                const std::string step = within.is_array()
                                             ? "[" + item.key() + "]" + LabelOf(item.value())
                                             : "." + item.key();
                return step + *rest;
            }
        }
    }
    return std::nullopt;
}

/// Reads a text like a pointer, and keeps note of how far the parser has read, so that a line can
/// be told where the parser itself gives none.
class TrackedChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChar(const char* at, const char** furthest) : _at(at), _furthest(furthest) {}

    reference operator*() const { return *_at; }
    TrackedChar& operator++() {
        *_furthest = ++_at;
        return *this;
    }
    TrackedChar operator++(int) {
        TrackedChar before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChar& other) const { return _at == other._at; }

private:
    const char* _at;
    const char** _furthest;
};

/// The line of the character before `read`, which is the last one of the token just read, or the
/// blank after a number.
int LineBefore(std::string_view text, const char* read) {
    const auto end = text.begin() + std::max<std::ptrdiff_t>(read - text.data() - 1, 0);
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

/// One object of the file as it is being read: the keys it has had, and where in it the parser is.
struct OpenValue {
    bool isArray = false;
    std::size_t index = 0;
    std::string key;
    std::vector<std::string> keys;
    /// What names the object so far, as LabelOf does once it is whole, and how well: its id,
    /// else its template, else its name.
    std::string label;
    std::size_t labelRank = LabelKeys.size();
};

/// Notes what names the object whose member `value` has just been read.
void NoteLabel(OpenValue& object, const Json& value) {
    const auto rank =
        static_cast<std::size_t>(std::ranges::find(LabelKeys, object.key) - LabelKeys.begin());
    if (value.is_string() && rank < object.labelRank) {
        object.label = " (" + value.get<std::string>() + ")";
        object.labelRank = rank;
    }
}

std::string PlaceOf(const std::vector<OpenValue>& open) {
    std::string place;
    for (std::size_t i = 1; i < open.size(); ++i) {
        const OpenValue& parent = open[i - 1];
        place += parent.isArray ? fmt::format("[{}]{}", parent.index - 1, open[i].label)
                                : "." + parent.key;
    }
    return place.starts_with('.') ? place.substr(1) : place;
}

} // namespace

struct JsonDocument::Tree {
    Json root;
};

JsonDocument::JsonDocument(std::string name, std::string_view text, UnknownFields unknownFields)
    : _name(std::move(name)), _unknownFields(unknownFields), _tree(std::make_unique<Tree>()) {
    const bool isAsset = unknownFields == UnknownFields::Refuse;
    // An asset that gives a key twice would silently lose one of the two values. An object that
    // has heard more keys than it holds has had one twice; which one is found out only then.
    std::vector<std::size_t> keysHeard;
    bool givesAKeyTwice = false;
    const auto note = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > MaxNesting) {
            throw AssetError(_name + ": nested too deeply");
        }
        using Event = Json::parse_event_t;
        if (!isAsset) {
            return true;
        }
        if (event == Event::object_start) {
            keysHeard.push_back(0);
        } else if (event == Event::key) {
            ++keysHeard.back();
        } else if (event == Event::object_end) {
            givesAKeyTwice |= parsed.size() != keysHeard.back();
            keysHeard.pop_back();
        }
        return true;
    };
    try {
        _tree->root = Json::parse(text, note);
    } catch (const Json::exception& error) {
        // The parser's text starts with its own error code in brackets.
        const std::string_view reason = error.what();
        throw AssetError(fmt::format("{}:{}", _name, reason.substr(reason.find(']') + 1)));
    }
    if (givesAKeyTwice) {
        RefuseKeysGivenTwice(text);
    }
    if (isAsset) {
        _text = text;
    }
}

void JsonDocument::RefuseKeysGivenTwice(std::string_view text) const {
    const char* read = text.data();
    std::vector<OpenValue> open;
    const auto note = [&](int, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        const bool starts =
            event == Event::object_start || event == Event::array_start || event == Event::value;
        if (starts && !open.empty() && open.back().isArray) {
            ++open.back().index;
        }
        if (event == Event::value && !open.empty() && !open.back().isArray) {
            NoteLabel(open.back(), parsed);
        }
        if (event == Event::object_start || event == Event::array_start) {
            open.push_back({.isArray = event == Event::array_start});
        } else if (event == Event::object_end || event == Event::array_end) {
            open.pop_back();
        } else if (event == Event::key) {
            std::string key = parsed.get<std::string>();
            if (std::ranges::find(open.back().keys, key) != open.back().keys.end()) {
                const std::string place = PlaceOf(open);
                throw AssetError(fmt::format("{}:{}: {}{}the key \"{}\" is given twice", _name,
                                             LineBefore(text, read), place,
                                             place.empty() ? "" : ": ", key));
            }
            open.back().key = key;
            open.back().keys.push_back(std::move(key));
        }
        return true;
    };
    const char* const start = text.data();
    static_cast<void>(
        Json::parse(TrackedChar(start, &read), TrackedChar(start + text.size(), &read), note));
}

JsonDocument::~JsonDocument() = default;

AssetNode JsonDocument::Root() const {
    return {this, &_tree->root, nullptr};
}

std::optional<int> JsonDocument::LineOf(std::size_t index) const {
    if (_text.empty()) {
        return std::nullopt;
    }
    // A good file keeps no positions, so the one wanted is found by reading the text again and
    // counting its values in the order in which the tree holds them.
    const char* read = _text.data();
    std::size_t count = 0;
    std::optional<int> line;
    const auto count_values = [&](int, Json::parse_event_t event, Json&) {
        using Event = Json::parse_event_t;
        if (!line &&
            (event == Event::object_start || event == Event::array_start ||
             event == Event::value) &&
            count++ == index) {
            line = LineBefore(_text, read);
        }
        return true;
    };
    const char* const start = _text.data();
    static_cast<void>(Json::parse(TrackedChar(start, &read),
                                  TrackedChar(start + _text.size(), &read), count_values, false));
    return line;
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
            if (field->range) {
                node.CheckRange(*field->range);
            }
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

void AssetNode::CheckLeftOutFields(const TypeInfo& type, const void* object) const {
    for (const FieldInfo& field : type.Fields()) {
        if (!Has(field.name)) {
            CheckLeftOut(field, object);
        }
    }
}

void AssetNode::CheckLeftOut(const FieldInfo& field, const void* object) const {
    if (field.required) {
        Fail(FieldError(field.name, "is required").what());
    }
    const std::optional<double> number =
        field.range && field.number ? field.number(object) : std::nullopt;
    if (number && !field.range->Holds(*number)) {
        Fail(FieldError(field.name,
                        fmt::format("must be {}; left out, it is {}", field.range->Text(), *number))
                 .what());
    }
}

std::shared_ptr<Asset> AssetNode::ReadAsset(const TypeInfo& type) const {
    const std::string& path = Text();
    try {
        return AssetLibrary::Current().Load(type, path);
    } catch (const AssetError& error) {
        // The asset's own error stays within, for a report that names each broken file once.
        std::throw_with_nested(AssetError(fmt::format("{}: {}", Where(), error.what())));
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

std::string AssetNode::Where() const {
    std::size_t before = 0;
    std::string place = PlaceOf(ValueAt(_value), _document->_tree->root, before).value_or("");
    if (place.starts_with('.')) {
        place.erase(0, 1);
    }
    const std::optional<int> line = _document->LineOf(before);
    return fmt::format("{}{}{}{}", _document->_name, line ? fmt::format(":{}", *line) : "",
                       place.empty() ? "" : ": ", place);
}

void AssetNode::Refuse(const FieldError& error) const {
    AssetNode at = *this;
    std::size_t depth = 0;
    for (const std::string& step : error.Path()) {
        std::size_t index = 0;
        const auto [end, failed] = std::from_chars(step.data(), step.data() + step.size(), index);
        const bool isIndex = failed == std::errc() && end == step.data() + step.size();
        if (at.IsObject() && at.Has(step)) {
            at = at.Member(step);
        } else if (at.IsArray() && isIndex && index < at.Size()) {
            at = at[index];
        } else {
            break;
        }
        ++depth;
    }
    // An object that leaves out the field but gives the one it was weighed against, such as the
    // start of a range whose end comes from elsewhere, is at fault at that one's line.
    if (depth == 0 && !error.Other().empty() && IsObject() && Has(error.Other())) {
        Member(error.Other()).Fail(error.what());
    }
    at.Fail(depth == error.Path().size() ? error.Problem() : error.what());
}

void AssetNode::CheckRange(const ValueRange& range) const {
    const Json& json = ValueAt(_value);
    if (json.is_number() && !range.Holds(json.get<double>())) {
        Fail(fmt::format("must be {}, not {}", range.Text(), json.dump()));
    }
    if (json.is_structured()) {
        for (const Json& item : json) {
            Sibling(&item).CheckRange(range);
        }
    }
}

void AssetNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", Where(), problem));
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
