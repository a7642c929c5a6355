#pragma once

#include <span>

/// The typeface's files, which the build copies into the program; see cmake/embed.cmake.
namespace engine::FontFiles {

std::span<const unsigned char> Normal();
std::span<const unsigned char> Bold();

} // namespace engine::FontFiles
