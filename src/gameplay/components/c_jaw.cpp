/*
 * Describes the jaw's parts and checks them. Slot numbers index the healthy and the broken teeth
 * alike, so both lists must match in length, and each of their objects, like the two halves, must
 * pass the debris check.
 */
#include "gameplay/components/c_jaw.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "gameplay/components/debris.h"

namespace Pennick::Glimtrail::Components {

void CJaw::Describe(engine::TypeBuilder<CJaw>& type) {
    type.RequiredField("anim", &CJaw::anim)
        .RequiredField("targetPoint", &CJaw::targetPoint)
        .RequiredField("explosionPoint", &CJaw::explosionPoint)
        .RequiredField("healthyTeethes", &CJaw::healthyTeethes)
        .RequiredField("brokenTeeth", &CJaw::brokenTeeth)
        .RequiredField("upperPart", &CJaw::upperPart)
        .RequiredField("bottomPart", &CJaw::bottomPart);
}

void CJaw::Validate() {
    // This has to come before the loop, which counts by the healthy list but reads the broken one
    // at the same index and would run past the end of a shorter one.
    if (brokenTeeth.size() != healthyTeethes.size()) {
        throw engine::FieldError("brokenTeeth", "must be as long as \"healthyTeethes\"");
    }
    for (std::size_t slot = 0; slot < healthyTeethes.size(); ++slot) {
        Debris::Validate("healthyTeethes", healthyTeethes[slot].Get());
        Debris::Validate("brokenTeeth", brokenTeeth[slot].Get());
    }
    Debris::Validate("upperPart", upperPart.Get());
    Debris::Validate("bottomPart", bottomPart.Get());
}

} // namespace Pennick::Glimtrail::Components
