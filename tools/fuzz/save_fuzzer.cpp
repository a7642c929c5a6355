#include <algorithm>
#include <limits>
#include <memory>
#include <tuple>

#include <fmt/core.h>

#include "app/gui_contract.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/disk.h"
#include "engine/services/save_file.h"
#include "fuzz/fuzzing.h"
#include "game/game.h"
#include "screens/lobby_screen.h"
#include "screens/win_screen.h"

namespace fuzz {
namespace {

using namespace Pennick::Brindle;

constexpr const char* Folder = "save";
/// The longest that counts in full, to get through the waits in few frames.
constexpr float FrameSeconds = 0.1f;
constexpr int PatienceFrames = 200;

/// Holds the one save, and forgets whatever is written.
class DiskWithSave final : public engine::Disk {
public:
    explicit DiskWithSave(std::string save) : _save(std::move(save)) {}

    std::optional<std::string> Read(const std::string&) override { return _save; }
    std::optional<std::size_t> Size(const std::string&) override { return std::nullopt; }
    std::optional<std::string> ReadLink(const std::string&) override { return std::nullopt; }
    void Append(const std::string&, std::string_view) override {}
    void Rename(const std::string&, const std::string&) override {}
    void Remove(const std::string&) override {}
    void SyncFolder(const std::string&) override {}

    std::unique_ptr<engine::DiskFile> Create(const std::string&, const std::string&) override {
        return std::make_unique<Sink>();
    }

protected:
    void CreateFolders(const std::string&) override {}

private:
    class Sink final : public engine::DiskFile {
        void Write(std::string_view) override {}
        void Sync() override {}
        void Close() override {}
    };

    std::string _save;
};

template <class Screen>
void RunUntilOpen(engine::Runtime& runtime) {
    const engine::TypeInfo& screen = engine::TypeOf<Screen>();
    const auto gui = ResolveGui();
    for (int frame = 0; frame < PatienceFrames && !runtime.IsQuitting(); ++frame) {
        runtime.Frame(FrameSeconds);
        if (gui.IsDone() && gui.Result()->GuiManager.Value()->TryGet(screen) != nullptr) {
            return;
        }
    }
    Found(screen.Name() + " does not open. " + runtime.Failure().value_or(""));
}

/// The game starts with the level and the money that the save holds as integers. (The boss's
/// damage is the boss's to limit.)
void ExpectKept(const engine::StoredValues& saved) {
    const auto& data = *Managers::Resolve<AppManagers::MData>();
    for (const auto& [key, property, least] :
         {std::tuple{"Level", &data.Level, 0},
          std::tuple{"Money", &data.Money, std::numeric_limits<int>::min()}}) {
        const auto entry = saved.find(key);
        const int* number = entry != saved.end() ? std::get_if<int>(&entry->second) : nullptr;
        if (number != nullptr && property->Value() != std::max(*number, least)) {
            Found(fmt::format("the saved {} {} starts as {}", key, *number, property->Value()));
        }
    }
}

/// Whatever the save holds, the game gets to its lobby without an exception, with every number
/// that could be read. A round is then declared won, so that the saved numbers are also counted on
/// from.
void StartFrom(std::string save) {
    const auto disk = std::make_shared<DiskWithSave>(std::move(save));
    // A file of which nothing can be read gives the same start as "{}", and a start is slow.
    const engine::SaveFile::Contents saved = engine::SaveFile(*disk, Folder).Read();
    if (saved.values.empty() && !saved.complaints.empty()) {
        return;
    }
    engine::Runtime runtime({std::make_shared<ShippedAssets>(), Folder});
    runtime.Provide<engine::Disk>(disk);
    engine::Log::Hook().Add([](const engine::LogMessage& message) {
        if (message.type == engine::LogType::Exception) {
            Found(message.Summary());
        }
    });
    game::Start(runtime);
    RunUntilOpen<Gui::LobbyScreen>(runtime);
    ExpectKept(saved.values);

    const auto game = Managers::Resolve<AppManagers::MGame>();
    game->LaunchRound();
    game->OnGameplayEnded.Execute(true);
    RunUntilOpen<Gui::WinScreen>(runtime);
    game->OpenLobby(false, true);
}

} // namespace
} // namespace fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartFrom({data, data + size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    return fuzz::Mutate(data, 0, size, maxSize, seed);
}
