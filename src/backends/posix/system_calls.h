#pragma once

#include <cstddef>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

namespace backends {

/// The calls that PosixDisk and SaveFolderLock make of the system, each as the C library has it: -1
/// with errno set on failure. The real ones by default; a test puts its own in place of some, to
/// watch what the disk asks for and in which order, or to make the system fail as a full or broken
/// disk does.
struct SystemCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, void* buffer, std::size_t size)> read;
    std::function<ssize_t(int descriptor, const void* bytes, std::size_t size)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* path, struct stat* status)> stat;
    std::function<int(int descriptor, mode_t mode)> fchmod;
    std::function<int(int descriptor, uid_t owner, gid_t group)> fchown;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
    std::function<int(const char* path, mode_t mode)> mkdir;
    std::function<int(int descriptor, int operation)> flock;

    /// Those of the C library.
    static SystemCalls Real();

    /// These calls, each made again for as long as a signal cuts it short (EINTR), so that a signal
    /// that a handler takes, the game's or a library's, never fails a save or lets go of a lock.
    /// But close, whose descriptor is gone however it ends: a second close could close another's.
    SystemCalls RetriedWhenCutShort() const;
};

} // namespace backends
