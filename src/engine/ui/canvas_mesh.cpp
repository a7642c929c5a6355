#include "engine/ui/canvas_mesh.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Pixels to a unit in the pictures of a canvas. On a small screen they get up to twice the
/// screen's, which keeps them crisp between pixels and while they pop.
float DensityOf(const Canvas& canvas) {
    const float scale = canvas.Root().Space() == CanvasSpace::Screen ? canvas.Scale() : 1;
    return glm::max(scale, glm::min(2 * scale, 1.0f));
}

} // namespace

bool CanvasMesh::Update(const Canvas& canvas) {
    const float density = DensityOf(canvas);
    ListGraphics(canvas, _entries);
    std::erase_if(_entries, [](const CanvasEntry& entry) {
        return entry.look.tint.a * entry.graphic->Alpha() <= 0;
    });
    _presentSources.clear();
    for (const auto& [graphic, look] : _entries) {
        graphic->Mesh(density);
        _presentSources.push_back(
            {graphic->Id(), graphic->Version(), graphic->GetTransform().PoseVersion(), look});
    }
    if (_presentSources == _sources) {
        return false;
    }
    _sources.swap(_presentSources);
    _vertices.clear();
    _batches.clear();
    for (const CanvasEntry& entry : _entries) {
        Append(entry, canvas, density);
    }
    return true;
}

void CanvasMesh::Append(const CanvasEntry& entry, const Canvas& canvas, float density) {
    const auto& [graphic, look] = entry;
    const auto toCanvas = [&](const Vec3& point) {
        return Vec2(
            canvas.GetTransform().WorldToLocal(graphic->GetTransform().LocalToWorld(point)));
    };
    // Measured over a long stretch, since one unit would drown in the rounding of world positions.
    constexpr float Stretch = 1024;
    const Vec2 origin = toCanvas(Vec3(0));
    const Vec2 right = (toCanvas(WorldRight * Stretch) - origin) / Stretch;
    const Vec2 up = (toCanvas(WorldUp * Stretch) - origin) / Stretch;

    const int first = static_cast<int>(_vertices.size());
    _unclipped.clear();
    GraphicMesh& placed = look.clip ? _unclipped : _vertices;
    for (GraphicVertex vertex : graphic->Mesh(density)) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.color = vertex.color * look.tint;
        placed.push_back(vertex);
    }
    if (look.clip) {
        AddClipped(_vertices, _unclipped, *look.clip);
    }

    const std::shared_ptr<Material>& material = graphic->GetMaterial();
    for (int corner = first; corner + 3 <= std::ssize(_vertices); corner += 3) {
        const int page = _vertices[corner].page;
        if (_batches.empty() || _batches.back().page != page ||
            _batches.back().material != material) {
            _batches.push_back({corner, 0, page, material});
        }
        _batches.back().vertexCount += 3;
    }
}

} // namespace engine
