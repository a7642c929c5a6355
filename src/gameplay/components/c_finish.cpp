#include "gameplay/components/c_finish.h"

#include "engine/assets/fields.h"
#include "gameplay/components/c_jaw.h"

namespace Pennick::Glimtrail::Components {

void CFinish::Describe(engine::TypeBuilder<CFinish>& type) {
    type.RequiredField("jaw", &CFinish::jaw);
}

} // namespace Pennick::Glimtrail::Components
