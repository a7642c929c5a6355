/*
 * Fills a table with the C library's calls, and derives from any such table a second one that
 * repeats interrupted calls. The derived table wraps copies of whatever the first holds, a test's
 * replacements included, and leaves the first unchanged.
 */
#include "backends/posix/system_calls.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backends {
namespace {

// Result must be signed, since a negative value is what marks failure.
template <class Result, class... Arguments>
std::function<Result(Arguments...)> Retried(std::function<Result(Arguments...)> call) {
    return [call = std::move(call)](Arguments... arguments) {
        Result result = call(arguments...);
        // The result is tested first, because a call that succeeds may leave an old EINTR in
        // errno. Only failures are repeated: a write that stops after 100 of 4096 bytes returns
        // 100, and the caller has to write the rest.
        while (result < 0 && errno == EINTR) {
            result = call(arguments...);
        }
        return result;
    };
}

} // namespace

SystemCalls SystemCalls::Real() {
    // Within this struct a plain open would name the member, so the :: is needed to reach the C
    // library. The entries must keep the order in which the struct declares them.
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

SystemCalls SystemCalls::RetriedWhenCutShort() const {
    return {
        .open = Retried(open),
        .read = Retried(read),
        .write = Retried(write),
        .fsync = Retried(fsync),
        .close = close,
        .stat = Retried(stat),
        .fchmod = Retried(fchmod),
        .fchown = Retried(fchown),
        .rename = Retried(rename),
        .unlink = Retried(unlink),
        .mkdir = Retried(mkdir),
        .flock = Retried(flock),
    };
}

} // namespace backends
