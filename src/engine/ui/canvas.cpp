/*
 * Ties a canvas to its root, its scaler and the screen. An enabled canvas takes a seat in
 * CanvasService, which paints and hit-tests it, and gives the seat up when disabled. Space and
 * scale are settled by the root, so a nested canvas looks upwards for them.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_service.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("space", &Canvas::_space)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting);
}

Canvas::Canvas() : _mesh(std::make_unique<CanvasMesh>()) {}
Canvas::~Canvas() = default;

// Goes all the way up and keeps the last canvas found. Disabled ones count too.
const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const SceneObject* above = GetSceneObject().Parent(); above; above = above->Parent()) {
        if (const auto* canvas = above->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

float Canvas::Scale() const {
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->IsEnabled() ? scaler->Scale() : 1;
}

float Canvas::ScaleAt(const SceneObject& object) {
    const auto* canvas = object.GetComponentInParents<Canvas>();
    return canvas != nullptr ? canvas->Scale() : 1;
}

void Canvas::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    // Describe does not list these flags, so they are carried over here.
    _extraShaderChannels = static_cast<const Canvas&>(original)._extraShaderChannels;
}

void Canvas::OnEnabled() {
    RunScoped<CanvasService>().Add(*this);
    FitScreen();
}

void Canvas::OnDisabled() {
    _seat.Leave();
}

void Canvas::FitScreen() {
    // With the default scaler, a 540 by 1200 screen has a scale of 0.5, so the root becomes 1080
    // by 2400 units. With its pivot in the middle it is placed at (270, 600).
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (rect == nullptr || _space != CanvasSpace::Screen || !IsRoot()) {
        return;
    }
    // Anchors and pivot stay as authored: a pooled dialog is a root only until it is put to use.
    // Setting even an unchanged pose would have every graphic placed anew.
    const float scale = Scale();
    const Vec3 position(Screen::Size() * rect->Pivot(), 0);
    if (rect->Size() != Screen::Size() / scale) {
        rect->SetSize(Screen::Size() / scale);
    }
    if (rect->LocalScale() != Vec3(scale)) {
        rect->SetLocalScale(Vec3(scale));
    }
    if (rect->Position() != position) {
        rect->SetPosition(position);
    }
}

} // namespace engine
