#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backends/posix/stop_signals.h"
#include "backends/posix/system.h"
#include "check_content/content_check.h"
#include "engine/assets/asset_source.h"

#ifdef GLIMTRAIL_BACKENDS
#include "backends/sdl/offscreen.h"
#endif

namespace {

constexpr std::string_view Usage = R"(Usage: check-content [ASSETS]

Loads every file of the assets folder (default: the game's own) and compiles every material's
shader where OpenGL ES 3 can be had, holds every level to the rules of
docs/content.md, and starts the game far enough to see every manager register and every level
load. Prints each mistake on a line of its own, with its file and place, and exits with 1 if there
is any; exits with 2 when the folder is not an assets folder. SIGINT or SIGTERM stops it at once,
and it ends as stopped by the signal.
)";

/// Where an assets folder keeps the scenes that the game starts with.
constexpr std::string_view ScenesFolder = "Scenes";

/// In pixels, across and up.
[[maybe_unused]] constexpr int CompilingScreen = 64;

} // namespace

int main(int argc, char** argv) {
    const backends::StopSignals stopSignals;
    const std::string_view argument = argc > 1 ? argv[1] : "";
    if (argc > 2 || argument == "--help" || argument.starts_with('-')) {
        std::fputs(Usage.data(), argument == "--help" ? stdout : stderr);
        return argument == "--help" ? EXIT_SUCCESS : 2;
    }
    const std::string folder =
        argument.empty() ? backends::FindAssetFolder() : std::string(argument);
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "check-content: there is no assets folder \"%s\"\n", folder.c_str());
        return 2;
    }
    // Anything else would be held to the rules file by file, each one a mistake.
    if (!std::filesystem::is_directory(std::filesystem::path(folder) / ScenesFolder)) {
        std::fprintf(stderr,
                     "check-content: \"%s\" is not an assets folder, which holds the game's "
                     "scenes in %s/\n",
                     folder.c_str(), ScenesFolder.data());
        return 2;
    }
    // The file whose reading a signal cut short.
    std::string cutShort;
    try {
        std::function<void(engine::Runtime&)> plugInDrawing;
#ifdef GLIMTRAIL_BACKENDS
        // Shaders are compiled on a screen that nobody sees.
        std::optional<backends::Offscreen> screen;
        try {
            screen.emplace(backends::WindowSize{CompilingScreen, CompilingScreen});
            plugInDrawing = [&screen](engine::Runtime& runtime) { screen->PlugInto(runtime); };
        } catch (const std::exception& error) {
            std::fprintf(stderr, "check-content: no shader is compiled: %s\n", error.what());
        }
#endif
        // A signal also cuts the reading of a large file short; the check then stops at its next
        // step, and its verdict would be short of that file.
        const auto stopIfAsked = [] {
            if (const int signal = backends::StopSignals::Received()) {
                throw backends::StoppedError(signal);
            }
        };
        const auto goOn = [&cutShort](std::string_view file) {
            if (backends::StopSignals::Received() == 0) {
                return true;
            }
            if (cutShort.empty()) {
                cutShort = file;
            }
            return false;
        };
        const content::Mistakes mistakes = content::CheckContent(
            std::make_shared<engine::FolderAssetSource>(folder, goOn), plugInDrawing, stopIfAsked);
        stopIfAsked();
        for (const std::string& mistake : mistakes) {
            std::printf("%s\n", mistake.c_str());
        }
        return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Whatever fails once a signal has come, a file whose reading it cut short among it, is
        // the stop.
        if (const int signal = backends::StopSignals::Received()) {
            const std::string reading = cutShort.empty() ? "" : " while reading " + cutShort + ",";
            std::fprintf(stderr, "check-content: %s%s before the check was done\n",
                         backends::StoppedError(signal).what(), reading.c_str());
            backends::StopSignals::EndAsReceived();
            return EXIT_FAILURE;
        }
        std::fprintf(stderr, "check-content: %s\n", error.what());
        return 2;
    }
}
