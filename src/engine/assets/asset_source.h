#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where asset files come from. File names are relative, with slashes and with their extension.
class AssetSource {
public:
    /// Asked, with the name of the file, every ReadingStep bytes while a file is read or parsed:
    /// false ends that work with ReadingStopped, so that a program that is asked to stop need not
    /// wait for the end of a large file. It must be cheap.
    using GoOn = std::function<bool(std::string_view fileName)>;

    /// Bytes of reading or parsing between two questions: a millisecond's work or so.
    static constexpr std::size_t ReadingStep = std::size_t{1} << 20;

    /// With an empty `goOn`, every file is read to its end.
    explicit AssetSource(GoOn goOn = {}) : _goOn(std::move(goOn)) {}
    virtual ~AssetSource() = default;

    /// The file's bytes; nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& fileName) const = 0;
    /// Every file, sorted.
    virtual std::vector<std::string> List() const = 0;

    /// Throws ReadingStopped when the work on `fileName` is not to go on.
    void GoOnWith(std::string_view fileName) const;

private:
    GoOn _goOn;
};

/// Thrown where the reading or parsing of a file was not to go on. It is no fault of the file.
class ReadingStopped : public std::runtime_error {
public:
    explicit ReadingStopped(std::string_view fileName);
};

/// The files below a folder, but for hidden ones, those in hidden folders and backups ending in
/// "~", which an author's tools leave there.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::string folder, GoOn goOn = {})
        : AssetSource(std::move(goOn)), _folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& fileName) const override;
    std::vector<std::string> List() const override;

private:
    std::string _folder;
};

} // namespace engine
