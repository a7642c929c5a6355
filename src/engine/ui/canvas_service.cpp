#include "engine/ui/canvas_service.h"

#include <algorithm>

#include "engine/core/runtime.h"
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

std::span<const CanvasDraw> CanvasService::PrepareDraws() {
    RunScoped<Atlas>().ClearIfCrowded();
    _draws.clear();
    for (const Canvas* canvas : Sorted()) {
        const bool hasChanged = canvas->_mesh->Update(*canvas);
        if (!canvas->_mesh->Batches().empty()) {
            _draws.push_back({canvas, canvas->_mesh.get(), hasChanged});
        }
    }
    return _draws;
}

std::span<Canvas* const> CanvasService::Sorted() {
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
