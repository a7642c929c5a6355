#pragma once

#include <array>
#include <string>

namespace engine {

/// The calls that led somewhere. Capturing costs microseconds; names are looked up only by Text().
class CallStack {
public:
    static CallStack Capture();

    /// One call to a line, innermost first.
    std::string Text() const;

private:
    static constexpr int MaxDepth = 16;

    std::array<void*, MaxDepth> _addresses{};
    int _depth = 0;
};

} // namespace engine
