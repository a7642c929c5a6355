#pragma once

namespace Tarnwick::Common {

/// Something to do with each value of a stream.
template <class T>
class Scenario {
public:
    virtual ~Scenario() = default;

    virtual void Run(const T& args) = 0;
};

} // namespace Tarnwick::Common
