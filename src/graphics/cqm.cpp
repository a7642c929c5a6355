/*
 * Hands out the quality manager by awaiting its contract and reading the property once, at that
 * moment.
 */
#include "graphics/cqm.h"

#include "engine/async/stream_waits.h"
#include "framework/container.h"

namespace Pennick::GameGraphics {

engine::Task<engine::Ref<IQualityManager>> ResolveQualityManager() {
    const auto contract = co_await Tarnwick::Common::Modules::All().ResolveAsync<CQM>();
    co_return contract->QualityManager.Value();
}

} // namespace Pennick::GameGraphics
