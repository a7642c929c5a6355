#include "backends/posix/save_folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "backends/posix/posix_disk.h"

namespace backends {
namespace {

std::string HeldSentence(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::path whole = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!whole.has_filename() && whole.has_relative_path()) {
        whole = whole.parent_path();
    }
    return fmt::format(
        "another game that is running holds the save folder {}, and only one at a "
        "time may play with it",
        whole.string());
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::string& folder, SystemCalls calls)
    : _calls(std::move(calls)) {
    if (folder.empty()) {
        return;
    }
    try {
        PosixDisk(_calls).MakeFolder(folder);
    } catch (const std::system_error&) {
        return;
    }
    // The folder itself is held, which takes nothing written there and serves whatever lies in
    // it: a lock file that has become a folder, or another user's, cannot be opened.
    Hold(_calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), folder);
    // And a file of its own, which stays empty so that no save ever replaces it, for the file
    // systems that lock only what is open for writing.
    const std::string path = folder + "/save.lock";
    int descriptor = _calls.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A folder that may only be read is still held, by the file that an earlier run made.
        descriptor = _calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    }
    Hold(descriptor, folder);
}

void SaveFolderLock::Hold(int descriptor, const std::string& folder) {
    if (descriptor < 0) {
        return;
    }
    int result = 0;
    while ((result = _calls.flock(descriptor, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR) {
    }
    if (result == 0) {
        _descriptors.push_back(descriptor);
        return;
    }
    const int error = errno;
    _calls.close(descriptor);
    if (error == EWOULDBLOCK) {
        Release();
        throw std::runtime_error(HeldSentence(folder));
    }
}

void SaveFolderLock::Release() {
    for (const int descriptor : std::exchange(_descriptors, {})) {
        _calls.close(descriptor);
    }
}

SaveFolderLock::~SaveFolderLock() {
    Release();
}

} // namespace backends
