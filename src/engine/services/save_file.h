#pragma once

#include <string>

#include "engine/services/key_value_store.h"

namespace engine {

class Disk;

/// The file save.json: one flat JSON object, which is always whole.
class SaveFile {
public:
    struct Contents {
        StoredValues values;
        /// A sentence for the player when there was a file but it could not be read.
        std::string complaint;
    };

    SaveFile(Disk& disk, std::string folder);

    /// A file that cannot be read is set aside under another name, and gives no values.
    Contents Read();

    /// Replaces the file in one step that survives a power cut. When it throws std::system_error,
    /// the file is the old one or the new one.
    void Write(const StoredValues& values);

    /// Whether an unreadable file could not be moved. Write fails for as long as that lasts.
    bool IsBlocked() const { return _blocked; }

private:
    /// Returns the file's new path.
    std::string SetAside();

    Disk& _disk;
    std::string _folder;
    std::string _path;
    bool _blocked = false;
};

} // namespace engine
