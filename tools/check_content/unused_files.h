#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check_content/level_rules.h"
#include "engine/assets/asset_source.h"

namespace content {

/// The files of another source, noting each file that is read from it: what a run of the game
/// reads is what it loads, by whatever way it comes to a file. Whether the work on a file goes on,
/// its parse in a run over this source among it, is for the other source to say.
class NotedReads : public engine::AssetSource {
public:
    explicit NotedReads(std::shared_ptr<const engine::AssetSource> files)
        : AssetSource([files](std::string_view fileName) {
              files->GoOnWith(fileName);
              return true;
          }),
          _files(std::move(files)) {}

    std::optional<std::string> Read(const std::string& fileName) const override;
    std::vector<std::string> List() const override { return _files->List(); }

    /// Those read so far, whether they were there or not.
    std::set<std::string> Noted() const;

private:
    std::shared_ptr<const engine::AssetSource> _files;
    mutable std::mutex _guard;
    mutable std::set<std::string> _noted;
};

/// Names each file of `assets` that the game never loads: one that a run of the game that started
/// and loaded every level did not read (`read`), that its code does not load by name at another
/// moment (`loadedByName`, paths such as "Shaders/Normals"), and that nothing of those names, in
/// turn, as a JSON text or a shader's #include does. Each is named once, at its file, with what
/// would have to name it; a file that has a mistake named already, or one of `namedElsewhere`, is
/// passed by. When a file that the game loads cannot be read as JSON, what it names is unknown, and
/// nothing is named.
void CheckEveryFileIsLoaded(const engine::AssetSource& assets, const std::set<std::string>& read,
                            const std::vector<std::string_view>& loadedByName,
                            const std::set<std::string>& namedElsewhere, Mistakes& found);

} // namespace content
