#include "backends/posix/posix_disk.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace backends {
namespace {

/// Rights for a file that replaces none; the user's umask takes its share.
constexpr mode_t NewFileMode = 0666;
/// Of a draft until it has the rights of the file that it replaces, which may be narrower.
constexpr mode_t DraftMode = 0600;
constexpr mode_t FolderMode = 0700;

[[noreturn]] void Throw(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

/// Runs a system call and throws if it fails.
template <class Call>
auto Checked(const std::string& path, const Call& call) {
    const auto result = call();
    if (result < 0) {
        Throw(path);
    }
    return result;
}

class PosixFile final : public engine::DiskFile {
public:
    PosixFile(const SystemCalls& calls, std::string path, int flags, mode_t mode = NewFileMode)
        : _calls(calls), _path(std::move(path)), _descriptor(Checked(_path, [&] {
              return _calls.open(_path.c_str(), flags | O_CLOEXEC, mode);
          })) {}
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    ~PosixFile() override {
        if (_descriptor >= 0) {
            _calls.close(_descriptor);
        }
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 4096> block{};
        while (const auto count = Checked(
                   _path, [&] { return _calls.read(_descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) override {
        // A write may take fewer bytes than it was given, a full disk's or a signal's doing.
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked(
                _path, [&] { return _calls.write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() override {
        Checked(_path, [&] { return _calls.fsync(_descriptor); });
    }

    void Close() override {
        // The descriptor is gone even when close fails, so this call must not be repeated.
        if (_calls.close(std::exchange(_descriptor, -1)) < 0) {
            Throw(_path);
        }
    }

    /// Gives the file the owner, where the system lets it, and then the rights of `model`, with
    /// the owner's right to read it.
    void TakeOwnerAndRightsOf(const struct stat& model) {
        // Only a file's owner with the right privileges may give it away, and only to a group of
        // theirs; an owner from outside the user namespace that the game runs in, which the system
        // shows as the overflow user, cannot be given at all. A file that stays the user's own
        // still gets the rights, which is what guards it.
        for (const uid_t owner : {model.st_uid, static_cast<uid_t>(-1)}) {
            if (_calls.fchown(_descriptor, owner, model.st_gid) == 0) {
                break;
            }
            if (errno != EPERM && errno != EINVAL) {
                Throw(_path);
            }
        }
        // Its owner may always read it: a save that cannot be read back is lost at the next start.
        Checked(_path,
                [&] { return _calls.fchmod(_descriptor, (model.st_mode & 07777) | S_IRUSR); });
    }

private:
    const SystemCalls& _calls;
    std::string _path;
    int _descriptor;
};

} // namespace

std::optional<struct stat> PosixDisk::Status(const std::string& path) const {
    struct stat status{};
    if (_calls.stat(path.c_str(), &status) == 0) {
        return status;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return std::nullopt;
    }
    Throw(path);
}

std::optional<std::string> PosixDisk::Read(const std::string& path) {
    if (!Size(path)) {
        return std::nullopt;
    }
    return PosixFile(_calls, path, O_RDONLY).ReadAll();
}

std::optional<std::size_t> PosixDisk::Size(const std::string& path) {
    const auto status = Status(path);
    return status ? std::optional<std::size_t>(status->st_size) : std::nullopt;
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
    std::filesystem::path folder;
    for (const std::filesystem::path& name : std::filesystem::path(path)) {
        folder /= name;
        const auto status = Status(folder);
        if (status && S_ISDIR(status->st_mode)) {
            continue;
        }
        // One that another made meanwhile serves as well.
        if (_calls.mkdir(folder.c_str(), FolderMode) < 0 && errno != EEXIST) {
            Throw(folder);
        }
    }
    const auto status = Status(path);
    if (!status || !S_ISDIR(status->st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::not_a_directory), path);
    }
}

std::unique_ptr<engine::DiskFile> PosixDisk::Create(const std::string& path,
                                                    const std::string& like) {
    // Emptying the old file instead would write through a link or a second name that it has, and
    // mix our bytes with those of any other writer that still has it open.
    Remove(path);
    auto model = Status(like);
    if (model && !S_ISREG(model->st_mode)) {
        model.reset();
    }
    auto file = std::make_unique<PosixFile>(_calls, path, O_WRONLY | O_CREAT | O_EXCL,
                                            model ? DraftMode : NewFileMode);
    if (model) {
        file->TakeOwnerAndRightsOf(*model);
    }
    return file;
}

void PosixDisk::Append(const std::string& path, std::string_view bytes) {
    PosixFile file(_calls, path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    file.Close();
}

void PosixDisk::Rename(const std::string& from, const std::string& to) {
    Checked(to, [&] { return _calls.rename(from.c_str(), to.c_str()); });
}

void PosixDisk::Remove(const std::string& path) {
    Checked(path, [&] { return _calls.unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void PosixDisk::SyncFolder(const std::string& path) {
    PosixFile(_calls, path, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace backends
