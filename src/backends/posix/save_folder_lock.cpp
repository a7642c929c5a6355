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
#include "engine/services/save_file.h"

namespace backends {
namespace {

std::string Whole(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::path whole = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!whole.has_filename() && whole.has_relative_path()) {
        whole = whole.parent_path();
    }
    return whole.string();
}

bool SameFolder(const SystemCalls& calls, const std::string& one, const std::string& other) {
    struct stat first{};
    struct stat second{};
    return calls.stat(one.c_str(), &first) == 0 && calls.stat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::string& folder, const SystemCalls& calls)
    : _calls(calls.RetriedWhenCutShort()) {
    if (folder.empty()) {
        return;
    }
    PosixDisk disk(calls);
    try {
        disk.MakeFolder(folder);
    } catch (const std::system_error&) {
        return;
    }
    // The folder itself is held, which takes nothing written there and serves whatever lies in
    // it: a lock file that has become a folder, or another user's, cannot be opened.
    const std::string held = fmt::format(
        "another game that is running holds the save folder {}, and only one at a time may play "
        "with it",
        Whole(folder));
    Hold(_calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), held);

    // A save.json that is a link is replaced in the folder of the file that it leads to, where a
    // game on another save folder may write as well.
    std::string linked;
    try {
        linked = std::filesystem::path(engine::SaveFile(disk, folder).LinkedFile()).parent_path();
    } catch (const std::system_error&) {
        // A link that cannot be followed is said by the save file, which saves nothing over it.
    }
    if (!linked.empty() && !SameFolder(_calls, linked, folder)) {
        Hold(_calls.open(linked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0),
             fmt::format("another game that is running holds the folder {}, where {}/save.json "
                         "leads, and only one at a time may play with it",
                         Whole(linked), Whole(folder)));
    }

    // And a file of its own, which stays empty so that no save ever replaces it, for the file
    // systems that lock only what is open for writing.
    const std::string path = folder + "/save.lock";
    int descriptor = _calls.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A folder that may only be read is still held, by the file that an earlier run made.
        descriptor = _calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    }
    Hold(descriptor, held);
}

void SaveFolderLock::Hold(int descriptor, const std::string& heldSentence) {
    if (descriptor < 0) {
        return;
    }
    if (_calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        _descriptors.push_back(descriptor);
        return;
    }
    const int error = errno;
    _calls.close(descriptor);
    if (error == EWOULDBLOCK) {
        Release();
        throw std::runtime_error(heldSentence);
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
