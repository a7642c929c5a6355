/*
 * Keeps what the host says of itself and the frame settings in one run-scoped State, which the
 * setters write and the getters read back. Nothing here acts on the frame rate or the vertical
 * sync. The id and the store address come from the ApplicationSettings asset instead, asked for at
 * each call. Links and quitting are passed on to the DeviceBackend and the Runtime.
 */
#include "engine/services/application.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/device.h"

namespace engine {

void ApplicationSettings::Describe(TypeBuilder<ApplicationSettings>& type) {
    type.RequiredField("id", &ApplicationSettings::id)
        .RequiredField("storePageAddress", &ApplicationSettings::storePageAddress);
}

namespace Application {
namespace {

struct State {
    HostInfo host;
    int targetFrameRate = 60;
    bool verticalSync = true;
};

bool HasScheme(std::string_view address) {
    const std::size_t end = address.find("://");
    return end != std::string_view::npos && end > 0 &&
           std::ranges::all_of(address.substr(0, end),
                               [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

} // namespace

void SetHost(const HostInfo& host) {
    RunScoped<State>().host = host;
}

Platform GetPlatform() {
    return RunScoped<State>().host.platform;
}

bool IsEditor() {
    return RunScoped<State>().host.isEditor;
}

bool IsDeveloperMode() {
    return RunScoped<State>().host.isDeveloperMode;
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Id() {
    return LoadAsset<ApplicationSettings>(ApplicationSettings::AssetPath)->id;
}

std::string StorePageAddress() {
    return LoadAsset<ApplicationSettings>(ApplicationSettings::AssetPath)->storePageAddress;
}

int TargetFrameRate() {
    return RunScoped<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    RunScoped<State>().targetFrameRate = framesPerSecond;
}

bool IsVerticalSyncEnabled() {
    return RunScoped<State>().verticalSync;
}

void SetVerticalSyncEnabled(bool enabled) {
    RunScoped<State>().verticalSync = enabled;
}

void OpenLink(const std::string& address) {
    // The back end may be null, so it is tested before use.
    auto* device = Runtime::Current().Backend<DeviceBackend>();
    // The system's opener would take anything without a scheme for a file or an option.
    if (!HasScheme(address) || (device != nullptr && !device->OpenLink(address))) {
        Log::Warning("Could not open the link \"" + address + "\"");
    }
}

void Quit() {
    Runtime::Current().Quit();
}

} // namespace Application
} // namespace engine
