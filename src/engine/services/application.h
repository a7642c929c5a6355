#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

enum class Platform { Desktop, Android };

/// What a host says of itself.
struct HostInfo {
    Platform platform = Platform::Desktop;
    /// Whether the game runs inside an editor.
    bool isEditor = false;
    /// Whether the developer's tools may be reached; the desktop program's `--dev`.
    bool isDeveloperMode = false;
};

/// How the application is known to its store. It is the asset at `AssetPath`.
class ApplicationSettings : public Asset {
    ENGINE_TYPE(ApplicationSettings, Asset)

public:
    static constexpr const char* AssetPath = "Configs/ApplicationSettings";

    static void Describe(TypeBuilder<ApplicationSettings>& type);

    std::string id;
    /// The address of the store's details page, up to where the id follows.
    std::string storePageAddress;
};

namespace Application {

/// For the host, before the run starts.
void SetHost(const HostInfo& host);

Platform GetPlatform();
bool IsEditor();
bool IsDeveloperMode();
bool IsDebugBuild();

/// These two come from the ApplicationSettings, and throw AssetError when those are broken.
std::string Id();
std::string StorePageAddress();

/// Frames a second that the host holds; 60 at first. 0 or less sets no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Whether a finished frame waits for the display; on at first.
bool IsVerticalSyncEnabled();
void SetVerticalSyncEnabled(bool enabled);

/// Hands an address such as "https://..." to the device's browser or store. Logs a warning when
/// that fails, or when `address` has no scheme.
void OpenLink(const std::string& address);

/// Ends the run after this frame.
void Quit();

} // namespace Application
} // namespace engine
