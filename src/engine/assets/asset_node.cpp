#include "engine/assets/asset_node.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/text_place.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real file. It keeps a runaway one from exhausting the stack.
constexpr std::size_t MaxNesting = 200;

/// Where the scenes are, which are loaded by name and never placed.
constexpr std::string_view SceneFolder = "Scenes/";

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
                return " (" + Printable(found->get_ref<const std::string&>()) + ")";
            }
        }
    }
    return "";
}

/// Where a value lies in its file.
struct Position {
    /// The list or object that holds it; none for the root.
    const Json* parent = nullptr;
    /// Its key in an object; none in a list.
    const std::string* key = nullptr;
    /// Its place in a list.
    std::size_t index = 0;
    /// How many values come before it in the file, its own containers included.
    std::size_t order = 0;
};

using Positions = std::unordered_map<const Json*, Position>;

void NotePositions(const Json& value, Position position, Positions& positions) {
    positions.emplace(&value, position);
    if (value.is_object()) {
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            NotePositions(member, {&value, &key, 0, positions.size()}, positions);
        }
    } else if (value.is_array()) {
        const Json::array_t& items = value.get_ref<const Json::array_t&>();
        for (std::size_t i = 0; i < items.size(); ++i) {
            NotePositions(items[i], {&value, nullptr, i, positions.size()}, positions);
        }
    }
}

/// The way from the root down to `target`, such as `.children[4] (boss).CBoss`.
std::string PlaceOf(const Json& target, const Positions& positions) {
    std::vector<std::string> steps;
    for (auto at = positions.find(&target); at != positions.end() && at->second.parent != nullptr;
         at = positions.find(at->second.parent)) {
        const Position& position = at->second;
        steps.push_back(position.key != nullptr
                            ? "." + Printable(*position.key)
                            : fmt::format("[{}]{}", position.index, LabelOf(*at->first)));
    }
    std::string place;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        place += *step;
    }
    return place;
}

/// How far the parser has read a text, so that a line can be told where the parser itself gives
/// none, and how far it reads on before it asks whether to go on.
struct Reading {
    const char* furthest;
    const std::string& name;
    std::size_t untilAsked = AssetSource::ReadingStep;
};

/// Reads a text like a pointer, and keeps `reading` up to date.
class TrackedChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChar(const char* at, Reading* reading) : _at(at), _reading(reading) {}

    reference operator*() const { return *_at; }
    TrackedChar& operator++() {
        _reading->furthest = ++_at;
        if (--_reading->untilAsked == 0) {
            _reading->untilAsked = AssetSource::ReadingStep;
            GoOnReading(_reading->name);
        }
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
    Reading* _reading;
};

/// Of a name, a key or a text that a message quotes, in bytes: more than any name needs, and short
/// of a text that a file pads to any length, which would make a message of its own size.
constexpr std::size_t LongestName = 200;
/// Of a number or a token that a message quotes: enough to know it by.
constexpr std::size_t LongestToken = 40;

/// The start of `text` that fits in `longest` bytes, cut between characters; the whole text where
/// it fits.
std::string_view StartOf(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) {
        return text;
    }
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return text.substr(0, end);
}

/// A token of the file as a message quotes it, cut short where it is long.
std::string ShortToken(std::string_view token) {
    const std::string_view start = StartOf(token, LongestToken);
    return start.size() < token.size() ? std::string(start) + "..." : std::string(token);
}

/// The largest number that a field holds, of any kind: the largest float.
constexpr double LargestNumber = std::numeric_limits<float>::max();

std::string NumberOutOfRange(std::string_view number) {
    return fmt::format("expected a number from {:.2g} to {:.2g}, not {}", -LargestNumber,
                       LargestNumber, ShortToken(number));
}

/// Where the token that ends at `last` in `text` begins: a text at its opening quote, a number or
/// a word at its first character.
std::size_t TokenStart(std::string_view text, std::size_t last) {
    if (last >= text.size()) {
        return last;
    }
    if (text[last] == '"') {
        // The opening quote is the first one before that no odd number of backslashes escapes.
        for (std::size_t at = last; at-- > 0;) {
            std::size_t backslashes = 0;
            while (backslashes < at && text[at - backslashes - 1] == '\\') {
                ++backslashes;
            }
            if (text[at] == '"' && backslashes % 2 == 0) {
                return at;
            }
        }
        return last;
    }
    const auto inWord = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    };
    std::size_t start = last;
    while (start > 0 && inWord(text[start]) && inWord(text[start - 1])) {
        --start;
    }
    return start;
}

/// Whether the number that `token` writes in JSON's form is whole, judged by its digits: a double
/// rounds a few fractions, such as 100.000000000000001 and 1e-400, to whole numbers.
bool WritesWholeNumber(std::string_view token) {
    const std::size_t exponentAt = token.find_first_of("eE");
    const std::string_view mantissa = token.substr(0, exponentAt);
    // Far beyond the digits of any text, and far from overflowing the sums below.
    constexpr std::int64_t FarExponent = std::int64_t{1} << 50;
    std::int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = token.substr(exponentAt + 1);
        const bool negative = digits.starts_with('-');
        digits.remove_prefix(digits.starts_with('+') || negative ? 1 : 0);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        exponent = error == std::errc() ? std::min(exponent, FarExponent) : FarExponent;
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t sign = mantissa.starts_with('-') ? 1 : 0;
    const std::size_t integralDigits = std::min(point, mantissa.size()) - sign;
    // Whole where no digit but 0 comes at or after the point, once the exponent has moved it.
    std::int64_t digit = 0;
    std::int64_t lastNonZero = -1;
    for (const char c : mantissa.substr(sign)) {
        if (c != '.') {
            lastNonZero = c != '0' ? digit : lastNonZero;
            ++digit;
        }
    }
    return lastNonZero < static_cast<std::int64_t>(integralDigits) + exponent;
}

/// What the parser says is wrong, without its own code and place, which the message gives in its
/// own way.
std::string ParserProblem(const std::exception& error) {
    std::string_view reason = error.what();
    reason.remove_prefix(std::min(reason.find(']') + 1, reason.size()));
    if (const std::size_t place = reason.find(": "); reason.starts_with(" parse error")) {
        reason.remove_prefix(place == std::string_view::npos ? 0 : place + 2);
    }
    while (reason.starts_with(' ')) {
        reason.remove_prefix(1);
    }
    // The token that the parser quotes may be as long as the file, a text that never ends say.
    constexpr std::string_view LastRead = "; last read: '";
    constexpr std::string_view Expected = "'; expected ";
    const std::size_t token = reason.find(LastRead);
    if (token == std::string_view::npos) {
        return std::string(reason);
    }
    const std::size_t start = token + LastRead.size();
    const std::size_t expected = reason.rfind(Expected);
    const std::size_t end =
        expected != std::string_view::npos && expected >= start ? expected : reason.size() - 1;
    return fmt::format("{}{}{}", reason.substr(0, start),
                       ShortToken(reason.substr(start, end - start)), reason.substr(end));
}

} // namespace

struct JsonDocument::Tree {
    Json root;
    /// For an asset, the line of each value, in the order in which the file gives them.
    std::vector<int> lines;
    /// The fractions that a double holds as whole numbers, as the file writes them, by how many
    /// values come before them.
    std::unordered_map<std::size_t, std::string> fractions;

    /// Where each value lies, noted once, when the first message asks for it, so that the place
    /// of each of many mistakes costs as much as the way down to it.
    const Positions& PositionsOfValues() {
        std::call_once(positionsNoted, [this] { NotePositions(root, {}, positions); });
        return positions;
    }

private:
    std::once_flag positionsNoted;
    Positions positions;
};

/// Builds the tree as the parser reads the text, in one pass that costs as much as the text is
/// long: it notes the line of each value, and refuses a key given twice and nesting past the
/// limit as soon as it comes to them.
class JsonDocument::Builder {
public:
    Builder(const JsonDocument& document, std::string_view text, const Reading& reading)
        : _document(document),
          _text(text),
          _reading(reading),
          _places(text),
          _isAsset(document._unknownFields == UnknownFields::Refuse) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& token) {
        if (std::trunc(value) == value && !WritesWholeNumber(token)) {
            _fractions.emplace(_added, token);
        }
        return Add(Json(value));
    }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Enter(Json::object()); }
    bool start_array(std::size_t) { return Enter(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        OpenValue& object = _open.back();
        Json::object_t& members = object.value->get_ref<Json::object_t&>();
        const auto given = FindKey(object, key);
        if (given != members.end() && _isAsset) {
            const std::string place = PlaceOfOpen();
            throw AssetError(fmt::format("{}:{}: {}{}the key {} is given twice", _document._name,
                                         LineRead(), place, place.empty() ? "" : ": ",
                                         Quoted(key)));
        }
        // Stored data keeps the last of a key given twice.
        object.pending = given != members.end() ? static_cast<std::size_t>(given - members.begin())
                                                : members.size();
        if (given == members.end()) {
            if (!object.keys.empty()) {
                object.keys.emplace(key, members.size());
            }
            members.emplace_back(std::move(key), nullptr);
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        // The parser has come as far as the character before `position`; past the end of the text
        // when it wanted more.
        const std::size_t last = std::min(position, _text.size() + 1) - (position > 0 ? 1 : 0);
        // A number beyond any that a field holds is the one mistake that the parser calls out of
        // range.
        if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr) {
            throw AssetError(fmt::format("{}:{}: {}", _document._name, PlaceAt(last).line,
                                         NumberOutOfRange(token)));
        }
        // A token that breaks off is at fault where it does, and so the parser quotes what it
        // read of it; a whole one that comes where it may not is at fault where it begins.
        const std::string problem = ParserProblem(error);
        const bool brokenOff = problem.find("; last read: ") != std::string::npos;
        const TextPlace place = PlaceAt(brokenOff ? last : TokenStart(_text, last));
        throw AssetError(
            fmt::format("{}:{}:{}: {}", _document._name, place.line, place.column, problem));
    }

    Json TakeRoot() { return std::move(_root); }
    std::vector<int> TakeLines() { return std::move(_lines); }
    std::unordered_map<std::size_t, std::string> TakeFractions() { return std::move(_fractions); }

private:
    /// An object or a list that the parser is within.
    struct OpenValue {
        Json* value;
        /// Of an object: where the member whose value comes next is, and, once it has many, where
        /// each key is.
        std::size_t pending = 0;
        std::unordered_map<std::string, std::size_t> keys;
    };

    /// The member of the open object that has the key, or its end. An object of a few keys is
    /// searched as it is, a larger one through an index of them, built when it grows large.
    static Json::object_t::iterator FindKey(OpenValue& object, const std::string& key) {
        constexpr std::size_t FewKeys = 8;
        Json::object_t& members = object.value->get_ref<Json::object_t&>();
        if (members.size() < FewKeys) {
            return std::ranges::find(members, key, [](const auto& member) -> const std::string& {
                return member.first;
            });
        }
        if (object.keys.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                object.keys.emplace((members.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
            }
        }
        const auto found = object.keys.find(key);
        return found == object.keys.end()
                   ? members.end()
                   : members.begin() + static_cast<std::ptrdiff_t>(found->second);
    }

    /// Where the value that has just been read goes.
    Json& Slot(Json value) {
        if (_open.empty()) {
            return _root = std::move(value);
        }
        OpenValue& parent = _open.back();
        if (parent.value->is_array()) {
            return parent.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
        }
        Json& slot = (parent.value->get_ref<Json::object_t&>().begin() +
                      static_cast<std::ptrdiff_t>(parent.pending))
                         ->second;
        return slot = std::move(value);
    }

    bool Add(Json value) {
        ++_added;
        NoteLine();
        Slot(std::move(value));
        return true;
    }

    bool Enter(Json value) {
        if (_open.size() >= MaxNesting) {
            throw AssetError(fmt::format("{}:{}: lists and objects nest deeper than {}",
                                         _document._name, LineRead(), MaxNesting));
        }
        ++_added;
        NoteLine();
        _open.push_back({&Slot(std::move(value))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    void NoteLine() {
        if (_isAsset) {
            _lines.push_back(LineRead());
        }
    }

    /// The line of the last character read, which is the last one of the token just read, or the
    /// blank after a number.
    int LineRead() {
        return PlaceAt(static_cast<std::size_t>(std::max(_reading.furthest - 1, _text.data()) -
                                                _text.data()))
            .line;
    }

    /// Counted on from the place asked for before, as the parser only reads on.
    TextPlace PlaceAt(std::size_t offset) { return _places.At(offset); }

    /// The way to the innermost open value, such as `children[1] (c)`.
    std::string PlaceOfOpen() const {
        std::string place;
        for (std::size_t i = 1; i < _open.size(); ++i) {
            const Json& parent = *_open[i - 1].value;
            place += parent.is_array()
                         ? fmt::format("[{}]{}", parent.size() - 1, LabelOf(*_open[i].value))
                         : "." + Printable((parent.get_ref<const Json::object_t&>().begin() +
                                            static_cast<std::ptrdiff_t>(_open[i - 1].pending))
                                               ->first);
        }
        return place.starts_with('.') ? place.substr(1) : place;
    }

    const JsonDocument& _document;
    std::string_view _text;
    const Reading& _reading;
    TextPlaces _places;
    bool _isAsset;
    Json _root;
    std::vector<OpenValue> _open;
    std::vector<int> _lines;
    /// How many values have been read so far.
    std::size_t _added = 0;
    std::unordered_map<std::size_t, std::string> _fractions;
};

JsonDocument::JsonDocument(std::string name, std::string_view text, UnknownFields unknownFields)
    : _name(std::move(name)), _unknownFields(unknownFields), _tree(std::make_unique<Tree>()) {
    const char* const start = text.data();
    Reading reading{start, _name};
    Builder builder(*this, text, reading);
    try {
        Json::sax_parse(TrackedChar(start, &reading), TrackedChar(start + text.size(), &reading),
                        &builder);
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: {}", _name, ParserProblem(error)));
    }
    _tree->root = builder.TakeRoot();
    _tree->lines = builder.TakeLines();
    _tree->fractions = builder.TakeFractions();
}

JsonDocument::~JsonDocument() = default;

AssetNode JsonDocument::Root() const {
    return {this, &_tree->root, nullptr};
}

std::optional<int> JsonDocument::LineOf(std::size_t index) const {
    return index < _tree->lines.size() ? std::optional(_tree->lines[index]) : std::nullopt;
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
    Expect(json.is_number(), "a whole number");
    // The parser reads a number with a point or an exponent, such as 100.0 or 1e2, as a fraction,
    // and one too large for its integers too; what counts is the value.
    bool outside = false;
    if (json.is_number_unsigned()) {
        outside = max < 0 || json.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    } else if (json.is_number_integer()) {
        outside = json.get<std::int64_t>() < min || json.get<std::int64_t>() > max;
    } else {
        outside = json.get<double>() < static_cast<double>(min) ||
                  json.get<double>() > static_cast<double>(max);
    }
    if (outside) {
        Fail(fmt::format("expected a number from {} to {}, not {}", min, max, json.dump()));
    }
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        Expect(std::trunc(value) == value && WrittenFraction() == nullptr, "a whole number");
        return static_cast<std::int64_t>(value);
    }
    return json.get<std::int64_t>();
}

double AssetNode::Number() const {
    Expect(IsNumber(), "a number");
    const auto value = ValueAt(_value).get<double>();
    if (std::abs(value) > LargestNumber) {
        Fail(NumberOutOfRange(ValueAt(_value).dump()));
    }
    return value;
}

const std::string& AssetNode::Text() const {
    Expect(IsText(), "a text");
    return ValueAt(_value).get_ref<const std::string&>();
}

std::size_t AssetNode::Choice(std::span<const std::string_view> names) const {
    const auto found = IsText() ? std::ranges::find(names, Text()) : names.end();
    if (found == names.end()) {
        Fail(fmt::format("expected one of \"{}\", not {}", fmt::join(names, "\", \""), Given()));
    }
    return found - names.begin();
}

void AssetNode::Numbers(std::span<float> values) const {
    if (!IsArray() || Size() != values.size()) {
        Fail(fmt::format("expected a list of {} numbers, not {}", values.size(), Given()));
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
            FailAtMember(key, fmt::format("no field {}", Quoted(key)));
        }
    }
}

void AssetNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    ForEachMember([&](const std::string& key, const AssetNode&) {
        if (std::ranges::find(keys, key) == keys.end()) {
            FailAtMember(key, fmt::format("no field {}", Quoted(key)));
        }
    });
}

void AssetNode::ExpectType(const TypeInfo& type) const {
    const std::string problem = fmt::format(R"(expected "type": "{}")", type.Name());
    if (!Has("type")) {
        Fail(problem);
    }
    if (Member("type").Text() != type.Name()) {
        Member("type").Fail(problem);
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
    // A scene placed by a template, such as a level, would bring a second game along, its
    // managers and all. A scene may be made from another one, with changes.
    if (path.starts_with(SceneFolder) && !_document->_name.starts_with(SceneFolder) &&
        (type.IsA(TypeOf<Template>()) || type.IsA(TypeOf<Blueprint>()))) {
        Fail(fmt::format("{} is a scene, which the game loads whole and never places", path));
    }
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
        Fail(fmt::format("no object has the id {}", Quoted(Text())));
    }
    if (object->GetType().IsA(type)) {
        return *object;
    }
    Component* component = object->GetComponent(type);
    if (component == nullptr) {
        Fail(fmt::format("{} has no {}", Quoted(Text()), type.Name()));
    }
    return *component;
}

std::string AssetNode::Where() const {
    return WhereWithLineOf(_value);
}

std::string AssetNode::WhereWithLineOf(const void* value) const {
    const Positions& positions = _document->_tree->PositionsOfValues();
    std::string place = PlaceOf(ValueAt(_value), positions);
    if (place.starts_with('.')) {
        place.erase(0, 1);
    }
    const auto at = positions.find(&ValueAt(value));
    const std::optional<int> line =
        at != positions.end() ? _document->LineOf(at->second.order) : std::nullopt;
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

void AssetNode::FailAtMember(const std::string& key, std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", WhereWithLineOf(&*ValueAt(_value).find(key)), problem));
}

void AssetNode::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("expected {}, not {}", kind, Given()));
    }
}

std::string AssetNode::Given() const {
    const Json& json = ValueAt(_value);
    if (json.is_array()) {
        return fmt::format("a list of {}", json.size());
    }
    if (json.is_object()) {
        return "an object";
    }
    const std::string* fraction = json.is_number_float() ? WrittenFraction() : nullptr;
    std::string text =
        fraction != nullptr ? *fraction : json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > LongestToken) {
        text = text.substr(0, LongestToken - 3) + "...";
    }
    return text;
}

const std::string* AssetNode::WrittenFraction() const {
    const std::unordered_map<std::size_t, std::string>& fractions = _document->_tree->fractions;
    if (fractions.empty()) {
        return nullptr;
    }
    const Positions& positions = _document->_tree->PositionsOfValues();
    const auto at = positions.find(&ValueAt(_value));
    const auto fraction =
        at != positions.end() ? fractions.find(at->second.order) : fractions.end();
    return fraction != fractions.end() ? &fraction->second : nullptr;
}

std::string ToJson(double value) {
    return Json(value).dump();
}

std::string Quoted(std::string_view text) {
    const std::string_view start = StartOf(text, LongestName);
    return ToJson(std::string(start)) + (start.size() < text.size() ? "..." : "");
}

std::string Printable(std::string_view text) {
    const bool plain = std::ranges::none_of(
        text, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
    const std::string_view start = StartOf(text, LongestName);
    return !plain ? Quoted(text) : std::string(start) + (start.size() < text.size() ? "..." : "");
}

std::string ToJson(const std::string& value) {
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
