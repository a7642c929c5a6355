/*
 * Runs the game under an automatic player from the command line and reports in JSON. main turns
 * the words into Options, Play completes the Settings with callbacks for stopping, loading and
 * setup, and Run calls back to Print with the round reports. A stop signal is polled for, not
 * acted on where it arrives: Play unwinds by an exception first, and main then ends the process as
 * the signal asks.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "backends/posix/stop_signals.h"
#include "backends/posix/system.h"
#include "desktop/arguments.h"
#include "engine/core/runtime.h"
#include "engine/services/screen.h"
#include "playtest/playtest.h"
#include "playtest/save_tracer.h"

#ifdef GLIMTRAIL_BACKENDS
#include "backends/sdl/offscreen.h"
#endif

namespace playtest {
namespace {

constexpr std::string_view Usage = R"(Usage: playtest [options]

Plays the game on a simulated clock, and prints one line of JSON for each round.

  --rounds N      how many rounds to play (default: 1)
  --level L       the level to start at, from 1 (default: the saved one)
  --policy P      skilled (the default), straight or monkey
  --seed S        the seed of the random numbers (default: 0)
  --save-dir DIR  where progress is kept (default: a temporary folder)
  --assets DIR    the game's assets (default: found from the program's own place)
  --shots DIR     draw off-screen, and write pictures of the screens and levels there
  --size WxH      the screen's size (default: 1080x1920)
  --real-time     take as long as a player would, in place of the simulated clock
  --trace-saves   also print the stored values whenever they change
)";

struct Options {
    Settings settings;
    std::string assetFolder;
    engine::ScreenMetrics screen;
    bool traceSaves = false;
    bool help = false;
};

/// Sleeps for a frame, and answers how long it has really been since the last.
class RealFrames {
public:
    // Waits until a sixtieth of a second after the last call's end. When that time has already
    // passed there is no sleep, and the longer time is returned: 30 ms of work gives about 0.03.
    float operator()(std::int64_t) {
        std::this_thread::sleep_until(_last + std::chrono::duration<double>(1.0 / 60));
        const Clock::time_point previous = std::exchange(_last, Clock::now());
        return std::chrono::duration<float>(_last - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
};

Policy ParsePolicy(std::string_view text) {
    if (text == "skilled" || text == "straight") {
        return text == "skilled" ? Policy::Skilled : Policy::Straight;
    }
    if (text != "monkey") {
        throw std::invalid_argument("--policy takes skilled, straight or monkey");
    }
    return Policy::Monkey;
}

// An option given twice keeps its last value, as each one simply overwrites its field.
Options ParseOptions(desktop::Arguments arguments) {
    Options options;
    Settings& settings = options.settings;
    while (const auto option = arguments.NextOption()) {
        if (option == "--rounds") {
            settings.rounds = arguments.Number(1);
        } else if (option == "--level") {
            settings.level = arguments.Number(1);
        } else if (option == "--policy") {
            settings.policy = ParsePolicy(arguments.Text());
        } else if (option == "--seed") {
            settings.seed = arguments.Number(std::uint64_t{0});
        } else if (option == "--save-dir") {
            settings.saveFolder = arguments.Text();
        } else if (option == "--assets") {
            options.assetFolder = arguments.Text();
        } else if (option == "--shots") {
            settings.shotFolder = arguments.Text();
        } else if (option == "--size") {
            std::tie(options.screen.width, options.screen.height) = arguments.Size();
        } else if (option == "--real-time") {
            // The clock starts here, so the first answer also covers the time up to the first
            // call.
            settings.frameSeconds = RealFrames();
        } else if (option == "--trace-saves") {
            options.traceSaves = true;
        } else if (option == "--help") {
            // Parsing goes on, so the options after this one are still read before the usage is
            // printed.
            options.help = true;
        } else {
            arguments.RefuseOption();
        }
    }
    return options;
}

/// Stands in for the player's save folder, and goes with the run.
class ScratchFolder {
public:
    // mkdtemp writes the folder's real name over the Xs in place, so `path` names the folder from
    // here on. The member's initializer has already run by then.
    ScratchFolder() {
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
    }
    // A copy would remove the folder in its destructor while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        // With an error code remove_all reports failure without a filesystem_error, which must not
        // escape a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "glimtrail-playtest-XXXXXX";
};

// The file counts in pages: 2560 resident pages of 4096 bytes give 10240. Where it cannot be read,
// the result is 0.
long ResidentKilobytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

void Print(const RoundReport& round) {
    fmt::print(R"({{"round": {}, "level": {}, "result": "{}", "teeth": {}, "boss_health": {}, )"
               R"("seconds": {:.2f}, "money": {}, "objects": {}, "rss_kb": {}}})"
               "\n",
               round.round, round.level, round.won ? "win" : "loss", round.teeth, round.bossHealth,
               round.seconds, round.money, round.objects, ResidentKilobytes());
    // Without the flush, lines to a pipe or a file would wait in the buffer, and be lost if the
    // process were killed.
    std::fflush(stdout);
}

Outcome RunWithPictures([[maybe_unused]] Options& options) {
#ifdef GLIMTRAIL_BACKENDS
    std::filesystem::create_directories(options.settings.shotFolder);
    const backends::Offscreen screen({options.screen.width, options.screen.height});
    // The earlier `prepare` is copied into the capture before the assignment replaces it, so both
    // run, with the screen metrics set before the off-screen target is plugged in. `screen` is
    // held by reference and has to outlive Run.
    options.settings.prepare = [&screen, prepare = options.settings.prepare](auto& runtime) {
        prepare(runtime);
        screen.PlugInto(runtime);
    };
    return Run(options.settings, Print);
#else
    throw std::runtime_error("this build cannot draw");
#endif
}

/// Plays as the options say. `cutShort` becomes the file whose reading a signal cut short.
bool Play(Options options, std::string& cutShort) {
    Settings& settings = options.settings;
    settings.stopRequested = [] { return backends::StopSignals::Received() != 0; };
    // A signal also cuts the reading of a large file short, and the run then stops as asked.
    const auto goOn = [&cutShort](std::string_view file) {
        const bool stopped = backends::StopSignals::Received() != 0;
        // Keeps the first file that was stopped at; later calls leave the name as it is.
        cutShort = stopped && cutShort.empty() ? std::string(file) : cutShort;
        return !stopped;
    };
    settings.assets = std::make_shared<engine::FolderAssetSource>(
        options.assetFolder.empty() ? backends::FindAssetFolder() : options.assetFolder, goOn);
    // Captures the local `options` by reference, which holds because Run is called and returns
    // within this function.
    settings.prepare = [&options](engine::Runtime& runtime) {
        engine::Screen::SetMetrics(options.screen);
        if (options.traceSaves) {
            runtime.Storage<SaveTracer>();
        }
    };
    // Declared out here so that the folder outlasts the run, and is removed on the way out even
    // when an exception is thrown. It stays empty when a save folder was given.
    std::optional<ScratchFolder> scratch;
    if (settings.saveFolder.empty()) {
        settings.saveFolder = scratch.emplace().path;
    }

    const bool draws = !settings.shotFolder.empty();
    const auto [errors, failure, mostDrawn] =
        draws ? RunWithPictures(options) : Run(settings, Print);
    // Comes before the look at `failure`, so that a run that was told to stop is reported as
    // stopped, even if the stop also made it fail.
    if (const int signal = backends::StopSignals::Received()) {
        throw backends::StoppedError(signal);
    }
    // A game that could not go on has no count of errors to give: it has failed.
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
    const std::string drawn = fmt::format(R"(, "draw_calls_max": {}, "triangles_max": {})",
                                          mostDrawn.drawCalls, mostDrawn.triangles);
    // The counts of drawing are added when pictures were asked for: {"errors": 0,
    // "draw_calls_max": 12, "triangles_max": 3000}. Otherwise the line is {"errors": 0}.
    fmt::print("{{\"errors\": {}{}}}\n", errors, draws ? drawn : "");
    return errors == 0;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    // Whatever the run has saved is kept whole, and its temporary save folder goes.
    const backends::StopSignals stopSignals;
    // Lives outside the try block because the handler below reads what Play stored in it.
    std::string cutShort;
    try {
        const std::vector<std::string_view> words(argv + 1, argv + argc);
        const playtest::Options options = playtest::ParseOptions(desktop::Arguments(words));
        if (options.help) {
            fmt::print("{}", playtest::Usage);
            return EXIT_SUCCESS;
        }
        return playtest::Play(options, cutShort) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const backends::StoppedError& error) {
        // Play's locals are gone by now, the temporary folder among them, so ending the process
        // here leaves none behind.
        const std::string reading = cutShort.empty() ? "" : " while reading " + cutShort;
        std::fprintf(stderr, "playtest: %s%s\n", error.what(), reading.c_str());
        backends::StopSignals::EndAsReceived();
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
