/*
 * Runs the program from command line to exit status. `Main` parses the options, then prints the
 * help or the version or hands over to `Play`, and turns whatever is thrown into a message and a
 * status. `Play` builds the settings, the folder lock, the window and the runtime in that order,
 * plugs in the back ends, starts the game and runs frames until the runtime is quitting.
 */
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "backends/curl/curl_http.h"
#include "backends/gl/gl_renderer.h"
#include "backends/posix/posix_disk.h"
#include "backends/posix/save_folder_lock.h"
#include "backends/posix/system.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_device.h"
#include "backends/sdl/window.h"
#include "backends/svg/sdl_svg.h"
#include "desktop/frame_pacer.h"
#include "desktop/options.h"
#include "engine/assets/asset_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reactive/event.h"
#include "engine/services/application.h"
#include "game/game.h"

namespace desktop {
namespace {

/// scripts/play tells NoDisplay from the others.
enum ExitStatus { Success = 0, Failure = 1, BadOption = 2, NoDisplay = 3 };

// Folders named in the options win; the defaults are looked up only for those left empty. Throws
// when the assets folder does not exist or there is nowhere to save.
engine::RuntimeSettings SettingsFor(const Options& options) {
    const std::string assetFolder =
        options.assetFolder.empty() ? backends::FindAssetFolder() : options.assetFolder;
    if (!std::filesystem::is_directory(assetFolder)) {
        throw std::runtime_error(fmt::format(R"(there is no assets folder "{}")", assetFolder));
    }

    std::string saveFolder = options.saveFolder;
    if (saveFolder.empty()) {
        const std::string userData = backends::UserDataFolder();
        if (userData.empty()) {
            throw std::runtime_error(
                "there is no home folder to save in; name one with --save-dir");
        }
        saveFolder = userData + "/glimtrail";
    }

    // `seed` is an optional, so a given seed of 0 is used like any other number.
    return {std::make_shared<engine::FolderAssetSource>(assetFolder), saveFolder,
            options.seed ? *options.seed : std::random_device()()};
}

void PlugInBackends(engine::Runtime& runtime, const backends::Window& window) {
    runtime.Provide<engine::Disk>(std::make_shared<backends::PosixDisk>());
    runtime.Provide<engine::AudioBackend>(std::make_shared<backends::SdlAudio>());
    runtime.Provide<engine::HttpBackend>(
        std::make_shared<backends::CurlHttp>("Glimtrail/" GLIMTRAIL_VERSION));
    runtime.Provide<engine::RenderBackend>(backends::MakeGlRenderer());
    runtime.Provide<engine::SvgBackend>(std::make_shared<backends::SdlSvg>());
    runtime.Provide<engine::DeviceBackend>(
        std::make_shared<backends::SdlDevice>(window.RendererName()));
}

/// Begins with a capital letter, ends with a full stop, and is broken into lines that fit a box.
std::string Sentence(std::string text) {
    constexpr std::size_t LongestLine = 72;
    if (!text.empty()) {
        // The cast keeps a negative `char`, such as a byte of a UTF-8 letter, out of `toupper`,
        // where it would be undefined behaviour.
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    if (!text.empty() && text.back() != '.') {
        text += '.';
    }
    for (std::size_t start = 0; text.size() - start > LongestLine;) {
        // The search starts one past the longest line, as the space itself is replaced. In a text
        // of 100 characters with its last such space at 70, that space becomes the line break, and
        // the 29 characters from 71 on fit.
        const std::size_t space = text.rfind(' ', start + LongestLine);
        // A word too long for a line leaves no space to break at after `start`. The rest then
        // stays as it is; going on from an earlier space would never end.
        if (space == std::string::npos || space <= start) {
            break;
        }
        text[space] = '\n';
        start = space + 1;
    }
    return text;
}

void EchoLog(const engine::LogMessage& message) {
    if (!engine::Log::IsOutputEnabled()) {
        std::fprintf(stderr, "%s\n", message.Summary().c_str());
    }
}

void RunFrames(engine::Runtime& runtime, backends::Window& window) {
    using Clock = FramePacer::Clock;
    FramePacer pacer(Clock::now());
    // Events are delivered before the first check and after every pass, also after the `continue`
    // of a paused one.
    for (window.DeliverEvents(); !runtime.IsQuitting(); window.DeliverEvents()) {
        if (runtime.IsPaused()) {
            window.WaitForEvents();
            // A new pacer leaves the pause out of the frame times. After ten seconds of pause, the
            // next frame would otherwise be told that ten seconds had passed.
            pacer = FramePacer(Clock::now());
            continue;
        }
        runtime.Frame(pacer.BeginFrame(Clock::now()));
        window.Present(engine::Application::IsVerticalSyncEnabled());
        // With no limit, or after a slow frame, the due time is `now` and this returns at once.
        std::this_thread::sleep_until(
            pacer.EndFrame(Clock::now(), engine::Application::TargetFrameRate()));
    }
}

void Play(const Options& options) {
    engine::RuntimeSettings settings = SettingsFor(options);
    // Before anything is read or written there, and to the end, past the last save.
    const backends::SaveFolderLock saveFolder(settings.saveFolder);
    // A script that starts the game in the background has it ignore SIGINT, and the window only
    // takes over signals that are at their default.
    std::signal(SIGINT, SIG_DFL);
    // Before the run, whose back ends need the window's context to the last.
    backends::Window window("Glimtrail", options.size);

    // This empties `settings`, so the lock above has to read the save folder first.
    engine::Runtime runtime(std::move(settings));
    PlugInBackends(runtime, window);
    engine::Screen::SetMetrics(window.Metrics());
    engine::Application::SetHost({.isDeveloperMode = options.dev});
    if (options.log) {
        // Hooked up before the game starts, so that the messages of its start are echoed too.
        engine::Log::Hook().Add(&EchoLog);
    }

    game::Start(runtime);
    RunFrames(runtime, window);
    // A recorded failure is thrown on, so that `Main` reports it and returns `Failure` instead of
    // `Success`.
    if (const auto& failure = runtime.Failure()) {
        throw std::runtime_error(*failure);
    }
}

ExitStatus Complain(const std::exception& error, ExitStatus status) {
    std::fprintf(stderr, "glimtrail: %s\n", error.what());
    // A player who started the game from a desktop has no terminal to read it in.
    if (status == Failure) {
        backends::ShowErrorMessage("Glimtrail", Sentence(error.what()));
    }
    return status;
}

ExitStatus Main(std::span<const std::string_view> arguments) {
    Options options;
    try {
        // Parsed in a `try` of its own: an std::invalid_argument thrown later, while playing, is a
        // `Failure` and not a `BadOption`.
        options = ParseOptions(arguments);
    } catch (const std::invalid_argument& error) {
        return Complain(error, BadOption);
    }

    try {
        // Help goes before the version, and with either of them no game starts.
        if (options.help) {
            fmt::print("{}", Usage());
        } else if (options.version) {
            fmt::print("Glimtrail {}\n", GLIMTRAIL_VERSION);
        } else {
            Play(options);
        }
        return Success;
    } catch (const backends::NoDisplayError& error) {
        // Caught ahead of std::exception, which would take it too and turn it into `Failure`, with
        // a message box.
        return Complain(error, NoDisplay);
    } catch (const std::exception& error) {
        return Complain(error, Failure);
    }
}

} // namespace
} // namespace desktop

int main(int argc, char** argv) {
    // The temporary vector lives until `Main` returns, which covers the span made from it.
    return desktop::Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
