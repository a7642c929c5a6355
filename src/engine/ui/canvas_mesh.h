#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/graphic_mesh.h"

namespace engine {

class Material;

/// All that one canvas draws, as one list of triangles in the canvas's local space.
class CanvasMesh {
public:
    /// Consecutive vertices that one draw call can take.
    struct Batch {
        int firstVertex = 0;
        int vertexCount = 0;
        int page = 0;
        std::shared_ptr<Material> material;
    };

    /// Brings the mesh up to date with the canvas's graphics; true if that changed it.
    bool Update(const Canvas& canvas);

    const GraphicMesh& Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// What a graphic's part of the mesh was made from.
    struct Source {
        ObjectId graphic;
        std::uint32_t meshVersion;
        std::uint32_t poseVersion;
        InheritedLook look;

        bool operator==(const Source&) const = default;
    };

    void Append(const CanvasEntry& entry, const Canvas& canvas, float density);

    GraphicMesh _vertices;
    std::vector<Batch> _batches;
    std::vector<Source> _sources;

    std::vector<CanvasEntry> _entries;
    std::vector<Source> _presentSources;
    GraphicMesh _unclipped;
};

} // namespace engine
