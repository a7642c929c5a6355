#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where asset files come from. File names are relative, with slashes and with their extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The file's bytes; nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& fileName) const = 0;
    /// Every file, sorted.
    virtual std::vector<std::string> List() const = 0;
};

/// The files below a folder, but for hidden ones, those in hidden folders and backups ending in
/// "~", which an author's tools leave there.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string folder) : _folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& fileName) const override;
    std::vector<std::string> List() const override;

private:
    std::string _folder;
};

} // namespace engine
