#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/key_value_store.h"

namespace engine {

class Disk;

/// The file save.json: one flat JSON object, which is always whole. It may be a symbolic link,
/// which then stays one: what it leads to is read and replaced.
class SaveFile {
public:
    struct Contents {
        /// Every entry that could be read and held.
        StoredValues values;
        /// Sentences for the player: one for each entry that is left out and one for a file that
        /// ends early, or one for a file that could not be read at all.
        std::vector<std::string> complaints;
    };

    SaveFile(Disk& disk, std::string folder);

    /// Takes each entry that is an integer, a float or a text, and leaves out the others alone.
    /// Where something is left out, the file as it was is kept aside first (KeepAside). Where
    /// save.json is a link that leads to no file that can be read, nothing is saved over it for as
    /// long as this object lasts.
    Contents Read();

    /// Keeps the file as Read found it under save.unreadable-N.json, once, so that nothing that it
    /// held is lost when it is replaced. Returns the path of that copy; nothing where Read found
    /// no file. Throws std::system_error; Write then fails until a copy has been made.
    std::optional<std::string> KeepAside();

    /// Replaces the file in one step that survives a power cut once this returns: where save.json
    /// is a link, the file that it leads to, in that file's own folder. When it throws
    /// std::system_error, the file is the old one or the new one.
    void Write(const StoredValues& values);

    /// Whether Write fails: a copy of the file as it was is owed, or save.json is a link that could
    /// not be followed at the start.
    bool IsBlocked() const { return _copyOwed || _brokenLink.has_value(); }

    /// The file that save.json leads to through its links, each read from its own folder; save.json
    /// itself where it is no link. Throws std::system_error for links that go round in a circle.
    std::string LinkedFile();

private:
    /// The first save.unreadable-N.json that holds these bytes or is free; the first free one for
    /// null.
    std::string CopyPath(const std::string* bytes);
    /// Writes a whole file in place of `path` by way of `draft`, a file beside it, in steps that
    /// survive a power cut. The new file has the rights and owner of `like`.
    void Replace(const std::string& path, const std::string& draft, const std::string& bytes,
                 const std::string& like);

    Disk& _disk;
    std::string _folder;
    std::string _path;
    /// The bytes of the file as Read found it; nothing where there was none, or where it could
    /// not even be read, and so has to be moved aside whole.
    std::optional<std::string> _original;
    bool _unreadable = false;
    bool _copyOwed = false;
    /// Where the file as it was has been kept.
    std::optional<std::string> _keptAs;
    /// Why nothing is saved over save.json: it is a link that could not be followed, or whose file
    /// could not be read, at the start.
    std::optional<std::system_error> _brokenLink;
};

} // namespace engine
