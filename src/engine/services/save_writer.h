#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/services/save_file.h"

namespace engine {

/// Writes a SaveFile on another thread, one write at a time.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile file) : _file(std::move(file)) {}

    /// From Begin until Finish.
    bool IsWriting() const { return _write.valid(); }
    /// Whether Finish would return at once.
    bool CanFinish() const;

    void Begin(StoredValues values);
    /// Waits for the write. Returns why it failed, or nothing.
    std::optional<std::string> Finish();

    /// Only while there is no write.
    SaveFile& File() { return _file; }

private:
    SaveFile _file;
    /// Last, because its destructor waits for the thread that uses the file.
    std::future<void> _write;
};

} // namespace engine
