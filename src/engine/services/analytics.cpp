/*
 * Writes each event as one line of JSON to a file in the save folder, and passes progression
 * events on to the listeners of Hook as well. A std::system_error from the disk costs the event
 * but does not reach the caller.
 */
#include "engine/services/analytics.h"

#include <ctime>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/reactive/event.h"
#include "engine/services/disk.h"

namespace engine::Analytics {
namespace {

using Json = nlohmann::ordered_json;

struct State {
    bool initialized = false;
    bool hasWarned = false;
    Event<const ProgressionEvent&> hook;
};

void Record(Json event) {
    auto* disk = Runtime::Current().Backend<Disk>();
    const std::string& folder = Runtime::Current().Settings().saveFolder;
    if (disk == nullptr || folder.empty()) {
        return;
    }

    event["time"] = std::time(nullptr);
    // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    const std::string path = folder + "/analytics.jsonl";
    try {
        disk->MakeFolder(folder);
        // The new line is counted in, so the file is moved aside before it would pass the limit. A
        // file without a size counts as empty.
        if (disk->Size(path).value_or(0) + line.size() > LargestFileBytes) {
            disk->Rename(path, folder + "/analytics.old.jsonl");
        }
        disk->Append(path, line);
    } catch (const std::system_error& error) {
        if (!std::exchange(RunScoped<State>().hasWarned, true)) {
            Log::Warning(std::string("Analytics events are being dropped: ") + error.what());
        }
    }
}

} // namespace

void Initialize() {
    if (!std::exchange(RunScoped<State>().initialized, true)) {
        Record({{"event", "session"}});
    }
}

bool IsInitialized() {
    return RunScoped<State>().initialized;
}

void TrackProgression(ProgressionStatus status, std::string name) {
    // The name is copied here and moved away on the next line, so the two cannot change places.
    Record({{"event", "progression"}, {"status", NameOf(status)}, {"name", name}});
    Hook()({status, std::move(name)});
}

Event<const ProgressionEvent&>& Hook() {
    return RunScoped<State>().hook;
}

} // namespace engine::Analytics
