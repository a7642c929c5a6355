#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/roster.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Material;
class Model;

/// Shows a model in the world, with one material for each of the model's slots; the last material
/// also serves the slots beyond it. Things with the same model and material are drawn in one call,
/// so share a material wherever it need not differ.
class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component)

public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    static void Describe(TypeBuilder<Renderer>& type);

    const MaterialList& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(MaterialList materials);
    /// The first slot's; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Gives this object copies of its own, named "... (Instance)", if it has none yet. A copy of
    /// the object gets copies of its own of them in turn.
    const MaterialList& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();
    bool HasOwnMaterials() const { return _ownsMaterials; }

    std::shared_ptr<Model> model;
    bool castShadows = true;
    /// A cheaper shape that casts the shadow in the model's place; may be null.
    std::shared_ptr<Model> shadowModel;

protected:
    Renderer() = default;

    void OnEnabled() override;
    void OnDisabled() override;
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;

private:
    friend class RenderService;

    /// Adds whatever `list` can see of this. There is a model.
    virtual void Submit(DrawList& list) = 0;

    MaterialList _materials;
    bool _ownsMaterials = false;
    Seat _seat;
};

/// Shows its model once, where its object is.
class MeshRenderer final : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)

public:
    /// Without a model there is nothing to show, and a deadly obstacle would be invisible.
    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    void Submit(DrawList& list) override;

    /// What follows from the pose, kept while the object stands still.
    struct Placement {
        std::uint32_t poseVersion = 0;
        const Model* model = nullptr;
        Mat4 matrix;
        Bounds bounds;
    } _placement;
};

} // namespace engine
