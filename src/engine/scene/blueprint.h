#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A template file with all that it places, flattened into a list of objects to build. It points
/// into the parsed files, and reads the fields from there for each copy.
class Blueprint final : public Asset {
    ENGINE_TYPE(Blueprint, Asset)

public:
    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    /// A whole tree outside the scene, its root first. Throws AssetError.
    ObjectList Build() const;
    /// Checks the required fields and runs every component's Validate on a tree from Build.
    void Check(const ObjectList& tree) const;
    /// The template that this file places whose root is the object at `index` of a tree from
    /// Build, as the file places it; null for an object written out in a file.
    const Blueprint* PlacedAt(std::size_t index) const {
        return index < _objects.size() ? _objects[index].placed : nullptr;
    }

private:
    class Scope;

    /// A JSON object that sets fields, and where the ids of its file start in the list.
    struct Settings {
        AssetNode node;
        const Blueprint* file;
        int firstObject;
    };

    struct ComponentPlan {
        const TypeInfo* type;
        /// The template's own first, then those of whoever placed it.
        std::vector<Settings> settings;
    };

    struct ObjectPlan {
        std::string name;
        int parent = -1;
        int depth = 0;
        int layer = 0;
        bool active = true;
        bool hasRect = false;
        std::vector<AssetNode> poses;
        std::vector<ComponentPlan> components;
        /// The template whose root this is, as the outermost file that places it names it.
        const Blueprint* placed = nullptr;
    };

    /// What an id of this file names.
    struct Named {
        int object;
        /// The template placed there, if any; its ids count from `object`.
        const Blueprint* placed;
    };

    void Load(const AssetFile& file) override;
    void AddObject(const AssetNode& node, int parent, int depth);
    const Blueprint& PlaceTemplate(const AssetNode& path, int parent, int depth);
    void ApplyKey(int object, const std::string& key, const AssetNode& value);
    void ApplyComponents(int object, const std::string& typeName, const AssetNode& value);
    void ApplyOverrides(int object, const Blueprint& placed, const AssetNode& overrides);
    std::optional<int> IndexOf(std::string_view id) const;

    std::optional<JsonDocument> _document;
    std::vector<std::shared_ptr<const Blueprint>> _placed;
    std::vector<ObjectPlan> _objects;
    std::map<std::string, Named, std::less<>> _ids;
};

} // namespace engine
