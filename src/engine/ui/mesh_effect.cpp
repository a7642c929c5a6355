/*
 * Lets components alter a graphic's mesh, and casts a shadow by doubling its vertices. Each
 * setter, and switching an effect on or off, marks the mesh dirty.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/assets/fields.h"

namespace engine {

void MeshEffect::MarkMeshDirty() {
    if (Graphic* graphic = GetGraphic()) {
        graphic->MarkMeshDirty();
    }
}

void MeshEffect::OnEnabled() {
    MarkMeshDirty();
}

void MeshEffect::OnDisabled() {
    MarkMeshDirty();
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Field("effectColor", &Shadow::SetEffectColor, &Shadow::EffectColor)
        .Field("offset", &Shadow::SetOffset, &Shadow::Offset)
        .Field("useGraphicAlpha", &Shadow::SetUseGraphicAlpha, &Shadow::UsesGraphicAlpha);
}

void Shadow::SetEffectColor(const Color& color) {
    _effectColor = color;
    MarkMeshDirty();
}

void Shadow::SetOffset(const Vec2& offset) {
    _offset = offset;
    MarkMeshDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    _useGraphicAlpha = use;
    MarkMeshDirty();
}

void Shadow::ModifyMesh(GraphicMesh& mesh) {
    CastShadow(mesh, 0, _offset);
}

std::size_t Shadow::CastShadow(GraphicMesh& mesh, std::size_t first, const Vec2& offset) const {
    // Fixed before the loop, which appends as it goes. Six vertices become twelve: 0 to 5 turn
    // into the shadow, 6 to 11 are the graphic, and 6 is returned.
    const std::size_t end = mesh.size();
    for (std::size_t i = first; i < end; ++i) {
        mesh.push_back(mesh[i]);
        // Taken after the append, which may move the vertices in memory.
        GraphicVertex& vertex = mesh[i];
        vertex.position += offset;
        vertex.color =
            _effectColor.WithAlpha(_effectColor.a * (_useGraphicAlpha ? vertex.color.a : 1));
    }
    return end;
}

} // namespace engine
