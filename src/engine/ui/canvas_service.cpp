/*
 * Connects the enabled canvases to the frame: pointer events and layout run in their stages, and
 * the renderer's overlays call Paint. Sorted gives the one order that both painting and hit
 * testing use, forwards for the first and backwards for the second, so the topmost picture is hit
 * first. Canvases that neither are roots nor override sorting are left out, as their graphics are
 * listed with the canvas around them.
 */
#include "engine/ui/canvas_service.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_service.h"

namespace engine {
namespace {

bool IsHit(const CanvasEntry& entry, const Vec2& screenPoint, const Vec2& canvasPoint) {
    const auto& [graphic, look] = entry;
    if (!graphic->IsRaycastTarget() || !look.blocksRaycasts ||
        (look.clip && !look.clip->Contains(canvasPoint))) {
        return false;
    }
    const RectTransform& transform = graphic->GetRectTransform();
    // Every point maps to the pivot of a rectangle that is scaled to nothing.
    if (transform.WorldScale().x == 0 || transform.WorldScale().y == 0) {
        return false;
    }
    const Rect rect = transform.GetRect();
    const float margin = graphic->TouchMargin();
    // A positive margin widens the target on all sides: with 10, a rectangle from 0 to 100 is hit
    // from -10 to 110.
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin)
        .Contains(ScreenToLocal(transform, screenPoint));
}

} // namespace

CanvasService::CanvasService() {
    const Runtime& runtime = Runtime::Current();
    runtime.At(Stage::PointerEvents)
        .Subscribe([] { RunScoped<PointerService>().Update(); })
        .AddTo(_stages);
    runtime.At(Stage::Layout).Subscribe([] { Layout::UpdateNow(); }).AddTo(_stages);
    // The renderer draws only within a frame, and this service lasts longer than the last one.
    Rendering::WorldOverlay().Add([this](FlatPainter& painter, const Camera& camera) {
        Paint(painter, CanvasSpace::World, camera.cullingMask);
    });
    Rendering::ScreenOverlay().Add([this](FlatPainter& painter) {
        // Has to come before Paint, since clearing voids the regions and pages that meshes refer
        // to.
        RunScoped<Atlas>().ClearIfCrowded();
        Paint(painter, CanvasSpace::Screen);
    });
}

void CanvasService::Add(Canvas& canvas) {
    _canvases.Add(canvas, canvas._seat);
}

void CanvasService::FitScreen() {
    _canvases.ForEach([](Canvas& canvas) { canvas.FitScreen(); });
}

SceneObject* CanvasService::HitTest(const Vec2& screenPoint) {
    const std::span<Canvas* const> sorted = Sorted();
    for (auto next = sorted.rbegin(); next != sorted.rend(); ++next) {
        const Canvas& canvas = **next;
        const auto* raycaster = canvas.GetComponent<Raycaster>();
        // A canvas without an enabled raycaster is passed over, and the search goes on with those
        // behind it.
        if (!raycaster || !raycaster->IsEnabled() || canvas.Root().Space() != CanvasSpace::Screen) {
            continue;
        }
        ListGraphics(canvas, _entries);
        const Vec2 canvasPoint = canvas.GetTransform().WorldToLocal(Vec3(screenPoint, 0));
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if (IsHit(*entry, screenPoint, canvasPoint)) {
                return &entry->graphic->GetSceneObject();
            }
        }
    }
    return nullptr;
}

void CanvasService::Paint(FlatPainter& painter, CanvasSpace space, std::uint32_t layers) {
    const Atlas& atlas = RunScoped<Atlas>();
    for (const Canvas* canvas : Sorted()) {
        if (canvas->Root().Space() != space ||
            (layers >> canvas->GetSceneObject().Layer() & 1) == 0) {
            continue;
        }
        CanvasMesh& mesh = *canvas->_mesh;
        // Brings the batches up to date before they are read; an unchanged mesh is kept.
        mesh.Update(*canvas);
        for (const auto& [first, count, page, material] : mesh.Batches()) {
            painter.Draw(std::span(mesh.Vertices()).subspan(first, count), atlas.Page(page),
                         material.get(), canvas->GetTransform().WorldMatrix());
        }
    }
}

std::span<Canvas* const> CanvasService::Sorted() {
    // The returned span looks into _sorted, so it holds only until the next call.
    _sorted.clear();
    _canvases.ForEach([&](Canvas& canvas) {
        if (canvas.OverridesSorting() || canvas.IsRoot()) {
            const auto place =
                std::ranges::upper_bound(_sorted, canvas.SortingOrder(), {}, &Canvas::SortingOrder);
            _sorted.insert(place, &canvas);
        }
    });
    return _sorted;
}

} // namespace engine
