/*
 * Walks the objects under a canvas and lists their graphics in drawing order, a parent before its
 * children. The look is passed down by value, so what one branch adds to it does not reach its
 * siblings. CanvasMesh builds from this list, and CanvasService searches it backwards for hits.
 */
#include "engine/ui/canvas_contents.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

Rect NarrowClip(const std::optional<Rect>& clip, const RectTransform& mask, const Canvas& canvas) {
    const Rect box = mask.BoxIn(canvas.GetTransform());
    if (!clip) {
        return box;
    }
    const Vec2 min = glm::max(box.Min(), clip->Min());
    // Boxes that do not meet give an empty clip, not an inverted one: 0 to 10 and 20 to 30 become
    // 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(box.Max(), clip->Max())));
}

void ApplyGroup(const CanvasGroup& group, InheritedLook& look) {
    look.tint.a *= group.Alpha();
    look.blocksRaycasts &= group.BlocksRaycasts();
}

void ListBelow(const SceneObject& object, const Canvas& canvas, InheritedLook look,
               std::vector<CanvasEntry>& entries) {
    const RectTransform* rect = object.GetRectTransform();
    Graphic* graphic = nullptr;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = &object.ComponentAt(i);
        if (const auto* inner = As<Canvas>(component)) {
            // Such a canvas takes its whole branch out of this list. Any other inner canvas is
            // walked through like a plain object.
            if (inner != &canvas && (!inner->IsEnabled() || inner->OverridesSorting())) {
                return;
            }
        } else if (!component->IsEnabled()) {
            continue;
        } else if (auto* found = As<Graphic>(component); found && rect) {
            graphic = found;
        } else if (const auto* group = As<CanvasGroup>(component)) {
            ApplyGroup(*group, look);
        } else if (const auto* control = As<Control>(component)) {
            look.tint = look.tint * control->Tint();
        } else if (As<RectMask>(component) && rect) {
            look.clip = NarrowClip(look.clip, *rect, canvas);
        }
    }
    // Added after the loop, so that groups, controls and masks listed behind the graphic on the
    // same object affect it too.
    if (graphic != nullptr) {
        entries.push_back({graphic, look});
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->GetSceneObject().IsActiveSelf()) {
            ListBelow(child->GetSceneObject(), canvas, look, entries);
        }
    }
}

} // namespace

void ListGraphics(const Canvas& canvas, std::vector<CanvasEntry>& entries) {
    entries.clear();
    const SceneObject& object = canvas.GetSceneObject();
    InheritedLook look;
    // Only groups and disabled canvases reach in from above; masks and control tints there do not.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const auto* outer = above->GetComponent<Canvas>(); outer && !outer->IsEnabled()) {
            return;
        }
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            ApplyGroup(*group, look);
        }
    }
    ListBelow(object, canvas, look, entries);
}

} // namespace engine
