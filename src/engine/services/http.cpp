/*
 * Starts the request in the constructor and lets IsDone collect its result; a null `_transfer`
 * means that nothing is left to wait for.
 */
#include "engine/services/http.h"

#include "engine/core/runtime.h"

namespace engine {

HttpRequest::HttpRequest(const std::string& address) {
    if (auto* backend = Runtime::Current().Backend<HttpBackend>()) {
        _transfer = backend->Get(address);
    } else {
        _result.error = "This device has no network";
    }
}

bool HttpRequest::IsDone() {
    if (_transfer) {
        if (auto result = _transfer->Poll()) {
            _result = std::move(*result);
            // Later calls then skip Poll.
            _transfer.reset();
        }
    }
    return !_transfer;
}

} // namespace engine
