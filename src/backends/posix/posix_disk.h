#pragma once

#include "engine/services/disk.h"

namespace backends {

/// The machine's own file system.
class PosixDisk : public engine::Disk {
public:
    std::optional<std::string> Read(const std::string& path) override;
    std::optional<std::size_t> Size(const std::string& path) override;
    std::optional<std::string> ReadLink(const std::string& path) override;
    std::unique_ptr<engine::DiskFile> Create(const std::string& path) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

protected:
    void CreateFolders(const std::string& path) override;
};

} // namespace backends
