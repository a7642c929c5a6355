/*
 * Runs a write of the SaveFile through a future, which is valid from Begin until Finish and so
 * doubles as the record that a write is pending.
 */
#include "engine/services/save_writer.h"

#include <chrono>

namespace engine {

bool SaveWriter::CanFinish() const {
    return IsWriting() && _write.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void SaveWriter::Begin(StoredValues values) {
    // Where no thread can be had, Finish does the writing.
    _write = std::async(std::launch::async | std::launch::deferred,
                        [this, snapshot = std::move(values)] { _file.Write(snapshot); });
}

std::optional<std::string> SaveWriter::Finish() {
    try {
        // Leaves the future invalid even when it throws, so a failed write ends IsWriting too.
        _write.get();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace engine
