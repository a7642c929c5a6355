#pragma once

#include <string>

#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "engine/scene/behaviour.h"
#include "framework/contract.h"

namespace Tarnwick::Common::Modules::Networking {

/// Finds out, when asked through CNetworkManager, whether the internet can be reached. A check
/// repeats its request until one succeeds or the time is up; after a failed check the next one
/// comes by itself. The contract is registered while the module is enabled.
class NetworkManager : public engine::Behaviour {
    ENGINE_TYPE(NetworkManager, engine::Behaviour)

public:
    enum class InternetStatus { None = 0, Connected = 1, NotReachable = 2 };
    enum class ConnectionAttemptState { None = 0, Wait = 1, Success = 2, Error = 3 };

    static void Describe(engine::TypeBuilder<NetworkManager>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCheckInternetConnection();
    void StopRoutines();
    engine::Routine CheckConnection(float timer);
    engine::Routine ConnectionRequest();
    engine::Routine AutoCheckRoutine();

    /// Seconds of game time that a check may take. With 0 every check fails at once.
    float _timeout = 0;
    /// Seconds from a failed check to the next.
    float _autoCheckDelay = 10;
    /// Reports a connection without asking anybody.
    bool _stateAlwaysConnected = false;
    /// Asks `_chineseEndpoint` in place of `_endpoint`.
    bool _wwwForChinese = false;
    std::string _endpoint = "https://www.wikipedia.org/";
    std::string _chineseEndpoint = "https://www.gov.cn/";

    ConnectionAttemptState _lastAttemptState = ConnectionAttemptState::None;
    engine::Property<InternetStatus> _state;
    engine::RoutineHandle _waiterForInternet;
    engine::RoutineHandle _connectionRequestRoutine;
    engine::RoutineHandle _autoCheckRoutine;
    engine::SubscriptionGroup _lifeTimeDisposables;
};

class CNetworkManager : public Contract<CNetworkManager> {
    ENGINE_TYPE(CNetworkManager, Contract<CNetworkManager>)

public:
    /// Input: starts a check, in place of one that is under way.
    engine::Command<> UpdateConnectionStatus;
    /// Output: `None` until the first check has ended.
    engine::ReadOnlyProperty<NetworkManager::InternetStatus> InternetStatus;
};

} // namespace Tarnwick::Common::Modules::Networking
