#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/// Lets a task ask whether its result is still wanted. A default one is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _cancelled && *_cancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw CancelledError();
        }
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : _cancelled(std::move(flag)) {}

    std::shared_ptr<const bool> _cancelled;
};

/// Cancels the tokens that it has handed out.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_cancelled); }
    void Cancel() { *_cancelled = true; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

} // namespace engine
