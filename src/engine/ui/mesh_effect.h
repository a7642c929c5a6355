#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Rewrites the vertices of the graphic on the same object whenever that builds its mesh. Effects
/// run in component order, and only while enabled.
class MeshEffect : public Behaviour {
    ENGINE_TYPE(MeshEffect, Behaviour)

public:
    virtual void ModifyMesh(GraphicMesh& mesh) = 0;

    /// Null when the object has none.
    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }

protected:
    MeshEffect() = default;

    /// For setters to call.
    void MarkMeshDirty();

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Puts a shifted copy of the graphic, in one colour, underneath it.
class Shadow : public MeshEffect {
    ENGINE_TYPE(Shadow, MeshEffect)

public:
    static void Describe(TypeBuilder<Shadow>& type);

    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color);
    const Vec2& Offset() const { return _offset; }
    void SetOffset(const Vec2& offset);
    /// Whether a copy's alpha is multiplied by the graphic's; on at first.
    bool UsesGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(GraphicMesh& mesh) override;

protected:
    /// Appends a copy of the vertices from `first` on, then shifts the originals and paints them in
    /// the effect colour. Gives the index at which the fresh copy starts.
    std::size_t CastShadow(GraphicMesh& mesh, std::size_t first, const Vec2& offset) const;

private:
    Color _effectColor = Color::Black().WithAlpha(0.5f);
    Vec2 _offset{1, -1};
    bool _useGraphicAlpha = true;
};

} // namespace engine
