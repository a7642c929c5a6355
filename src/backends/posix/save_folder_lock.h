#pragma once

#include <string>
#include <vector>

#include "backends/posix/system_calls.h"

namespace backends {

/// Holds a save folder for as long as it lives, so that no second game writes there meanwhile. The
/// system lets go of it when the process ends, however it ends, so a game that was killed holds
/// nothing.
class SaveFolderLock {
public:
    /// Makes the folder where it is missing. Throws std::runtime_error, with a sentence that names
    /// the folder, where another game holds it, or the folder that save.json leads into. Where the
    /// folder cannot be made or held (a folder below a file, a file system without locks), nothing
    /// is held and the game plays on: its saves then say what fails.
    explicit SaveFolderLock(const std::string& folder,
                            const SystemCalls& calls = SystemCalls::Real());
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    /// Keeps the lock on `descriptor`, or closes it where it cannot be locked. Throws
    /// std::runtime_error with `heldSentence` where another holds it.
    void Hold(int descriptor, const std::string& heldSentence);
    void Release();

    SystemCalls _calls;
    std::vector<int> _descriptors;
};

} // namespace backends
