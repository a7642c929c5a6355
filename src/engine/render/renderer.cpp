/*
 * Keeps a renderer's materials, either shared with others or copied for itself, and holds its seat
 * in the RenderService's roster from OnEnabled to OnDisabled. One flag tells for the whole list
 * whether the copies are its own: setting a shared material clears it, and asking for own
 * materials sets it. MeshRenderer::Submit hands the draw list a matrix and bounds that it works
 * out again only after a change.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/render_service.h"
#include "engine/scene/transform.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("model", &Renderer::model)
        .Field("materials", &Renderer::_materials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("shadowModel", &Renderer::shadowModel);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.RequiredField("model", &MeshRenderer::model);
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    _materials = std::move(materials);
    _ownsMaterials = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // front() needs an element, so an empty list first gets a null slot.
    if (_materials.empty()) {
        _materials.emplace_back();
    }
    _materials.front() = std::move(material);
    _ownsMaterials = false;
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
    // Sets the flag and reads its old value in one step, so a second call returns the same copies.
    // Null slots stay null.
    if (!std::exchange(_ownsMaterials, true)) {
        for (auto& material : _materials) {
            material = material ? material->Copy(" (Instance)") : nullptr;
        }
    }
    return _materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    // Otherwise a change to the original's own materials would show on its copy too; shared ones
    // stay shared.
    if (static_cast<const Renderer&>(original)._ownsMaterials) {
        _ownsMaterials = true;
        for (auto& material : _materials) {
            material = material ? material->Copy("") : nullptr;
        }
    }
}

void Renderer::OnEnabled() {
    RenderService::Current().renderers.Add(*this, _seat);
}

void Renderer::OnDisabled() {
    _seat.Leave();
}

void MeshRenderer::Submit(DrawList& list) {
    const Transform& transform = GetTransform();
    // The cached model starts as null and there is a model here, so the first call always fills
    // the cache, whatever the pose version.
    if (_placement.poseVersion != transform.PoseVersion() || _placement.model != model.get()) {
        const Mat4 matrix = transform.WorldMatrix();
        _placement = {transform.PoseVersion(), model.get(), matrix,
                      model->Mesh().bounds.Transformed(matrix)};
    }
    list.Add(*this, {_placement.matrix}, _placement.bounds);
}

} // namespace engine
