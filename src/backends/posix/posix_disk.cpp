#include "backends/posix/posix_disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backends {
namespace {

/// Runs a system call, again if a signal cuts it short, and throws if it fails.
template <class Call>
auto Checked(const std::string& path, const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return result;
}

class PosixFile final : public engine::DiskFile {
public:
    PosixFile(std::string path, int flags)
        : _path(std::move(path)),
          _descriptor(
              Checked(_path, [&] { return open(_path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    ~PosixFile() override {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 4096> block{};
        while (const auto count =
                   Checked(_path, [&] { return read(_descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                Checked(_path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() override {
        Checked(_path, [&] { return fsync(_descriptor); });
    }

    void Close() override {
        // The descriptor is gone even when close fails, so this call must not be repeated.
        if (close(std::exchange(_descriptor, -1)) < 0) {
            throw std::system_error(errno, std::generic_category(), _path);
        }
    }

private:
    std::string _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> PosixDisk::Read(const std::string& path) {
    if (!Size(path)) {
        return std::nullopt;
    }
    return PosixFile(path, O_RDONLY).ReadAll();
}

std::optional<std::size_t> PosixDisk::Size(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) == 0) {
        return status.st_size;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return std::nullopt;
    }
    throw std::system_error(errno, std::generic_category(), path);
}

std::optional<std::string> PosixDisk::ReadLink(const std::string& path) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (!error) {
        return target.string();
    }
    if (error == std::errc::invalid_argument || error == std::errc::no_such_file_or_directory ||
        error == std::errc::not_a_directory) {
        return std::nullopt;
    }
    throw std::system_error(error, path);
}

void PosixDisk::CreateFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw std::system_error(error, path);
    }
}

std::unique_ptr<engine::DiskFile> PosixDisk::Create(const std::string& path) {
    // Emptying the old file instead would mix our bytes with those of a second running game.
    Remove(path);
    return std::make_unique<PosixFile>(path, O_WRONLY | O_CREAT | O_EXCL);
}

void PosixDisk::Append(const std::string& path, std::string_view bytes) {
    PosixFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    file.Close();
}

void PosixDisk::Rename(const std::string& from, const std::string& to) {
    Checked(to, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void PosixDisk::Remove(const std::string& path) {
    Checked(path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void PosixDisk::SyncFolder(const std::string& path) {
    PosixFile(path, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace backends
