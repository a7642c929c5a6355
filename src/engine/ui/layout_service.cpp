/*
 * Finds the layout controllers whose inputs have changed and arranges their trees again. Update
 * compares a digest of each controller's inputs with the one stored after its last arrangement. On
 * a difference, Rebuild climbs to the outermost group concerned, arranges everything below it by
 * width and then by height, and stores fresh digests.
 */
#include "engine/ui/layout_service.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// FNV-1a over whole words.
class Digest {
public:
    std::uint64_t Value() const { return _value; }

    void AddObject(const SceneObject& object) {
        Add(object.Id().generation);
        const RectTransform* rect = object.GetRectTransform();
        if (rect == nullptr) {
            return;
        }
        for (const int axis : {0, 1}) {
            const LayoutSize wish = Layout::Measure(object, axis);
            for (const float number : {rect->Size()[axis], rect->Pivot()[axis], wish.min,
                                       wish.preferred, wish.flexible}) {
                // Exact bits are compared, so even the smallest change in a number counts.
                Add(std::bit_cast<std::uint32_t>(number));
            }
        }
    }

private:
    // Mixing in the word before multiplying makes the order count, so children that trade places
    // alter the digest.
    void Add(std::uint64_t word) { _value = (_value ^ word) * 0x100000001b3; }

    std::uint64_t _value = 0xcbf29ce484222325;
};

std::uint64_t DigestOfInputs(const LayoutController& controller) {
    Digest digest;
    digest.AddObject(controller.GetSceneObject());
    if (As<const LayoutGroup>(&controller)) {
        for (const Transform* child : controller.GetTransform().Children()) {
            // Uses the same test as the groups, so a child that joins or leaves the layout changes
            // the digest too.
            if (LayoutGroup::AsMember(*child)) {
                digest.AddObject(child->GetSceneObject());
            }
        }
    }
    return digest.Value();
}

template <class Controller, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* found = As<Controller>(&object.ComponentAt(i)); found && found->IsEnabled()) {
            visit(*found);
        }
    }
}

template <class Visit>
void ForEachActiveChild(const SceneObject& object, Visit visit) {
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->GetSceneObject().IsActiveSelf()) {
            visit(child->GetSceneObject());
        }
    }
}

bool HasEnabledGroup(const SceneObject* object) {
    const auto* group = object != nullptr ? object->GetComponent<LayoutGroup>() : nullptr;
    return group != nullptr && group->IsEnabled();
}

} // namespace

void LayoutService::Add(LayoutController& controller) {
    _controllers.Add(controller, controller._seat);
    // That service drives the frame's layout work.
    RunScoped<CanvasService>();
}

void LayoutService::Update() {
    // A call made from within an update, such as by a subscriber to Updates, returns at once.
    if (_updating) {
        return;
    }
    _updating = true;
    RunScoped<CanvasService>().FitScreen();
    _controllers.ForEach([](LayoutController& controller) {
        Guarded(&controller, [&] {
            // A rebuild also stores the digests of the controllers below its root, so those that
            // come later in this loop match and are not arranged twice.
            if (controller._arrangedFor != DigestOfInputs(controller)) {
                Rebuild(controller.GetTransform());
            }
        });
    });
    // Runs once the controllers are done, with IsUpdating still true for the subscribers.
    _updates.Execute();
    _updating = false;
}

void LayoutService::Rebuild(Transform& transform) {
    const SceneObject* root = &transform.GetSceneObject();
    // An enabled group above may resize this object in turn, so work starts at the top of the
    // chain: for a column within a row, at the row. An inactive object ends the climb, as groups
    // leave it out.
    while (root->IsActiveSelf() && HasEnabledGroup(root->Parent())) {
        root = root->Parent();
    }
    Arrange(*root, 0);
    // Heights come after all widths, since they can depend on them: a flexible grid that fills
    // rows counts its rows from its width.
    Arrange(*root, 1);
    // Arranging changes sizes that are part of the digests, so they are taken last; earlier ones
    // would differ again on the next update.
    NoteArranged(*root);
}

void LayoutService::Arrange(const SceneObject& object, int axis) {
    const auto arrange = [axis](LayoutController& controller) { controller.Arrange(axis); };
    // From the outside in: the fitter goes before the group, which reads the object's size, and
    // the children follow once that group has placed them.
    ForEachEnabled<ContentFitter>(object, arrange);
    ForEachEnabled<LayoutGroup>(object, arrange);
    ForEachActiveChild(object, [axis](const SceneObject& child) { Arrange(child, axis); });
}

void LayoutService::NoteArranged(const SceneObject& object) {
    ForEachEnabled<LayoutController>(object, [](LayoutController& controller) {
        controller._arrangedFor = DigestOfInputs(controller);
    });
    ForEachActiveChild(object, NoteArranged);
}

} // namespace engine
