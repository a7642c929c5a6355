/*
 * Holds the settings of an attribution module as plain data: one set of credentials for iOS, one
 * for Android, and the switches they share.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"
#include "framework/contract.h"

namespace Tarnwick::Common::Modules::Networking::CustomControllers {

enum class SCAttributionEnvironment { Sandbox = 0, Production = 1 };
ENGINE_ENUM(SCAttributionEnvironment, Sandbox, Production)

enum class SCAttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
// Counting starts at 1, so Info is 3 and Suppress is 7, while 0 is no level. A new level has to be
// added to this list as well as to the enum.
ENGINE_ENUM(SCAttributionLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

/// An attribution service's credentials for one platform.
struct PlatformTokenData {
    static void Describe(engine::TypeBuilder<PlatformTokenData>& type);

    std::string AppToken;
    std::string InAppToken;
    // The numbers start at 0 and the two tokens empty, so a fresh set has no indeterminate values.
    std::int64_t SecretId = 0;
    std::int64_t Info1 = 0;
    std::int64_t Info2 = 0;
    std::int64_t Info3 = 0;
    std::int64_t Info4 = 0;
};

/// The settings of an install-attribution module. It reports nothing.
class AttributionManualController : public engine::Behaviour {
    ENGINE_TYPE(AttributionManualController, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<AttributionManualController>& type);

private:
    PlatformTokenData _iosTokenData;
    PlatformTokenData _androidTokenData;
    bool _disableLogic = false;
    SCAttributionEnvironment _environment = SCAttributionEnvironment::Sandbox;
    SCAttributionLogLevel _logLevel = SCAttributionLogLevel::Info;
};

// Adds no command or property of its own to the contract base.
class CAttributionManualController : public Contract<CAttributionManualController> {
    ENGINE_TYPE(CAttributionManualController, Contract<CAttributionManualController>)
};

} // namespace Tarnwick::Common::Modules::Networking::CustomControllers
