/*
 * Turns the shapes of a model's asset into its mesh while loading and keeps nothing but the mesh.
 */
#include "engine/render/model.h"

#include "engine/assets/fields.h"
#include "engine/render/shape_baker.h"

namespace engine {

void Model::Describe(TypeBuilder<Model>& type) {
    type.RequiredField("shapes", &Model::Bake, SetOnly);
}

void Model::Bake(const std::vector<Shape>& shapes) {
    _mesh = BakeShapes(shapes);
}

} // namespace engine
