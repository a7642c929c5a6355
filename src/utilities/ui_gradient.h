#pragma once

#include "engine/ui/mesh_effect.h"

/// Tints the graphic on its object with a linear gradient. At an angle of 0 it runs from the first
/// colour at the bottom to the second at the top; at 90 degrees from left to right.
class UIGradient : public engine::MeshEffect {
    ENGINE_TYPE(UIGradient, engine::MeshEffect)

public:
    static void Describe(engine::TypeBuilder<UIGradient>& type);

    const engine::Color& Color1() const { return _color1; }
    void SetColor1(const engine::Color& color);
    const engine::Color& Color2() const { return _color2; }
    void SetColor2(const engine::Color& color);
    float Angle() const { return _angle; }
    void SetAngle(float degrees);
    /// When off, the direction is corrected for the rectangle's aspect ratio. On at first.
    bool IgnoresRatio() const { return _ignoreRatio; }
    void SetIgnoreRatio(bool ignore);

    void ModifyMesh(engine::GraphicMesh& mesh) override;

private:
    engine::Color _color1 = engine::Color::White();
    engine::Color _color2 = engine::Color::White();
    float _angle = 0;
    bool _ignoreRatio = true;
};
