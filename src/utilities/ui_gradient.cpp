/*
 * Multiplies a graphic's vertex colours by a two-colour gradient. The setters store a value and
 * mark the mesh dirty; ModifyMesh then turns the angle and rectangle into a matrix that places
 * each vertex along the gradient.
 */
#include "utilities/ui_gradient.h"

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "utilities/ui_gradient_utils.h"

void UIGradient::Describe(engine::TypeBuilder<UIGradient>& type) {
    // The fields go through the setters, so a value written this way also marks the mesh dirty.
    type.Field("color1", &UIGradient::SetColor1, &UIGradient::Color1)
        .Field("color2", &UIGradient::SetColor2, &UIGradient::Color2)
        .Field("angle", &UIGradient::SetAngle, &UIGradient::Angle)
        .Field("ignoreRatio", &UIGradient::SetIgnoreRatio, &UIGradient::IgnoresRatio);
}

void UIGradient::SetColor1(const engine::Color& color) {
    _color1 = color;
    MarkMeshDirty();
}

void UIGradient::SetColor2(const engine::Color& color) {
    _color2 = color;
    MarkMeshDirty();
}

void UIGradient::SetAngle(float degrees) {
    _angle = degrees;
    MarkMeshDirty();
}

void UIGradient::SetIgnoreRatio(bool ignore) {
    _ignoreRatio = ignore;
    MarkMeshDirty();
}

void UIGradient::ModifyMesh(engine::GraphicMesh& mesh) {
    const engine::Rect rect = GetGraphic()->GetRectTransform().GetRect();
    if (rect.width == 0 || rect.height == 0) {
        return;
    }
    engine::Vec2 dir = UIGradientUtils::RotationDir(_angle);
    if (!_ignoreRatio) {
        dir = UIGradientUtils::CompensateAspectRatio(rect, dir);
    }
    const UIGradientUtils::Matrix2x3 toGradient = UIGradientUtils::LocalPositionMatrix(rect, dir);
    for (engine::GraphicVertex& vertex : mesh) {
        // The mapped y is the mix: 0 gives _color1, 1 gives _color2, and 0.25 gives three quarters
        // of _color1. Multiplying keeps the vertex's own tint, so two white colours change
        // nothing.
        vertex.color =
            vertex.color * engine::Lerp(_color1, _color2, (toGradient * vertex.position).y);
    }
}
