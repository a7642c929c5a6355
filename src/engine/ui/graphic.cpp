/*
 * Keeps a graphic's triangles and rebuilds them only when something they depend on has changed.
 * Setters go through Change, which clears the record of what the mesh was built for; Mesh compares
 * that record with the current rectangle, density and atlas edition, and on a difference has the
 * subclass build and the effects modify.
 */
#include "engine/ui/graphic.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/ui/atlas.h"
#include "engine/ui/mesh_effect.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::SetColor, &Graphic::GetColor)
        // A share of opacity.
        .Field("alpha", &Graphic::SetAlpha, SetOnly, Between(0, 1))
        .Field("material", &Graphic::SetMaterial, &Graphic::GetMaterial)
        .Field("raycastTarget", &Graphic::SetRaycastTarget, &Graphic::IsRaycastTarget)
        // Room added around the graphic for a finger; it takes none away.
        .Field("touchMargin", &Graphic::_touchMargin, AtLeast(0));
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    Change(_material, material);
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        throw std::logic_error("a graphic needs an object with a \"rect\"");
    }
    return *rect;
}

const GraphicMesh& Graphic::Mesh(float density) {
    const MeshInputs inputs{GetRectTransform().GetRect(), density, RunScoped<Atlas>().Edition()};
    // The new inputs are stored before building, so a MarkMeshDirty during the build still counts
    // and causes another one next time. A cleared record equals no inputs.
    if (std::exchange(_builtFor, inputs) == inputs) {
        return _mesh;
    }
    ++_version;
    _mesh.clear();
    BuildMesh(_mesh, density);
    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // Enabled effects run in component order, each on the result of the one before.
        if (auto* effect = As<MeshEffect>(&object.ComponentAt(i)); effect && effect->IsEnabled()) {
            Guarded(effect, [&] { effect->ModifyMesh(_mesh); });
        }
    }
    return _mesh;
}

void Graphic::Validate() {
    // Called only for its exception when the object has no rectangle.
    GetRectTransform();
    if (GetComponent<Graphic>() != this) {
        throw std::logic_error("an object can have only one graphic");
    }
}

} // namespace engine
