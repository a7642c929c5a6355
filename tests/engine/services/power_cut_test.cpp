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

/// What a power cut does with what was not made to last. It always keeps a file's bytes of its last
/// Sync and a folder's names of its last SyncFolder.
struct Fate {
    /// Whether a folder keeps the names that it has at the cut, as if the disk had just written
    /// them down by itself; else it goes back to those of its last sync, and a folder that is no
    /// longer named in the folder above it is gone, with all that it holds.
    bool namesKept;
    /// Whether a file keeps half of the bytes written since its last sync; else none of them.
    bool torn;
};

/// A disk in memory that, when its power is cut, keeps only what it promised to keep, and perhaps
/// some of the rest (a Fate). The cut comes right after a chosen step; from then on every call
/// fails. A symbolic link is followed as the last part of a path only, and names a whole path.
class ForgetfulDisk final : public Disk {
public:
    /// The steps that changed something, in order, and those among them that made the disk keep it.
    std::vector<std::string> steps;

    /// As if it had been there, synced, for long, and the folders above it too. An unreadable file
    /// fails every Read, also under another name.
    void Put(const std::string& path, const std::string& bytes, bool unreadable = false) {
        PutNode(path, Node{.bytes = bytes, .synced = bytes, .unreadable = unreadable});
    }
    void PutFolder(const std::string& path) { PutNode(path, Node{.folder = true}); }
    void PutLink(const std::string& path, const std::string& target) {
        PutNode(path, Node{.link = target});
    }

    /// The bytes of the file, as they are now, through links; nothing when there is no such file.
    std::optional<std::string> Peek(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        const auto node = Find(path);
        return node && !node->folder ? std::optional(node->bytes) : std::nullopt;
    }

    /// Cuts the power right after the `step`th step from now; 0 for never.
    void CutAfter(int step, Fate fate) {
        const std::scoped_lock lock(_mutex);
        _stepsLeft = step;
        _fate = fate;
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
        if (node && (node->unreadable || node->folder)) {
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

    std::optional<std::string> ReadLink(const std::string& path) override {
        const std::scoped_lock lock(_mutex);
        FailIfDead();
        const auto node = Entry(path);
        return node ? node->link : std::nullopt;
    }

    std::unique_ptr<DiskFile> Create(const std::string& path, const std::string&) override {
        auto node = std::make_shared<Node>();
        Step("create", [&] { FolderAt(FolderOf(path)).names[NameOf(path)] = node; });
        return std::make_unique<File>(*this, node);
    }

    void Append(const std::string& path, std::string_view bytes) override {
        Step("append", [&] {
            auto& node = FolderAt(FolderOf(path)).names[NameOf(path)];
            node = node ? node : std::make_shared<Node>();
            node->bytes += bytes;
        });
    }

    void Rename(const std::string& from, const std::string& to) override {
        Step("rename", [&] {
            auto& names = FolderAt(FolderOf(from)).names;
            const auto moved = names.find(NameOf(from));
            if (moved == names.end() || FolderOf(from) != FolderOf(to)) {
                throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
            }
            auto node = moved->second;
            names.erase(moved);
            names[NameOf(to)] = node;
        });
    }

    void Remove(const std::string& path) override {
        Step("remove", [&] { FolderAt(FolderOf(path)).names.erase(NameOf(path)); });
    }

    void SyncFolder(const std::string& path) override {
        Step("sync folder", [&] {
            Folder& folder = FolderAt(path);
            folder.syncedNames = folder.names;
        });
    }

protected:
    void CreateFolders(const std::string& path) override {
        Step("make folder", [&] { MakeFolders(path, false); });
    }

private:
    struct Node {
        std::string bytes;
        std::string synced;
        bool unreadable = false;
        bool folder = false;
        std::optional<std::string> link;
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

    /// The root is "/".
    static std::string FolderOf(const std::string& path) {
        const auto slash = path.rfind('/');
        return slash == 0 ? "/" : path.substr(0, slash);
    }
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    void PutNode(const std::string& path, Node node) {
        MakeFolders(FolderOf(path), true);
        if (node.folder) {
            MakeFolders(path, true);
            return;
        }
        Folder& folder = _folders.at(FolderOf(path));
        folder.names[NameOf(path)] = folder.syncedNames[NameOf(path)] =
            std::make_shared<Node>(std::move(node));
    }

    /// With the folders above it; `synced` as if each folder above had been synced since.
    void MakeFolders(const std::string& path, bool synced) {
        if (_folders.contains(path)) {
            return;
        }
        MakeFolders(FolderOf(path), synced);
        Folder& parent = FolderAt(FolderOf(path));
        const auto node = std::make_shared<Node>(Node{.folder = true});
        parent.names[NameOf(path)] = node;
        if (synced) {
            parent.syncedNames[NameOf(path)] = node;
        }
        _folders[path];
    }

    Folder& FolderAt(const std::string& path) {
        const auto folder = _folders.find(path);
        if (folder == _folders.end()) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        }
        return folder->second;
    }

    /// What the last part of the path names, links not followed.
    std::shared_ptr<Node> Entry(const std::string& path) {
        if (path == "/") {
            return std::make_shared<Node>(Node{.folder = true});
        }
        const auto folder = _folders.find(FolderOf(path));
        if (folder == _folders.end()) {
            return nullptr;
        }
        const auto node = folder->second.names.find(NameOf(path));
        return node != folder->second.names.end() ? node->second : nullptr;
    }

    std::shared_ptr<Node> Find(std::string path) {
        auto node = Entry(path);
        for (int links = 0; node && node->link; ++links) {
            if (links == 40) {
                throw std::system_error(
                    std::make_error_code(std::errc::too_many_symbolic_link_levels), path);
            }
            path = *node->link;
            node = Entry(path);
        }
        return node;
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

    void Cut() {
        _dead = true;
        for (auto& [path, folder] : _folders) {
            if (!_fate.namesKept) {
                folder.names = folder.syncedNames;
            }
            // Bytes are only ever added, to files that begin empty, so what was synced comes first.
            for (auto& [name, node] : folder.names) {
                const std::size_t unsynced = node->bytes.size() - node->synced.size();
                node->bytes.resize(node->synced.size() + (_fate.torn ? unsynced / 2 : 0));
            }
        }
        // Parents come before their children, so a folder whose parent is gone goes too.
        for (auto folder = _folders.begin(); folder != _folders.end();) {
            const auto parent = _folders.find(FolderOf(folder->first));
            const bool named =
                folder->first == "/" ||
                (parent != _folders.end() && parent->second.names.contains(NameOf(folder->first)));
            folder = named ? std::next(folder) : _folders.erase(folder);
        }
    }

    std::mutex _mutex;
    std::map<std::string, Folder> _folders{{"/", {}}};
    int _stepsLeft = 0;
    Fate _fate{};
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

TEST_F(PowerCutTest, ACutDuringASaveLeavesTheOldValuesOrTheNewOnesAndACutAfterItTheNewOnes) {
    struct Case {
        const char* name;
        /// Nothing for a first start.
        std::optional<std::string> file;
        /// Whether a copy of the file as it was is written, or the file moved, before the save.
        bool kept = false;
        bool unreadable = false;
        /// Whether the save's folder, and the one above it, are still to be made.
        bool newFolders = false;
        /// Where save.json leads, when it is a link; the file is there.
        const char* link = nullptr;
    };
    const auto change = [] {
        KeyValueStore& store = KeyValueStore::Current();
        store.SetInt("Money", store.GetInt("Money") + 150);
        store.SetInt("Level", store.GetInt("Level") + 1);
        store.SetString("Name", "Molly");
    };
    const auto prepare = [](ForgetfulDisk& disk, const Case& test) {
        disk.PutFolder(test.newFolders ? "/" : Folder);
        if (test.link != nullptr) {
            disk.PutLink(Path, test.link);
            disk.Put(test.link, *test.file);
        } else if (test.file) {
            disk.Put(Path, *test.file, test.unreadable);
        }
    };
    const std::vector<Case> cases = {
        {.name = "a first start"},
        {.name = "a first start in folders still to be made", .newFolders = true},
        {.name = "a sound file", .file = R"({"Level": 3, "Money": 100})"},
        {.name = "an entry left out at the start",
         .file = R"({"Level": 3, "Money": 100, "Bad": true})",
         .kept = true},
        {.name = "an entry refused when it is read",
         .file = R"({"Level": 3.5, "Money": 100})",
         .kept = true},
        {.name = "a file that cannot be read", .file = "{{{", .kept = true},
        {.name = "a file that the disk cannot read",
         .file = R"({"Level": 3})",
         .kept = true,
         .unreadable = true},
        {.name = "a link to a file in another folder",
         .file = R"({"Level": 3, "Money": 100})",
         .link = "/cloud/glimtrail.json"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto intact = std::make_shared<ForgetfulDisk>();
        prepare(*intact, test);
        const StoredValues before = Start(intact);
        change();
        const StoredValues after = KeyValueStore::Current().Values();
        ASSERT_TRUE(KeyValueStore::Current().Save());
        EndRun();
        const std::vector<std::string> steps = intact->steps;
        ASSERT_NE(before, after);
        EXPECT_EQ(std::ranges::count(steps, "sync folder"), test.newFolders ? 3
                                                            : test.kept     ? 2
                                                                            : 1);

        for (std::size_t cut = 1; cut <= steps.size(); ++cut) {
            for (const Fate fate :
                 {Fate{false, false}, {false, true}, {true, false}, {true, true}}) {
                SCOPED_TRACE(fmt::format("a cut after step {}, {}; names {}, data {}", cut,
                                         steps[cut - 1], fate.namesKept ? "kept" : "forgotten",
                                         fate.torn ? "torn" : "lost"));
                const auto disk = std::make_shared<ForgetfulDisk>();
                prepare(*disk, test);
                disk->CutAfter(static_cast<int>(cut), fate);
                Start(disk);
                change();
                // A save that returned has promised its values.
                const bool saved = KeyValueStore::Current().Save();
                EndRun();
                ASSERT_TRUE(disk->WasCut());

                disk->PowerOn();
                const StoredValues found = Start(disk);
                if (saved) {
                    EXPECT_EQ(found, after);
                } else {
                    EXPECT_THAT(found, testing::AnyOf(before, after));
                }
                if (test.kept) {
                    EXPECT_TRUE(IsKept(*disk, *test.file));
                }
                if (test.link != nullptr) {
                    EXPECT_EQ(disk->ReadLink(Path), test.link);
                }
                EndRun();
            }
        }
    }
}

} // namespace
} // namespace engine
