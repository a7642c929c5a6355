/*
 * Holds the parts of the integer pair that need random numbers, text formatting or asset reading.
 */
#include "framework/int2.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace Tarnwick::Common {

Int2 Int2::GetRandom() const {
    // Braces evaluate in order, so x is drawn before y; (3, 2) gives an x of 0 to 2 and a y of 0
    // or 1.
    return {engine::Random().Range(0, x), engine::Random().Range(0, y)};
}

std::string Int2::ToString() const {
    return fmt::format("(<color=red><b>{0}</b></color>:<color=#00db03><b>{1}</b></color>)", x, y);
}

std::string Int2::ToStringRaw() const {
    return fmt::format("({0}:{1})", x, y);
}

void ReadValue(const engine::AssetNode& node, Int2& value) {
    if (node.Size() != 2) {
        node.Fail("expected a list of 2 whole numbers");
    }
    value = {engine::Read<int>(node[0]), engine::Read<int>(node[1])};
}

} // namespace Tarnwick::Common
