#pragma once

namespace Pennick::Brindle::AppCore::AppConsts {

/// The main scene.
inline constexpr const char* GameProd = "GameProd";
/// The loader's caption, without its dots.
inline constexpr const char* Loading = "Loading";

} // namespace Pennick::Brindle::AppCore::AppConsts
