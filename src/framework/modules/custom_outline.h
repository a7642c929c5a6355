#pragma once

#include "engine/ui/mesh_effect.h"

namespace Tarnwick::Common::Modules::UI {

/// Outlines a graphic with eight copies in the effect colour, and can give some corners of each of
/// its quads a glint.
class CustomOutline : public engine::Shadow {
    ENGINE_TYPE(CustomOutline, engine::Shadow)

public:
    static void Describe(engine::TypeBuilder<CustomOutline>& type);

    /// How far the diagonal copies are shifted on each axis, in canvas units.
    float Size() const { return _size; }
    void SetSize(float size);

    void ModifyMesh(engine::GraphicMesh& mesh) override;

private:
    void AddGlint(engine::GraphicMesh& mesh) const;

    float _size = 3;
    bool _glintEffect = false;
    /// The glint's centre among the six vertices of a quad, and how many it covers on each side.
    int _glintVertex = 0;
    int _glintWidth = 0;
    engine::Color _glintColor = engine::Color::White();
};

} // namespace Tarnwick::Common::Modules::UI
