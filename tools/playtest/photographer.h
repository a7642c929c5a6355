#pragma once

#include <set>
#include <string>

namespace playtest {

/// Saves pictures of the screen.
class Photographer {
public:
    /// With an empty folder it takes none.
    explicit Photographer(std::string folder) : _folder(std::move(folder)) {}

    bool IsAtWork() const { return !_folder.empty(); }

    /// Saves this frame as "<name>.png", unless there is a picture of that name already.
    void Take(const std::string& name);

private:
    std::string _folder;
    std::set<std::string> _taken;
};

} // namespace playtest
