#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/asset_source.h"

/// What libFuzzer calls, and what it offers.
extern "C" {
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed);
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
}

namespace fuzz {

/// The source tree's assets, read once, so that a trial does not touch the disk.
class ShippedAssets : public engine::AssetSource {
public:
    std::optional<std::string> Read(const std::string& fileName) const override;
    std::vector<std::string> List() const override;
};

/// Changes the bytes of `data` from `start` on, and returns the new size. JSON mostly stays JSON,
/// because random bytes seldom get past the parser.
std::size_t Mutate(std::uint8_t* data, std::size_t start, std::size_t size, std::size_t maxSize,
                   unsigned seed);

/// Ends the process so that libFuzzer keeps the input.
[[noreturn]] void Found(std::string_view fault);

} // namespace fuzz
