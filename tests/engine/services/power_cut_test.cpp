#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/services/disk.h"
#include "engine/services/key_value_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A disk in memory that keeps only what it has promised to keep when its power is cut: a file
/// keeps the bytes of its last Sync, a folder the names of its last SyncFolder, and everything else
/// is forgotten. The cut comes right after a chosen step; from then on every call fails.
class ForgetfulDisk final : public Disk {
public:
    /// The steps that changed something, in order, and those among them that made the disk keep it.
    std::vector<std::string> steps;

    /// As if it had been there, synced, for long. An unreadable file fails every Read, also under
    /// another name.
    void Put(const std::string& path, const std::string& bytes, bool unreadable = false) {
        auto node = std::make_shared<Node>(Node{bytes, bytes, unreadable});
        Folder& folder = _folders[FolderOf(path)];
        folder.names[NameOf(path)] = node;
        folder.syncedNames[NameOf(path)] = node;
    }

    /// The bytes of the file, as they are now; nothing when there is no such file.
    std::optional<std::string> Peek(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        const auto node = Find(path);
        return node ? std::optional(node->bytes) : std::nullopt;
    }

    /// Cuts the power right after the `step`th step from now; 0 for never.
    void CutAfter(int step) {
        const std::scoped_lock lock(_mutex);
        _stepsLeft = step;
    }

    bool WasCut() const { return _dead; }

    void PowerOn() {
        const std::scoped_lock lock(_mutex);
        _dead = false;
        _stepsLeft = 0;
    }

    std::optional<std::string> Read(const std::string& path) override {
        const std::scoped_lock lock(_mutex);
        FailIfDead();
        const auto node = Find(path);
        if (node && node->unreadable) {
            throw std::system_error(std::make_error_code(std::errc::io_error), path);
        }
        return node ? std::optional(node->bytes) : std::nullopt;
    }

    std::optional<std::size_t> Size(const std::string& path) override {
        const std::scoped_lock lock(_mutex);
        FailIfDead();
        const auto node = Find(path);
        return node ? std::optional(node->bytes.size()) : std::nullopt;
    }

    void MakeFolder(const std::string& path) override {
        // Such is the promise: a new folder is kept at once.
        Step("make folder", [&] { _folders[path]; });
    }

    std::unique_ptr<DiskFile> Create(const std::string& path) override {
        auto node = std::make_shared<Node>();
        Step("create", [&] { FolderFor(path).names[NameOf(path)] = node; });
        return std::make_unique<File>(*this, node);
    }

    void Append(const std::string& path, std::string_view bytes) override {
        Step("append", [&] {
            auto& node = FolderFor(path).names[NameOf(path)];
            node = node ? node : std::make_shared<Node>();
            node->bytes += bytes;
        });
    }

    void Rename(const std::string& from, const std::string& to) override {
        Step("rename", [&] {
            auto& names = FolderFor(from).names;
            const auto moved = names.find(NameOf(from));
            if (moved == names.end() || FolderOf(from) != FolderOf(to)) {
                throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
            }
            FolderFor(to).names[NameOf(to)] = moved->second;
            names.erase(moved);
        });
    }

    void SyncFolder(const std::string& path) override {
        Step("sync folder", [&] {
            Folder& folder = FolderFor(path + "/.");
            folder.syncedNames = folder.names;
        });
    }

private:
    struct Node {
        std::string bytes;
        std::string synced;
        bool unreadable = false;
    };

    struct Folder {
        std::map<std::string, std::shared_ptr<Node>> names;
        std::map<std::string, std::shared_ptr<Node>> syncedNames;
    };

    class File final : public DiskFile {
    public:
        File(ForgetfulDisk& disk, std::shared_ptr<Node> node)
            : _disk(disk), _node(std::move(node)) {}

        void Write(std::string_view bytes) override {
            _disk.Step("write", [&] { _node->bytes += bytes; });
        }
        void Sync() override {
            _disk.Step("sync", [&] { _node->synced = _node->bytes; });
        }
        void Close() override {
            _disk.Step("close", [] {});
        }

    private:
        ForgetfulDisk& _disk;
        std::shared_ptr<Node> _node;
    };

    static std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    Folder& FolderFor(const std::string& path) {
        const auto folder = _folders.find(FolderOf(path));
        if (folder == _folders.end()) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        }
        return folder->second;
    }

    std::shared_ptr<Node> Find(const std::string& path) {
        const auto folder = _folders.find(FolderOf(path));
        if (folder == _folders.end()) {
            return nullptr;
        }
        const auto node = folder->second.names.find(NameOf(path));
        return node != folder->second.names.end() ? node->second : nullptr;
    }

    void FailIfDead() const {
        if (_dead) {
            throw std::system_error(std::make_error_code(std::errc::io_error));
        }
    }

    template <class Change>
    void Step(const std::string& name, const Change& change) {
        const std::scoped_lock lock(_mutex);
        FailIfDead();
        change();
        steps.push_back(name);
        if (_stepsLeft > 0 && --_stepsLeft == 0) {
            Cut();
        }
    }

    /// All that was not kept is gone.
    void Cut() {
        _dead = true;
        for (auto& [path, folder] : _folders) {
            folder.names = folder.syncedNames;
            for (auto& [name, node] : folder.names) {
                node->bytes = node->synced;
            }
        }
    }

    std::mutex _mutex;
    std::map<std::string, Folder> _folders{{"", {}}};
    int _stepsLeft = 0;
    bool _dead = false;
};

class PowerCutTest : public EngineTest {
protected:
    static constexpr const char* Folder = "/player/glimtrail";
    static constexpr const char* Path = "/player/glimtrail/save.json";

    /// Starts a run on the disk, and returns what the store holds at its start.
    StoredValues Start(const std::shared_ptr<ForgetfulDisk>& disk) {
        NewRun(Folder);
        GetRuntime().Provide<Disk>(disk);
        return KeyValueStore::Current().Values();
    }

    /// Whether the file as it was is still the save or kept under some other name.
    static bool IsKept(ForgetfulDisk& disk, const std::string& original) {
        if (disk.Peek(Path) == original) {
            return true;
        }
        for (int number = 1; number < 10; ++number) {
            if (disk.Peek(fmt::format("{}/save.unreadable-{}.json", Folder, number)) == original) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PowerCutTest, ACutAfterAnyStepOfASaveLeavesTheOldValuesOrTheNewOnes) {
    struct Case {
        const char* name;
        /// Nothing for a first start.
        std::optional<std::string> file;
        /// Whether a copy of the file as it was is written, or the file moved, before the save.
        bool kept;
        bool unreadable = false;
    };
    const auto change = [] {
        KeyValueStore& store = KeyValueStore::Current();
        store.SetInt("Money", store.GetInt("Money") + 150);
        store.SetInt("Level", store.GetInt("Level") + 1);
        store.SetString("Name", "Molly");
    };
    for (const auto& [name, file, kept, unreadable] : {
             Case{"a first start", std::nullopt, false},
             {"a sound file", R"({"Level": 3, "Money": 100})", false},
             {"an entry left out at the start", R"({"Level": 3, "Money": 100, "Bad": true})", true},
             {"an entry refused when it is read", R"({"Level": 3.5, "Money": 100})", true},
             {"a file that cannot be read", "{{{", true},
             {"a file that the disk cannot read", R"({"Level": 3})", true, true},
         }) {
        SCOPED_TRACE(name);
        const auto intact = std::make_shared<ForgetfulDisk>();
        intact->MakeFolder(Folder);
        if (file) {
            intact->Put(Path, *file, unreadable);
        }
        intact->steps.clear();
        const StoredValues before = Start(intact);
        change();
        const StoredValues after = KeyValueStore::Current().Values();
        ASSERT_TRUE(KeyValueStore::Current().Save());
        EndRun();
        const std::vector<std::string> steps = intact->steps;
        ASSERT_NE(before, after);
        EXPECT_EQ(std::ranges::count(steps, "sync folder"), kept ? 2 : 1);

        for (std::size_t cut = 1; cut <= steps.size(); ++cut) {
            SCOPED_TRACE(fmt::format("a cut after step {}, {}", cut, steps[cut - 1]));
            const auto disk = std::make_shared<ForgetfulDisk>();
            disk->MakeFolder(Folder);
            if (file) {
                disk->Put(Path, *file, unreadable);
            }
            disk->CutAfter(static_cast<int>(cut));
            Start(disk);
            change();
            KeyValueStore::Current().Save();
            EndRun();
            ASSERT_TRUE(disk->WasCut());

            disk->PowerOn();
            EXPECT_THAT(Start(disk), testing::AnyOf(before, after));
            if (kept) {
                EXPECT_TRUE(IsKept(*disk, *file));
            }
            EndRun();
        }
    }
}

} // namespace
} // namespace engine
