#include "backends/posix/save_folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "backends/posix/posix_disk.h"

namespace backends {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    try {
        PosixDisk().MakeFolder(folder);
    } catch (const std::system_error&) {
        return;
    }
    // The lock is on a file of its own, which stays empty, so that no save ever replaces it.
    const std::string path = folder + "/save.lock";
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A folder that may only be read is still held, by the file that an earlier run made.
        _descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        return;
    }
    int result = 0;
    while ((result = flock(_descriptor, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR) {
    }
    if (result == 0) {
        return;
    }
    const int error = errno;
    close(_descriptor);
    _descriptor = -1;
    if (error == EWOULDBLOCK) {
        std::error_code ignored;
        std::filesystem::path whole = std::filesystem::absolute(folder, ignored).lexically_normal();
        if (!whole.has_filename() && whole.has_relative_path()) {
            whole = whole.parent_path();
        }
        throw std::runtime_error(
            fmt::format("another game that is running holds the save folder "
                        "{}, and only one at a time may play with it",
                        whole.string()));
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace backends
