/*
 * Builds the errors that name a bad field, refuses ranges that run backwards, and loads a JSON
 * asset through its described fields. A FieldError carries its path step by step, so that a
 * catcher can find the value in the file.
 */
#include "engine/assets/asset.h"

#include <fmt/format.h>

#include "engine/assets/asset_node.h"

namespace engine {

FieldError::FieldError(std::string_view field, std::string_view problem)
    : std::invalid_argument(std::string(problem)),
      _path{std::string(field)},
      _problem(problem),
      _text("field \"" + std::string(field) + "\" " + std::string(problem)) {}

FieldError& FieldError::At(std::size_t index) {
    return At(std::to_string(index));
}

FieldError& FieldError::At(std::string_view key) {
    _path.emplace_back(key);
    std::string path = _path.front();
    for (std::size_t i = 1; i < _path.size(); ++i) {
        path += "." + _path[i];
    }
    // The text is built anew from the whole path: "fade" narrowed by At(1) reads as field
    // "fade.1".
    _text = "field \"" + path + "\" " + _problem;
    return *this;
}

FieldError& FieldError::Against(std::string_view field) {
    _other = field;
    return *this;
}

namespace {

/// A number as an asset would write it: most fields are floats, and 3.4 should not read as
/// 3.4000000953674316.
std::string Written(double value) {
    // A value that came from a float survives the round trip and prints in the float's short form;
    // any other prints as a double.
    const auto single = static_cast<float>(value);
    return static_cast<double>(single) == value ? fmt::format("{}", single)
                                                : fmt::format("{}", value);
}

} // namespace

void RequireInOrder(std::string_view startField, double start, std::string_view endField,
                    double end) {
    // An end equal to its start passes.
    if (end < start) {
        throw FieldError(endField, fmt::format("ends at {} before {} begins, at {}", Written(end),
                                               startField, Written(start)))
            .Against(startField);
    }
}

void RequireInOrder(std::string_view field, double start, double end) {
    if (end < start) {
        // The list is [start, end], so index 1 blames the end.
        throw FieldError(
            field, fmt::format("ends at {} before it begins, at {}", Written(end), Written(start)))
            .At(1);
    }
}

void Asset::Load(const AssetFile& file) {
    const JsonDocument document(file.name, file.bytes);
    const AssetNode root = document.Root();
    const TypeInfo& type = GetType();
    root.ExpectType(type);
    // The type has been checked above, so its key is skipped here and not refused as an unknown
    // field.
    root.ReadFields(type, static_cast<Typed*>(this), "type");
    root.CheckLeftOutFields(type, static_cast<Typed*>(this));
}

} // namespace engine
