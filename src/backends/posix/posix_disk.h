#pragma once

#include "backends/posix/system_calls.h"
#include "engine/services/disk.h"

namespace backends {

/// The machine's own file system.
class PosixDisk : public engine::Disk {
public:
    PosixDisk() : PosixDisk(SystemCalls::Real()) {}
    explicit PosixDisk(const SystemCalls& calls) : _calls(calls.RetriedWhenCutShort()) {}

    std::optional<std::string> Read(const std::string& path) override;
    std::optional<std::size_t> Size(const std::string& path) override;
    std::optional<std::string> ReadLink(const std::string& path) override;
    std::unique_ptr<engine::DiskFile> Create(const std::string& path,
                                             const std::string& like) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

protected:
    /// Each folder that it makes is the user's alone, as a desktop's data folders are.
    void CreateFolders(const std::string& path) override;

private:
    /// The status of what `path` leads to; nothing where there is nothing of that name.
    std::optional<struct stat> Status(const std::string& path) const;

    SystemCalls _calls;
};

} // namespace backends
