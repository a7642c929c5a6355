#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace engine {

/// A missing or broken asset. The text names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a Validate throws to refuse one field; the loader adds the file and the place.
class FieldError : public std::invalid_argument {
public:
    FieldError(std::string_view field, std::string_view problem)
        : std::invalid_argument("field \"" + std::string(field) + "\" " + std::string(problem)) {}
};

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
