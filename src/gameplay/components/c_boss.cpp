#include "gameplay/components/c_boss.h"

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/components/debris.h"

namespace Pennick::Glimtrail::Components {

void CBoss::Describe(engine::TypeBuilder<CBoss>& type) {
    // The saved damage is held below the health, so the health is above 0; a bite that cost no
    // tooth would let an empty jaw bite for ever.
    type.RequiredField("Health", &CBoss::Health, engine::Above(0))
        .RequiredField("damage", &CBoss::damage, engine::Above(0))
        .RequiredField("piecesContainer", &CBoss::piecesContainer)
        .RequiredField("healthText", &CBoss::healthText)
        .RequiredField("fill", &CBoss::fill)
        .RequiredField("cg", &CBoss::cg)
        .RequiredField("explosionFX", &CBoss::explosionFX);
}

void CBoss::Validate() {
    if (piecesContainer->ChildCount() == 0) {
        throw engine::FieldError("piecesContainer", "must hold a piece");
    }
    for (const engine::Transform* piece : piecesContainer->Children()) {
        Debris::Validate("piecesContainer", &piece->GetSceneObject());
    }
}

} // namespace Pennick::Glimtrail::Components
