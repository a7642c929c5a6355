#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpResult {
    /// Why the request failed, a status of 400 or more included. Empty for a success.
    std::string error;
};

/// A request under way in the back end. Destroying it abandons it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Nothing while it is still running. Never blocks.
    virtual std::optional<HttpResult> Poll() = 0;
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    virtual std::unique_ptr<HttpTransfer> Get(const std::string& address) = 0;
};

/// A GET request that starts at once and runs beside the frames; destroying it abandons it.
/// Certificates are verified, and the answer's body is dropped. Without a back end it fails.
///
///     while (!request.IsDone()) { co_await engine::NextFrame(); }
class HttpRequest {
public:
    explicit HttpRequest(const std::string& address);

    bool IsDone();
    /// Empty for a success, and until IsDone has said true.
    const std::string& Error() const { return _result.error; }

private:
    std::unique_ptr<HttpTransfer> _transfer;
    HttpResult _result;
};

} // namespace engine
