/*
 * Names the fields of the window creator; NewUI is a structure, so its own Describe lists the one
 * field inside it.
 */
#include "framework/modules/creators.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Creator {

void UIWindowsCreator::NewUICreationParams::Describe(
    engine::TypeBuilder<NewUICreationParams>& type) {
    type.Field("Name", &NewUICreationParams::Name);
}

void UIWindowsCreator::Describe(engine::TypeBuilder<UIWindowsCreator>& type) {
    type.Field("NewUI", &UIWindowsCreator::NewUI).Field("DoIt", &UIWindowsCreator::DoIt);
}

} // namespace Tarnwick::Common::Creator
