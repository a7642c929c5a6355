#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic_mesh.h"

namespace engine {

class Material;

/// What a canvas draws in an object's rectangle, and what pointers hit. An object has at most one,
/// and needs a RectTransform for it.
class Graphic : public Component {
    ENGINE_TYPE(Graphic, Component)

public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// Multiplies the picture.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Null for the plain look, which is what lets graphics share a draw call.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Whether pointers hit the rectangle, transparent or not. At first images do and texts do not.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// How far beyond the rectangle a pointer still hits, in canvas units.
    float TouchMargin() const { return _touchMargin; }

    /// Throws std::logic_error on an object with a plain transform.
    RectTransform& GetRectTransform() const;

    /// The extent that layouts give the graphic if they can; `axis` is 0 for x and 1 for y.
    virtual float PreferredSize(int axis) const = 0;

    /// Has the mesh built again, with its effects, before it is next drawn.
    void MarkMeshDirty() { _builtFor.reset(); }
    /// The up-to-date triangles, for pictures of `density` pixels to a unit.
    const GraphicMesh& Mesh(float density = 1);
    /// Differs from its last value whenever the mesh or the material has changed since.
    std::uint32_t Version() const { return _version; }

    void Validate() override;

protected:
    Graphic() = default;

    /// Adds the graphic's triangles to the empty `mesh`.
    virtual void BuildMesh(GraphicMesh& mesh, float density) = 0;

    /// Sets a member that the mesh depends on; true if that changed it.
    template <class T>
    bool Change(T& member, const T& value) {
        if (member == value) {
            return false;
        }
        member = value;
        MarkMeshDirty();
        return true;
    }

private:
    struct MeshInputs {
        Rect rect;
        float density;
        int atlasEdition;

        bool operator==(const MeshInputs&) const = default;
    };

    Color _color = Color::White();
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;
    float _touchMargin = 0;

    GraphicMesh _mesh;
    std::optional<MeshInputs> _builtFor;
    std::uint32_t _version = 0;
};

} // namespace engine
