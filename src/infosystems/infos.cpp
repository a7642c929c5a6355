/*
 * Adds infos to the roster of their key and takes them out again, passing each change to the
 * systems through a command and, when the described flag is set, to the log.
 */
#include "infosystems/infos.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "infosystems/base_info.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

void Infos::Describe(engine::TypeBuilder<Infos>& type) {
    type.Field("logDebug", &Infos::_logDebug);
}

void Infos::AddInfo(const engine::TypeInfo& key, Info& info, engine::Seat& node) {
    GetInfosOfType(key).Add(info, node);
    NewInfoAdded.Execute({&key, info});
    if (_logDebug) {
        engine::Log::Info(fmt::format("[Infos]:\tAdded info of type #{}#", key.FullName()));
    }
}

void Infos::RemoveInfo(const engine::TypeInfo& key, Info& info, engine::Seat& node) {
    // An info disabled before its enable step finished was never seated, so no removal is
    // announced for it.
    if (!node.IsTaken()) {
        return;
    }
    node.Leave();
    InfoRemoved.Execute({&key, info});
    if (_logDebug) {
        engine::Log::Info(fmt::format("[Infos]:\tRemoved info of type #{}#", key.FullName()));
    }
}

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
