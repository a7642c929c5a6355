/*
 * Copies the serialized setting into state held by engine::RunScoped when the component is
 * created, so the static LoadLevelInMenu can answer without an instance; before that it returns
 * false.
 */
#include "app/app_parameters.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

namespace Pennick::Brindle::AppCore {
namespace {

struct State {
    bool loadLevelInMenu = false;
};

} // namespace

void AppParameters::Describe(engine::TypeBuilder<AppParameters>& type) {
    type.Field("loadLevelInMenu", &AppParameters::_loadLevelInMenu);
}

bool AppParameters::LoadLevelInMenu() {
    return engine::RunScoped<State>().loadLevelInMenu;
}

void AppParameters::OnCreated() {
    engine::RunScoped<State>().loadLevelInMenu = _loadLevelInMenu;
}

} // namespace Pennick::Brindle::AppCore
