/*
 * Reads a template file into a flat list of object plans and builds object trees from it. Loading
 * makes no scene objects: it walks the nodes, copies in the plans of placed templates, and notes
 * which nodes set which pose or component. Build then makes one object for each plan, at the same
 * index, and Check goes over such a tree to report bad values at the node that gave them. Parents
 * come before their children in the list, and settings stay in the order they were added, so later
 * ones win.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Far beyond any real scene. They keep a runaway file from exhausting the stack or the memory.
constexpr int MaxDepth = 64;
constexpr std::size_t MaxObjects = 50'000;

bool IsPoseKey(std::string_view key) {
    return key == "position" || key == "rotation" || key == "scale" || key == "rect";
}

// The node is a whole object entry or override, so keys that are not about the pose are passed
// over. Build calls this for each stored node in turn, and a placement's position thus replaces
// the template's.
void ApplyPose(const AssetNode& node, SceneObject& object) {
    node.ForEachMember([&object](const std::string& key, const AssetNode& value) {
        if (key == "rect") {
            value.ReadFields(TypeOf<RectTransform>(), static_cast<Typed*>(&object.GetTransform()));
        } else if (IsPoseKey(key)) {
            TypeOf<Transform>().FindField(key)->read(static_cast<Typed*>(&object.GetTransform()),
                                                     value);
        }
    });
}

} // namespace

// Looks up ids for one settings node. An id means what it means in the file that wrote it,
// wherever that file's objects ended up in the tree. Holds only references, so it must not outlive
// them.
class Blueprint::Scope final : public IdScope {
public:
    Scope(const Settings& settings, const ObjectList& tree, SceneObject& self)
        : _settings(settings), _tree(tree), _self(self) {}

    SceneObject* Resolve(std::string_view id) const override {
        if (id == ".") {
            return &_self;
        }
        const std::optional<int> index = _settings.file->IndexOf(id);
        // If the file's objects start at 5 in the tree and the id is its object 2, this gives
        // object 7. An unknown id gives null.
        return index ? _tree[_settings.firstObject + *index].get() : nullptr;
    }

private:
    const Settings& _settings;
    const ObjectList& _tree;
    SceneObject& _self;
};

void Blueprint::Load(const AssetFile& file) {
    AddObject(_document.emplace(file.name, file.bytes).Root(), -1, 0);
    // Comes after AddObject so that it replaces a name taken from the root's id or from a template
    // that the root places.
    if (!_document->Root().Has("name")) {
        _objects.front().name = Name();
    }
}

void Blueprint::AddObject(const AssetNode& node, int parent, int depth) {
    const int index = static_cast<int>(_objects.size());
    const Blueprint* placed = nullptr;
    if (node.Has("template")) {
        placed = &PlaceTemplate(node.Member("template"), parent, depth);
        _objects[index].placed = placed;
    } else {
        _objects.push_back({.name = "Object", .parent = parent, .depth = depth});
    }
    // Counted as each object comes, so that a runaway file is refused at the first object too
    // many, not once it has all been read.
    if (_objects.size() > MaxObjects) {
        node.Fail(fmt::format("a template holds at most {} objects, those that it places included",
                              MaxObjects));
    }
    const auto isTooDeep = [](const ObjectPlan& object) { return object.depth > MaxDepth; };
    // Only the objects just added are looked at: a template 40 deep placed at depth 30 reaches 70
    // and is refused. This comes before any children are read, which also bounds the recursion
    // through ApplyKey.
    if (std::any_of(_objects.begin() + index, _objects.end(), isTooDeep)) {
        node.Fail(
            fmt::format("objects nest at most {} deep, those that it places included", MaxDepth));
    }
    if (node.Has("id")) {
        const std::string& id = node.Member("id").Text();
        if (!_ids.emplace(id, Named{index, placed}).second) {
            node.Fail(fmt::format("the id {} is taken", Quoted(id)));
        }
        _objects[index].name = id;
    }
    // Goes behind the poses copied from a placed template, so that this node's values win.
    _objects[index].poses.push_back(node);
    node.ForEachMember([&](const std::string& key, const AssetNode& value) {
        // Without a template, "overrides" falls through to ApplyKey, which refuses it as an
        // unknown key.
        if (key == "overrides" && placed != nullptr) {
            ApplyOverrides(index, *placed, value);
        } else if (key != "template" && key != "id") {
            ApplyKey(index, key, value);
        }
    });
}

const Blueprint& Blueprint::PlaceTemplate(const AssetNode& path, int parent, int depth) {
    const Blueprint& placed = *_placed.emplace_back(
        std::static_pointer_cast<Blueprint>(path.ReadAsset(TypeOf<Blueprint>())));
    const int offset = static_cast<int>(_objects.size());
    for (const ObjectPlan& original : placed._objects) {
        ObjectPlan& object = _objects.emplace_back(original);
        // The template's root hangs from the given parent, and the other links shift with the
        // copy: at an offset of 5, parent 2 becomes 7.
        object.parent = original.parent < 0 ? parent : original.parent + offset;
        object.depth += depth;
        for (ComponentPlan& component : object.components) {
            for (Settings& settings : component.settings) {
                // Adds up when templates nest. The file pointer stays as it was, so ids still
                // resolve in the template that wrote them.
                settings.firstObject += offset;
            }
        }
    }
    return placed;
}

void Blueprint::ApplyKey(int object, const std::string& key, const AssetNode& value) {
    if (key == "name") {
        _objects[object].name = value.Text();
    } else if (key == "active") {
        _objects[object].active = value.Bool();
    } else if (key == "layer") {
        _objects[object].layer = static_cast<int>(value.Integer(0, SceneObject::LayerCount - 1));
    } else if (key == "children") {
        for (std::size_t i = 0; i < value.Size(); ++i) {
            // Adding a child may move the whole list, so objects are passed on by index and not by
            // reference.
            AddObject(value[i], object, _objects[object].depth + 1);
        }
    } else if (IsPoseKey(key)) {
        // The pose values themselves are not kept here, since the caller has already stored the
        // whole node in poses.
        _objects[object].hasRect |= key == "rect";
        // A negative scale turns the object inside out, such as a pad flipped under the road; a
        // scale of 0 flattens it to nothing, with colliders that nothing can touch.
        if (key == "scale") {
            const Vec3 scale = Read<Vec3>(value);
            if (scale.x <= 0 || scale.y <= 0 || scale.z <= 0) {
                value.Fail("a scale must be above zero");
            }
        }
    } else if (!key.empty() && key.front() >= 'A' && key.front() <= 'Z') {
        ApplyComponents(object, key, value);
    } else if (object == 0 && !_document->Root().Has("type")) {
        // Most likely a file of another kind whose "type" is missing or misspelt.
        value.Fail(R"(an object has no such key, and a file that names no "type" is a template)");
    } else {
        value.Fail("an object has no such key");
    }
}

void Blueprint::ApplyComponents(int object, const std::string& typeName, const AssetNode& value) {
    const TypeInfo* type = Runtime::Current().Types().Find(typeName);
    if (type == nullptr || type->IsAbstract() || !type->IsA(TypeOf<Component>())) {
        value.Fail("no such component type");
    }
    // The n-th entry of a list changes the n-th component of the type, or adds it.
    std::vector<ComponentPlan>& components = _objects[object].components;
    auto next = components.begin();
    for (std::size_t i = 0; i < (value.IsArray() ? value.Size() : 1); ++i, ++next) {
        // The search goes on from behind the last match. With two components of the type and a
        // list of three entries, the first two are changed and the third is added at the end. A
        // value that is not a list counts as one entry.
        next = std::ranges::find(next, components.end(), type, &ComponentPlan::type);
        if (next == components.end()) {
            next = components.insert(next, {type});
        }
        next->settings.push_back({value.IsArray() ? value[i] : value, this, 0});
    }
}

void Blueprint::ApplyOverrides(int object, const Blueprint& placed, const AssetNode& overrides) {
    overrides.ForEachMember([&](const std::string& id, const AssetNode& changes) {
        const std::optional<int> index = placed.IndexOf(id);
        if (!index) {
            changes.Fail(fmt::format("{} has no such id", placed.Path()));
        }
        // PlaceTemplate copied the template's plans in order from this object on, so its index
        // only needs shifting. Children that an override adds go to the end of the list and leave
        // these indices intact.
        _objects[object + *index].poses.push_back(changes);
        changes.ForEachMember([&](const std::string& key, const AssetNode& value) {
            ApplyKey(object + *index, key, value);
        });
    });
}

std::optional<int> Blueprint::IndexOf(std::string_view id) const {
    const std::size_t slash = id.find('/');
    const auto found = _ids.find(id.substr(0, slash));
    if (found == _ids.end()) {
        return std::nullopt;
    }
    const auto [object, placed] = found->second;
    if (slash == std::string_view::npos) {
        return object;
    }
    // The rest of the id is looked up inside the placed template: for "car/wheel", with car at 4
    // and wheel at 3 in its template, the result is 7.
    const auto inner = placed != nullptr ? placed->IndexOf(id.substr(slash + 1)) : std::nullopt;
    return inner ? std::optional(object + *inner) : std::nullopt;
}

Blueprint::ObjectList Blueprint::Build() const {
    ObjectList tree;
    tree.reserve(_objects.size());
    for (const ObjectPlan& plan : _objects) {
        SceneObject& object = *tree.emplace_back(new SceneObject(plan.name, plan.hasRect));
        object._activeSelf = plan.active;
        object._layer = plan.layer;
        if (plan.parent >= 0) {
            object.GetTransform().Link(&tree[plan.parent]->GetTransform());
        }
        for (const AssetNode& pose : plan.poses) {
            ApplyPose(pose, object);
        }
        object._components.reserve(plan.components.size());
        for (const ComponentPlan& component : plan.components) {
            object.Attach(*component.type);
        }
    }
    // Fields come second, since they may refer to anything in the tree.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (int k = 0; const ComponentPlan& plan : _objects[i].components) {
            Typed& component = tree[i]->ComponentAt(k++);
            // Settings of a template come before those of the file that places it, so the latter
            // overwrite only the fields they name. Each reads its ids through its own scope.
            for (const Settings& settings : plan.settings) {
                settings.node.Within(Scope(settings, tree, *tree[i]))
                    .ReadFields(*plan.type, &component);
            }
        }
    }
    return tree;
}

void Blueprint::Check(const ObjectList& tree) const {
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (int k = 0; const ComponentPlan& plan : _objects[i].components) {
            const Typed& component = tree[i]->ComponentAt(k++);
            for (const FieldInfo& field : plan.type->Fields()) {
                const auto sets = [&](const Settings& each) { return each.node.Has(field.name); };
                if (std::ranges::none_of(plan.settings, sets)) {
                    // Left-out fields are checked over the whole tree before any Validate runs. A
                    // component plan has at least one settings entry, as ApplyComponents adds one
                    // along with it, so back() exists.
                    plan.settings.back().node.CheckLeftOut(field, &component);
                }
            }
        }
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (int k = 0; const ComponentPlan& plan : _objects[i].components) {
            Typed& component = tree[i]->ComponentAt(k++);
            const AssetNode& last = plan.settings.back().node;
            try {
                component.Validate();
            } catch (const AssetError&) {
                // Caught first so that it passes on unchanged and is not reported again by the
                // handlers below.
                throw;
            } catch (const FieldError& error) {
                // The value that counts is the last one given, by whichever file gave it; or the
                // last of the field that it was weighed against.
                const auto gives = [&](const Settings& each) {
                    return each.node.Has(error.Path().front()) ||
                           (!error.Other().empty() && each.node.Has(error.Other()));
                };
                const auto given =
                    std::ranges::find_if(plan.settings.rbegin(), plan.settings.rend(), gives);
                (given != plan.settings.rend() ? given->node : last).Refuse(error);
            } catch (const std::exception& error) {
                last.Fail(error.what());
            }
        }
    }
}

} // namespace engine
