#pragma once

#include <string>

namespace engine {

/// A linker's name of a function or type as C++ spells it; as it is when that fails.
std::string Demangle(const char* name);

} // namespace engine
