/*
 * Answers the contract's command with a check made of three routines that share
 * `_lastAttemptState`. CheckConnection watches the clock and starts ConnectionRequest as often as
 * needed, and the request reports back through that state. A check without success starts
 * AutoCheckRoutine, which leads back to OnCheckInternetConnection after the delay. Subscribers see
 * only `_state`, which changes when a check ends.
 */
#include "framework/modules/network_manager.h"

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/services/http.h"
#include "framework/container.h"

namespace Tarnwick::Common::Modules::Networking {

void NetworkManager::Describe(engine::TypeBuilder<NetworkManager>& type) {
    // A check that may take no time gives up at once, and the game plays offline; the next check
    // after a failed one waits a while, or the manager would ask on without a pause.
    type.Field("timeout", &NetworkManager::_timeout, engine::AtLeast(0))
        .Field("autoCheckDelay", &NetworkManager::_autoCheckDelay, engine::Above(0))
        .Field("stateAlwaysConnected", &NetworkManager::_stateAlwaysConnected)
        .Field("wwwForChinese", &NetworkManager::_wwwForChinese)
        .Field("endpoint", &NetworkManager::_endpoint)
        .Field("chineseEndpoint", &NetworkManager::_chineseEndpoint);
}

void NetworkManager::OnEnabled() {
    const auto contract = CNetworkManager::Get(this, "");
    contract->UpdateConnectionStatus.Subscribe([this] { OnCheckInternetConnection(); })
        .AddTo(_lifeTimeDisposables);
    contract->InternetStatus = _state.AsReadOnly();
    _state = InternetStatus::None;
    // Registered last, so whoever resolves the contract finds the command answered and the status
    // set.
    Modules::All().Register(contract).AddTo(_lifeTimeDisposables);
}

void NetworkManager::OnDisabled() {
    StopRoutines();
    _lifeTimeDisposables.Clear();
}

void NetworkManager::OnCheckInternetConnection() {
    // Takes no request and leaves no automatic check behind.
    if (_stateAlwaysConnected) {
        engine::Log::Warning("[MNetwork]: Connection state always is CONNECTED!!!", this);
        _state = InternetStatus::Connected;
        return;
    }
    // Two checks at once would both write `_lastAttemptState`; a pending automatic check is
    // dropped too.
    StopRoutines();
    _waiterForInternet = StartRoutine(CheckConnection(_timeout));
}

void NetworkManager::StopRoutines() {
    _waiterForInternet.Stop();
    _connectionRequestRoutine.Stop();
    _autoCheckRoutine.Stop();
}

engine::Routine NetworkManager::CheckConnection(float timer) {
    using enum ConnectionAttemptState;
    _lastAttemptState = None;
    // With a timeout of 0 the body never runs: the state stays `None`, which counts as a failure
    // below.
    for (float elapsed = 0; elapsed < timer && _lastAttemptState != Success;) {
        // After an `Error` the next frame tries again; during `Wait` the running request is left
        // alone.
        if (_lastAttemptState != Wait) {
            _connectionRequestRoutine = StartRoutine(ConnectionRequest());
        }
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame();
    }

    // A request still open when the time is up must not write its result later.
    _connectionRequestRoutine.Stop();
    if (_lastAttemptState != Success) {
        _autoCheckRoutine = StartRoutine(AutoCheckRoutine());
    }
    // Comes last, since a subscriber may well start the next check.
    _state =
        _lastAttemptState == Success ? InternetStatus::Connected : InternetStatus::NotReachable;
}

engine::Routine NetworkManager::ConnectionRequest() {
    using enum ConnectionAttemptState;
    _lastAttemptState = Wait;
    engine::HttpRequest request(_wwwForChinese ? _chineseEndpoint : _endpoint);
    while (!request.IsDone()) {
        co_await engine::NextFrame();
    }
    // Only the error text decides; the content of the answer is not read.
    _lastAttemptState = request.Error().empty() ? Success : Error;
}

engine::Routine NetworkManager::AutoCheckRoutine() {
    co_await engine::Seconds(_autoCheckDelay);
    OnCheckInternetConnection();
}

} // namespace Tarnwick::Common::Modules::Networking
