#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh_data.h"

namespace engine {

struct Shape;

/// One mesh, baked from a list of simple shapes as it loads. docs/models.md has the file's fields.
class Model : public Asset {
    ENGINE_TYPE(Model, Asset)

public:
    static void Describe(TypeBuilder<Model>& type);

    Model() = default;
    explicit Model(MeshData mesh) : _mesh(std::move(mesh)) {}

    /// Never changes once the model is loaded.
    const MeshData& Mesh() const { return _mesh; }

private:
    void Bake(const std::vector<Shape>& shapes);

    MeshData _mesh;
};

} // namespace engine
