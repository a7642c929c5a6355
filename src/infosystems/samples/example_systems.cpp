/*
 * Logs the calls that the framework makes on three sample systems. ExampleSystem covers enabling,
 * disabling, arrivals, removals and both list updates; ExampleSystem1 shows a frame update over
 * one type, and ExampleSystem2 one over five types with the arrivals of two.
 */
#include "infosystems/samples/example_systems.h"

#include <fmt/core.h>

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Tarnwick::Common::InfoSystems::Example {
namespace {

// Taking fmt::format_string lets fmt check a literal format against its arguments at compile time,
// as in a direct call.
template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

engine::Task<> ExampleSystem::OnSystemEnable() {
    constexpr float EnablingSeconds = 3;
    Report("[ExampleSystem]: ExampleSystem started enabling.");
    // The base holds back arrivals and periodic calls until this wait ends. If everything is
    // enabled together, an ExampleInfo1 is listed after two seconds but reported only after about
    // three.
    co_await engine::Seconds(EnablingSeconds);
    Report("[ExampleSystem]: ExampleSystem is enabled.");
}

// Also runs when the system is disabled during the three-second wait, so this message does not
// prove that enabling had finished.
void ExampleSystem::OnSystemDisable() {
    Report("[ExampleSystem]: ExampleSystem disabled.");
}

void ExampleSystem::OnInfoRegistered(ExampleInfo1& info) {
    Report("[ExampleSystem]: new info1 with IntProperty={} registered. ({})", info.IntProperty(),
           info.Name());
}

void ExampleSystem::OnInfoRegistered(ExampleInfo2& info) {
    Report("[ExampleSystem]: new info2 with FloatProperty={} registered.", info.FloatProperty());
}

// Called after the info has left its list, so its value can still be read here while the list's
// count no longer includes it.
void ExampleSystem::OnInfoRemoved(ExampleInfo1& info) {
    Report("[ExampleSystem]: info1 with IntProperty={} was removed.", info.IntProperty());
}

void ExampleSystem::OnInfoRemoved(ExampleInfo2& info) {
    Report("[ExampleSystem]: info2 with FloatProperty={} was removed.", info.FloatProperty());
}

void ExampleSystem::OnUpdate(float, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) {
    Report("[ExampleSystem]: on update actions on {} of infos1 and {} of infos2.", infos1.Count(),
           infos2.Count());
}

void ExampleSystem::OnFixedUpdate(InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) {
    Report("[ExampleSystem]: on fixed update actions on {} of infos1 and {} of infos2.",
           infos1.Count(), infos2.Count());
}

// The enable step is the default one here, so reports start without a delay and show 0 until an
// ExampleInfo1 has finished its two seconds.
void ExampleSystem1::OnUpdate(float, InfoList<ExampleInfo1> infos1) {
    Report("\t [EMIS1] -> info1count={};", infos1.Count());
}

void ExampleSystem2::OnInfoRegistered(ExampleInfo3& info) {
    Report("\t [EMIS] -> new info2 #{}# -> {}", info.Name(), info.floatProperty);
}

void ExampleSystem2::OnInfoRegistered(ExampleInfo5& info) {
    Report("\t [EMIS] -> new info1 #{}# -> {}", info.Name(), info.intProperty);
}

// The parameters follow the order of the types given to BaseSystem. A type needs no arrival hook
// to be counted: ExampleInfo4 has none here, yet its list is passed.
void ExampleSystem2::OnUpdate(float, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2,
                              InfoList<ExampleInfo3> infos3, InfoList<ExampleInfo4> infos4,
                              InfoList<ExampleInfo5> infos5) {
    Report(
        "\t [EMIS] -> info1count={}; info2count={}; info3count={}; info4count={}; info5count={};",
        infos1.Count(), infos2.Count(), infos3.Count(), infos4.Count(), infos5.Count());
}

} // namespace Tarnwick::Common::InfoSystems::Example
