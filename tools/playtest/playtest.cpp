/*
 * Plays the wanted number of rounds with nobody at the screen and sums up how that went. Run locks
 * the save folder, builds a runtime, fills the store and starts the game; PlayRounds then steps it
 * frame by frame while a Player gives the input and a Scorer reports each round. The loop learns
 * of progress only through the scorer's callback, which runs inside a frame. Whatever ends the run
 * early leaves its reason in the outcome.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <cstdio>

#include "backends/posix/posix_disk.h"
#include "backends/posix/save_folder_lock.h"
#include "engine/core/runtime.h"
#include "engine/services/key_value_store.h"
#include "game/game.h"
#include "graphics/quality_manager.h"
#include "playtest/photographer.h"
#include "playtest/player.h"
#include "playtest/scorer.h"

namespace playtest {
namespace {

/// Real seconds without a finished round after which the game counts as stuck.
constexpr double Patience = 600;
/// With pictures, one frame in so many is drawn, to find the costliest.
constexpr int DrawingInterval = 20;

// Runs before game::Start, so the game boots with these values already stored. The store counts
// levels from 0: level 5 is stored as 4. Without a level the saved one stays, and so does a
// quality that is already stored.
void PrepareSave(const Settings& settings) {
    using Pennick::GameGraphics::Quality;
    using Pennick::GameGraphics::QualityManager;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (settings.level) {
        store.SetInt("Level", *settings.level - 1);
    }
    // The best tier makes the best pictures, and has the most to draw.
    if (!settings.shotFolder.empty() && !store.HasKey(QualityManager::QualityFileName)) {
        store.SetInt(QualityManager::QualityFileName, static_cast<int>(Quality::Ultra));
    }
}

void PlayRounds(engine::Runtime& runtime, const Settings& settings, Outcome& outcome,
                const std::function<void(const RoundReport&)>& report) {
    int roundsPlayed = 0;
    double lastProgress = 0;
    // Made first and so destroyed last, as the scorer and the player hold references to it.
    Photographer photographer(settings.shotFolder);
    Scorer scorer(photographer, [&](const RoundReport& round) {
        report(round);
        roundsPlayed = round.round;
        lastProgress = engine::Time::Now(engine::Clock::Real);
    });
    Player player(settings.policy, settings.seed, photographer);

    // The count is looked at first, so a quit in the frame that completes the last round is no
    // failure.
    for (std::int64_t frame = 0; roundsPlayed < settings.rounds; ++frame) {
        if (settings.stopRequested && settings.stopRequested()) {
            outcome.failure = "the run was stopped";
            return;
        }
        if (runtime.IsQuitting()) {
            outcome.failure = runtime.Failure().value_or("the game has quit");
            return;
        }
        if (engine::Time::Now(engine::Clock::Real) > lastProgress + Patience) {
            outcome.failure = "the game makes no progress";
            return;
        }
        engine::Rendering::SetEnabled(frame % DrawingInterval == 0);
        runtime.Frame(settings.frameSeconds(frame));
        const auto [drawCalls, triangles] = engine::Rendering::LastStatistics();
        // Two separate maxima, which may come from different frames.
        outcome.mostDrawn = {std::max(outcome.mostDrawn.drawCalls, drawCalls),
                             std::max(outcome.mostDrawn.triangles, triangles)};
    }
}

} // namespace

Outcome Run(const Settings& settings, const std::function<void(const RoundReport&)>& report) {
    Outcome outcome;
    // Before anything is read or written there, and to the end, past the last save.
    const backends::SaveFolderLock saveFolder(settings.saveFolder);
    {
        engine::Runtime runtime({settings.assets, settings.saveFolder, settings.seed});
        runtime.Provide<engine::Disk>(std::make_shared<backends::PosixDisk>());
        if (settings.prepare) {
            settings.prepare(runtime);
        }
        // Added after prepare, whose own errors are thus not counted, and before the boot, whose
        // errors are.
        engine::Log::Hook().Add([&outcome](const engine::LogMessage& message) {
            if (message.type == engine::LogType::Error ||
                message.type == engine::LogType::Exception) {
                ++outcome.errors;
                std::fprintf(stderr, "%s\n", message.Summary().c_str());
            }
        });
        PrepareSave(settings);
        game::Start(runtime);
        PlayRounds(runtime, settings, outcome, report);
    }
    return outcome;
}

} // namespace playtest
