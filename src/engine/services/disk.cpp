#include "engine/services/disk.h"

#include <filesystem>
#include <vector>

namespace engine {

void Disk::MakeFolder(const std::string& path) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path folder = path; !folder.empty() && !Size(folder.string());
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) {
            break;
        }
    }
    CreateFolders(path);
    // A new folder's name is in the folder above it, which has to be synced for it to last.
    for (const std::filesystem::path& folder : missing) {
        SyncFolder(folder.has_parent_path() ? folder.parent_path().string() : ".");
    }
}

} // namespace engine
