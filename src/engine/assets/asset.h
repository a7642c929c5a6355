#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

/// A missing or broken asset. The text names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a Validate throws to refuse one field, or one entry of it; the loader adds the file, the
/// line and the place of the value that it names, or of the object where the file leaves it out.
class FieldError : public std::invalid_argument {
public:
    FieldError(std::string_view field, std::string_view problem);

    /// Narrows the error to the entry of the field's list at `index`, or of its object at `key`.
    FieldError& At(std::size_t index);
    FieldError& At(std::string_view key);

    /// Names the field that this one is weighed against, such as the start of a range whose end
    /// it is: a file that gives only that one is as much at fault.
    FieldError& Against(std::string_view field);

    /// The field first, then the entries within it.
    const std::vector<std::string>& Path() const { return _path; }
    /// The field named by Against, or "".
    const std::string& Other() const { return _other; }
    /// What is wrong, without the field: "must be above zero".
    const std::string& Problem() const { return _problem; }
    /// Such as `field "colors._Colr" names no value of the shader`.
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::vector<std::string> _path;
    std::string _other;
    std::string _problem;
    std::string _text;
};

/// Refuses a range whose end, in `endField`, lies before its start, in `startField`.
void RequireInOrder(std::string_view startField, double start, std::string_view endField,
                    double end);
/// Refuses a range given as [start, end] in one field.
void RequireInOrder(std::string_view field, double start, double end);

struct AssetFile {
    /// Below the asset folder, with its extension.
    std::string name;
    std::string bytes;
};

/// Marks a kind of asset whose files are not JSON, such as `FileExtension{".wav"}`.
struct FileExtension {
    std::string_view text;
};

/// Data that is loaded once from a file and shared through std::shared_ptr.
class Asset : public Typed, public std::enable_shared_from_this<Asset> {
    ENGINE_TYPE(Asset, Typed)

public:
    /// Such as "Levels/7"; empty for an asset that was made by code.
    const std::string& Path() const { return _path; }
    /// The last part of the path, unless it has been set.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    Asset() = default;

    /// Reads a JSON object of the described fields. A kind with a format of its own overrides
    /// this, and throws for a broken file. Validate runs afterwards.
    virtual void Load(const AssetFile& file);

private:
    friend class AssetLibrary;

    std::string _path;
    std::string _name;
};

} // namespace engine
