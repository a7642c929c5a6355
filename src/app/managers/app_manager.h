#pragma once

#include "framework/manager.h"
#include "framework/managers.h"

// The framework's managers, under their short names throughout the application.
namespace Pennick::Brindle {

using Tarnwick::Common::ManagersCore::Manager;
using Tarnwick::Common::ManagersCore::Managers;

} // namespace Pennick::Brindle
