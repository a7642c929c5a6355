/*
 * Gives each sample info one described field for its value, and gives ExampleInfo1 a slow enable
 * step that shows how registration waits.
 */
#include "infosystems/samples/example_infos.h"

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Tarnwick::Common::InfoSystems::Example {

void ExampleInfo1::Describe(engine::TypeBuilder<ExampleInfo1>& type) {
    // The field name is a string of its own, so renaming the member leaves it unchanged.
    type.Field("intProperty", &ExampleInfo1::_intProperty);
}

engine::Task<> ExampleInfo1::OnInfoEnable() {
    constexpr float EnablingSeconds = 2;
    engine::Log::Info("[ExampleInfo1]: ExampleInfo1 started enabling.");
    // The base adds the info only after this wait. If it is disabled after one second, it is not
    // listed for that enabling and systems never hear of it.
    co_await engine::Seconds(EnablingSeconds);
    engine::Log::Info("[ExampleInfo1]: ExampleInfo1 is enabled.");
}

void ExampleInfo2::Describe(engine::TypeBuilder<ExampleInfo2>& type) {
    type.Field("floatProperty", &ExampleInfo2::_floatProperty);
}

void ExampleInfo3::Describe(engine::TypeBuilder<ExampleInfo3>& type) {
    type.Field("floatProperty", &ExampleInfo3::floatProperty);
}

void ExampleInfo4::Describe(engine::TypeBuilder<ExampleInfo4>& type) {
    type.Field("intProperty", &ExampleInfo4::intProperty);
}

void ExampleInfo5::Describe(engine::TypeBuilder<ExampleInfo5>& type) {
    type.Field("intProperty", &ExampleInfo5::intProperty);
}

} // namespace Tarnwick::Common::InfoSystems::Example
