#include "engine/assets/asset_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> FolderAssetSource::Read(const std::string& fileName) const {
    const fs::path path = fs::path(_folder) / fileName;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // In steps, so that the reading of a large file can be left off.
    for (std::size_t done = 0; done < size; done += ReadingStep) {
        if (done > 0) {
            GoOnWith(fileName);
        }
        const std::size_t step = std::min(ReadingStep, size - done);
        if (!file.read(bytes.data() + done, static_cast<std::streamsize>(step))) {
            return std::nullopt;
        }
    }
    return bytes;
}

void AssetSource::GoOnWith(std::string_view fileName) const {
    if (_goOn && !_goOn(fileName)) {
        throw ReadingStopped(fileName);
    }
}

ReadingStopped::ReadingStopped(std::string_view fileName)
    : std::runtime_error(fmt::format("the reading of {} was stopped", fileName)) {}

namespace {

/// What an author's tools leave beside the content, and no content: hidden files and folders (an
/// editor's ".3.json.swp", ".DS_Store", ".git") and backups such as "3.json~".
bool IsLeftByTools(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with('.') || name.ends_with('~');
}

} // namespace

std::vector<std::string> FolderAssetSource::List() const {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(_folder, error);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (IsLeftByTools(entry->path())) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            names.push_back(entry->path().lexically_relative(_folder).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace engine
