#include "backends/posix/system_calls.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backends {

SystemCalls SystemCalls::Real() {
    return {
        .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        .read = [](int descriptor, void* buffer,
                   std::size_t size) { return ::read(descriptor, buffer, size); },
        .write = [](int descriptor, const void* bytes,
                    std::size_t size) { return ::write(descriptor, bytes, size); },
        .fsync = [](int descriptor) { return ::fsync(descriptor); },
        .close = [](int descriptor) { return ::close(descriptor); },
        .stat = [](const char* path, struct stat* status) { return ::stat(path, status); },
        .fchmod = [](int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); },
        .fchown = [](int descriptor, uid_t owner,
                     gid_t group) { return ::fchown(descriptor, owner, group); },
        .rename = [](const char* from, const char* to) { return std::rename(from, to); },
        .unlink = [](const char* path) { return ::unlink(path); },
        .mkdir = [](const char* path, mode_t mode) { return ::mkdir(path, mode); },
        .flock = [](int descriptor, int operation) { return ::flock(descriptor, operation); },
    };
}

} // namespace backends
