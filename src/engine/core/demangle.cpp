/*
 * Wraps the C++ ABI's demangler, whose result comes from malloc and so must be given to free.
 */
#include "engine/core/demangle.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string Demangle(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : name;
}

} // namespace engine
