/*
 * Registers the group's settings as fields that go through the setters, so an alpha from there is
 * clamped like any other.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/fields.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    // A share of opacity.
    type.Field("alpha", &CanvasGroup::SetAlpha, &CanvasGroup::Alpha, Between(0, 1))
        .Field("interactable", &CanvasGroup::SetInteractable, &CanvasGroup::IsInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts, &CanvasGroup::BlocksRaycasts);
}

} // namespace engine
