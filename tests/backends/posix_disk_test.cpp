/*
 * Tests saving on a POSIX disk by standing between PosixDisk and the system: SystemCalls is a set
 * of replaceable functions, and the tests hand the disk wrapped ones. WatchedSystem writes down
 * each wrapped call and can make it fail, which shows the order of steps and what a failure leaves
 * behind. SignalledSystem interrupts one kind of call to see that it is made again. Most tests go
 * through engine::SaveFile, reading before they write, and then inspect the real files in a
 * temporary folder.
 */
#include "backends/posix/posix_disk.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "backends/posix/save_folder_lock.h"
#include "engine/services/save_file.h"
#include "support/temporary_folder.h"

namespace backends {
namespace {

using testing::ElementsAre;

/// The system's own calls, each written down as the disk makes it, with the paths that it concerns
/// as they are below `root`. Any call may be made to fail for one path, and writes may be made to
/// take only a few bytes at a time, as they do on a disk that is filling up.
class WatchedSystem {
public:
    // The slash at the end lets Near cut the root off cleanly, and keeps a neighbour whose name
    // merely begins alike from matching.
    explicit WatchedSystem(std::string root) : _root(std::move(root) + "/") {}

    /// From now on, the `call` that concerns `path` fails with `error` (for a rename, its source).
    void Fail(std::string call, std::string path, int error) {
        const std::scoped_lock lock(_mutex);
        // Stays in force for every later call, and a second error for the same call and path
        // replaces the first.
        _failures[{std::move(call), std::move(path)}] = error;
    }

    // Has to be set before the disk starts to write, as the limit is read outside the lock.
    void TakeAtMost(std::size_t bytes) { _mostWritten = bytes; }

    /// The calls that change something or make it last, in order; a run of writes to one file is
    /// one line.
    std::vector<std::string> Steps() const {
        const std::scoped_lock lock(_mutex);
        return _steps;
    }

    SystemCalls Calls() {
        // Each wrapper keeps its own copy of the real calls, but points to this object for the
        // records, so the object must outlive every disk that uses them. Calls that are not
        // replaced here, such as read and stat, go straight to the system and leave no step.
        SystemCalls real = SystemCalls::Real();
        SystemCalls calls = real;
        calls.open = [this, real](const char* path, int flags, mode_t mode) {
            return Made("open", Near(path), [&] {
                const int descriptor = real.open(path, flags, mode);
                if (descriptor >= 0) {
                    const std::scoped_lock lock(_mutex);
                    // Later calls name only the descriptor, so its path is kept here. The system
                    // reuses numbers, and the next open that gets the same one overwrites the
                    // entry.
                    _paths[descriptor] = Near(path);
                }
                return descriptor;
            });
        };
        calls.write = [this, real](int descriptor, const void* bytes, std::size_t size) {
            return Made("write", PathOf(descriptor), [&] {
                // Handing over fewer bytes than asked makes a true short write: the file gets just
                // these, and the disk is told how many.
                return real.write(descriptor, bytes, std::min(size, _mostWritten));
            });
        };
        calls.fsync = [this, real](int descriptor) {
            return Made("fsync", PathOf(descriptor), [&] { return real.fsync(descriptor); });
        };
        calls.close = [this, real](int descriptor) {
            return Made("close", PathOf(descriptor), [&] { return real.close(descriptor); });
        };
        calls.fchmod = [this, real](int descriptor, mode_t mode) {
            return Made("fchmod", PathOf(descriptor),
                        [&] { return real.fchmod(descriptor, mode); });
        };
        calls.fchown = [this, real](int descriptor, uid_t owner, gid_t group) {
            return Made("fchown", PathOf(descriptor),
                        [&] { return real.fchown(descriptor, owner, group); });
        };
        calls.rename = [this, real](const char* from, const char* to) {
            // The target is added to the step alone. A failure is looked up by the source.
            return Made(
                "rename", Near(from), [&] { return real.rename(from, to); }, " " + Near(to));
        };
        calls.unlink = [this, real](const char* path) {
            return Made("unlink", Near(path), [&] { return real.unlink(path); });
        };
        calls.mkdir = [this, real](const char* path, mode_t mode) {
            return Made("mkdir", Near(path), [&] { return real.mkdir(path, mode); });
        };
        return calls;
    }

private:
    std::string Near(const std::string& path) const {
        // Works on the text only and resolves no links. It does fold "save/../cloud/x.json" into
        // "cloud/x.json", so a path reached through a relative link reads like any other. A path
        // outside the root is given in full.
        const std::string normal = std::filesystem::path(path).lexically_normal();
        return normal.starts_with(_root) ? normal.substr(_root.size()) : normal;
    }

    std::string PathOf(int descriptor) {
        const std::scoped_lock lock(_mutex);
        // A descriptor that was not opened through these calls gives an empty path.
        return _paths[descriptor];
    }

    // The one way that all the wrapped calls take: write the step down, fail if told to, otherwise
    // make the real call. A step is written down even when it fails, but then the system is never
    // asked and the files stay as they are.
    template <class Call>
    std::invoke_result_t<const Call&> Made(const std::string& call, const std::string& path,
                                           const Call& real, const std::string& more = "") {
        std::unique_lock lock(_mutex);
        const std::string step = call + " " + path + more;
        // Only a repeated write to the same file is folded into the line before it. Two equal
        // syncs in a row would show as two.
        if (_steps.empty() || _steps.back() != step || call != "write") {
            _steps.push_back(step);
        }
        if (const auto failure = _failures.find({call, path}); failure != _failures.end()) {
            errno = failure->second;
            return -1;
        }
        // The real call runs without the lock, because the one for open takes the same mutex to
        // store its path and would otherwise wait for itself.
        lock.unlock();
        const auto result = real();
        // Taking the lock again may change errno, which the disk reads after a failed call, so it
        // is put back afterwards.
        const int error = errno;
        lock.lock();
        errno = error;
        return result;
    }

    std::string _root;
    mutable std::mutex _mutex;
    std::vector<std::string> _steps;
    std::map<int, std::string> _paths;
    std::map<std::pair<std::string, std::string>, int> _failures;
    // No limit until TakeAtMost sets one.
    std::size_t _mostWritten = SIZE_MAX;
};

class PosixDiskTest : public testing::Test {
protected:
    PosixDiskTest() : system(folder.Path()), disk(system.Calls()) {}

    std::string Path(const std::string& name) const { return folder.Path() + "/" + name; }

    // Follows links, so for a link it gives the rights of the file it leads to.
    mode_t Rights(const std::string& name) const {
        return static_cast<mode_t>(std::filesystem::status(Path(name)).permissions());
    }

    /// Reads save.json in `save` as a game does at its start, then saves `values` over it.
    void Save(const engine::StoredValues& values) {
        engine::SaveFile file(disk, Path("save"));
        file.Read();
        file.Write(values);
    }

    // The order matters: the system is built from the folder's path, and the disk holds calls that
    // point into the system. They are destroyed the other way round.
    const TemporaryFolder folder;
    WatchedSystem system;
    PosixDisk disk;
};

// The exact text that a save gives for one value, with its indent and last line break. NewValues
// is what turns into NewFile.
const std::string OldFile = "{\n  \"Money\": 1\n}\n";
const std::string NewFile = "{\n  \"Money\": 2\n}\n";
const engine::StoredValues NewValues = {{"Money", 2}};

TEST_F(PosixDiskTest, ASaveWritesADraftBesideItsFileSyncsItRenamesItAndSyncsThatFolder) {
    struct Case {
        std::string_view name;
        std::string link, file;
    };
    for (const auto& [name, link, file] : {Case{"a file", "", "save/save.json"},
                                           {"a link to a file in another folder",
                                            "../cloud/glimtrail.json", "cloud/glimtrail.json"}}) {
        SCOPED_TRACE(name);
        // Clears away the file of the case before, so that the link can be made under the same
        // name.
        std::filesystem::remove_all(Path("save"));
        folder.Write(file, OldFile);
        if (!link.empty()) {
            std::filesystem::create_directories(Path("save"));
            std::filesystem::create_symlink(link, Path("save/save.json"));
        }
        // For the link, the draft has to lie beside the file that it leads to. The rename then
        // stays within one folder and replaces that file, and the link itself survives.
        const std::string draft = file + ".tmp";
        const std::string fileFolder = std::filesystem::path(file).parent_path();
        engine::SaveFile save(disk, Path("save"));
        save.Read();
        // Reading makes steps too; only those after this count belong to the save.
        const std::size_t before = system.Steps().size();

        save.Write(NewValues);

        const std::vector<std::string> steps = system.Steps();
        // The draft is synced before the rename, so the name never leads to contents that are not
        // yet on the disk. The folder is synced after it, because the new name is an entry in the
        // folder and lasts only once that is written out.
        EXPECT_THAT(
            std::vector(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end()),
            ElementsAre("unlink " + draft, "open " + draft, "fchown " + draft, "fchmod " + draft,
                        "write " + draft, "fsync " + draft, "close " + draft,
                        fmt::format("rename {} {}", draft, file), "open " + fileFolder,
                        "fsync " + fileFolder, "close " + fileFolder));
        EXPECT_EQ(folder.Read(file), NewFile);
        EXPECT_EQ(std::filesystem::is_symlink(Path("save/save.json")), !link.empty());
    }
}

TEST_F(PosixDiskTest, ASaveThatTheSystemRefusesFailsAndLeavesAWholeFile) {
    struct Case {
        std::string call, path;
        int error;
        /// Once the draft has its name, the new file is there; it is not yet sure to last.
        bool renamed = false;
    };
    for (const auto& [call, path, error, renamed] : {Case{"open", "save/save.json.tmp", EACCES},
                                                     {"write", "save/save.json.tmp", ENOSPC},
                                                     {"fsync", "save/save.json.tmp", EIO},
                                                     {"close", "save/save.json.tmp", EIO},
                                                     {"rename", "save/save.json.tmp", EIO},
                                                     {"fchown", "save/save.json.tmp", EIO},
                                                     {"fchmod", "save/save.json.tmp", EPERM},
                                                     {"open", "save", EMFILE, true},
                                                     {"fsync", "save", EIO, true}}) {
        SCOPED_TRACE(call + " " + path);
        // A folder and a system of its own for each case, since a failure once set is not taken
        // back.
        const TemporaryFolder other;
        WatchedSystem failing(other.Path());
        failing.Fail(call, path, error);
        PosixDisk broken(failing.Calls());
        other.Write("save/save.json", OldFile);
        engine::SaveFile file(broken, other.Path() + "/save");
        file.Read();

        EXPECT_THROW(file.Write(NewValues), std::system_error);
        // Until the rename the old file must be untouched. In the last two cases the folder fails
        // to open or sync after the rename, so the save reports an error although the new file is
        // already in place.
        EXPECT_EQ(other.Read("save/save.json"), renamed ? NewFile : OldFile);
        EXPECT_FALSE(other.Read("save/save.json.tmp"));
    }
}

TEST_F(PosixDiskTest, AWriteThatTakesOnlySomeOfTheBytesIsFollowedByOthersForTheRest) {
    // The file comes to 5031 bytes, so at 7 a time it takes at least 719 writes. A disk that took
    // the first answer for the whole would leave a torn file.
    system.TakeAtMost(7);
    Save({{"Name", std::string(5000, 'x')}, {"Money", 2}});
    EXPECT_EQ(folder.Read("save/save.json"),
              fmt::format("{{\n  \"Money\": 2,\n  \"Name\": \"{}\"\n}}\n", std::string(5000, 'x')));
}

TEST_F(PosixDiskTest, ALeftoverDraftIsReplacedNeverWrittenThrough) {
    struct Case {
        std::string_view leftover;
        std::function<void(const std::string& draft, const std::string& other)> make;
    };
    // Has to come through unchanged: two of the leftovers are other names for this file, and
    // writing into the draft without removing it first would write here.
    const std::string otherFile = "{\n  \"Money\": 9999999\n}\n";
    for (const auto& [leftover, make] : {
             Case{"a longer file",
                  [](const std::string& draft, const std::string&) {
                      // Longer than the new file, so that writing over it without cutting it would
                      // leave braces at the end.
                      std::ofstream(draft) << std::string(100, '}');
                  }},
             {"a second name of another file",
              [](const std::string& draft, const std::string& other) {
                  std::filesystem::create_hard_link(other, draft);
              }},
             {"a link to another file",
              [](const std::string& draft, const std::string& other) {
                  std::filesystem::create_symlink(other, draft);
              }},
         }) {
        SCOPED_TRACE(leftover);
        folder.Write("save/save.json", OldFile);
        folder.Write("other.json", otherFile);
        make(Path("save/save.json.tmp"), Path("other.json"));

        Save(NewValues);

        EXPECT_EQ(folder.Read("save/save.json"), NewFile);
        EXPECT_EQ(folder.Read("other.json"), otherFile);
        // Asks about the name itself and not what it leads to, so a link left behind would be
        // noticed even if it led nowhere.
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(Path("save/save.json.tmp"))));
        std::filesystem::remove(Path("other.json"));
    }
}

TEST_F(PosixDiskTest, ASaveAndTheCopyOfAFileKeptAsideKeepTheRightsAndOwnerOfTheFile) {
    struct Case {
        std::string_view name;
        std::string file;
        mode_t rights;
        bool linked = false;
    };
    for (const auto& [name, file, rights, linked] :
         {Case{"the user's alone", "save/save.json", 0600},
          {"one that the user may only read", "save/save.json", 0400},
          {"linked, for a group", "cloud/glimtrail.json", 0640, true}}) {
        SCOPED_TRACE(name);
        // Damaged, so that the file as it was is copied aside before it is replaced.
        folder.Write(file, "{\n  \"Money\": 1,\n  \"Level\": true\n}\n");
        // A file with 0400 can still be replaced, since a rename needs the right to write to the
        // folder and not to the file.
        std::filesystem::permissions(Path(file), static_cast<std::filesystem::perms>(rights));
        if (linked) {
            std::filesystem::create_directories(Path("save"));
            std::filesystem::create_symlink("../" + file, Path("save/save.json"));
        }
        // Where the tests may give files away, the file is another user's, of another group.
        const bool mayGiveAway = geteuid() == 0;
        if (mayGiveAway) {
            // Done after the file is written and before the save. The numbers only have to differ
            // from those of the user who runs the test.
            ASSERT_EQ(chown(Path(file).c_str(), 4321, 4322), 0);
        }

        Save(NewValues);

        EXPECT_EQ(folder.Read(file), NewFile);
        // The copy kept aside lies in the save folder even when the file itself is reached through
        // a link to another one.
        for (const std::string& path : {file, std::string("save/save.unreadable-1.json")}) {
            struct stat status{};
            ASSERT_EQ(stat(Path(path).c_str(), &status), 0);
            // Leaves the kind of file out and compares the permission bits alone.
            EXPECT_EQ(status.st_mode & 07777, rights) << path;
            if (mayGiveAway) {
                EXPECT_EQ(status.st_uid, 4321u) << path;
                EXPECT_EQ(status.st_gid, 4322u) << path;
            }
        }
        // Takes the link and the copy away, so that the next case cannot pass on what this one
        // left.
        std::filesystem::remove_all(Path("save"));
        std::filesystem::remove_all(Path("cloud"));
    }
}

TEST_F(PosixDiskTest, ASaveInPlaceOfAFileThatCouldNotBeReadIsAsPrivateAsItAndReadableByItsOwner) {
    struct Case {
        std::string_view name;
        // The rights before and after: what the file had, with reading for its owner added. So
        // 0000 becomes 0400 and 0200 becomes 0600, while the first two have that right already.
        mode_t rights, saved;
    };
    for (const auto& [name, rights, saved] : {Case{"another user's alone", 0600, 0600},
                                              {"another user's, for a group", 0640, 0640},
                                              {"one that nobody may read", 0000, 0400},
                                              {"one that its owner may only write", 0200, 0600}}) {
        SCOPED_TRACE(name);
        const TemporaryFolder other;
        WatchedSystem refusing(other.Path());
        // As for a user whom the file's rights do not let read it.
        refusing.Fail("open", "save/save.json", EACCES);
        // Hides the fixture's disk of the same name, so that all that follows goes through the
        // refusing system.
        PosixDisk disk(refusing.Calls());
        other.Write("save/save.json", OldFile);
        const std::string path = other.Path() + "/save/save.json";
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(rights));
        const bool mayGiveAway = geteuid() == 0;
        if (mayGiveAway) {
            ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
        }
        engine::SaveFile file(disk, other.Path() + "/save");
        file.Read();

        file.Write(NewValues);

        // The copy is the file as it was, which a user other than root may not read either.
        std::filesystem::permissions(other.Path() + "/save/save.unreadable-1.json",
                                     std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(other.Read("save/save.unreadable-1.json"), OldFile);
        // The save must succeed although the old file could not be opened, and the old contents
        // must survive beside it.
        EXPECT_EQ(other.Read("save/save.json"), NewFile);
        struct stat status{};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, saved);
        if (mayGiveAway) {
            EXPECT_EQ(status.st_uid, 4321u);
        }
    }
}

TEST_F(PosixDiskTest, ADraftIsNeverMoreOpenThanItsFileNorRefusedForAnOwnerItCannotSet) {
    std::vector<mode_t> draftRights;
    SystemCalls calls = system.Calls();
    // The capture copies the watched open before the assignment replaces it, so the wrapper calls
    // the old function and not itself. Only opens that may create a file are recorded, with the
    // mode that they ask for.
    calls.open = [open = calls.open, &draftRights](const char* path, int flags, mode_t mode) {
        if ((flags & O_CREAT) != 0) {
            draftRights.push_back(mode);
        }
        return open(path, flags, mode);
    };
    PosixDisk watched(calls);
    struct Case {
        std::string_view name;
        int error;
    };
    for (const auto& [name, error] :
         {Case{"a user who may not give files away", EPERM},
          // Whose owner the system shows as the overflow user, which cannot be given.
          {"a file of an owner from outside the user namespace of the game", EINVAL}}) {
        SCOPED_TRACE(name);
        folder.Write("save/save.json", OldFile);
        std::filesystem::permissions(
            Path("save/save.json"),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // These two errors must be passed over, unlike the EIO for the same call in the earlier
        // test, which makes the save fail.
        system.Fail("fchown", "save/save.json.tmp", error);
        draftRights.clear();
        engine::SaveFile file(watched, Path("save"));
        file.Read();

        file.Write(NewValues);

        EXPECT_EQ(folder.Read("save/save.json"), NewFile);
        EXPECT_EQ(Rights("save/save.json"), 0600u);
        // Exactly one file was created, and with 0600 from the start: narrowing the rights after
        // the open would leave a moment in which others could read it.
        EXPECT_THAT(draftRights, ElementsAre(0600));
    }
}

TEST_F(PosixDiskTest, FoldersThatItMakesAreTheUsersAloneAndThoseThereStayAsTheyAre) {
    std::filesystem::create_directory(Path("shared"));
    std::filesystem::permissions(Path("shared"), static_cast<std::filesystem::perms>(0755));

    disk.MakeFolder(Path("shared/data/glimtrail"));
    // Each new name lasts once the folder that holds it is synced.
    EXPECT_THAT(system.Steps(),
                ElementsAre("mkdir shared/data", "mkdir shared/data/glimtrail", "open shared/data",
                            "fsync shared/data", "close shared/data", "open shared", "fsync shared",
                            "close shared"));
    Save(NewValues);

    // The folder that was there keeps its 0755, while each one made on the way gets 0700.
    EXPECT_EQ(Rights("shared"), 0755u);
    for (const std::string& made : {"shared/data", "shared/data/glimtrail", "save"}) {
        EXPECT_EQ(Rights(made), 0700u) << made;
    }
    EXPECT_EQ(folder.Read("save/save.json"), NewFile);
}

/// The system's own calls, of which those of one kind are cut short by a signal (EINTR), each
/// twice in a row, as by signals that come close together: it fails, and it succeeds when it is
/// made again next, before any other call of the system. One that is not made again has not been
/// made at all.
class SignalledSystem {
public:
    SignalledSystem() {
        // All calls are counted first, and CutShort later wraps one of them from the outside. A
        // call that is cut short thus never reaches the counter, which is what lets _made tell
        // whether anything else ran in between.
        Count(_calls.open, _calls.read, _calls.write, _calls.fsync, _calls.close, _calls.stat,
              _calls.fchmod, _calls.fchown, _calls.rename, _calls.unlink, _calls.mkdir,
              _calls.flock);
    }
    // The wrapped calls hold a pointer to this object, so a copy would keep counting in the
    // original.
    SignalledSystem(const SignalledSystem&) = delete;
    SignalledSystem& operator=(const SignalledSystem&) = delete;

    template <class Call>
    void CutShort(Call SystemCalls::* call) {
        CutShortTwice(_calls.*call);
    }

    const SystemCalls& Calls() const { return _calls; }
    int Cuts() const { return _cuts; }
    /// The calls that were cut short and then made.
    int MadeAgain() const { return _madeAgain; }
    // More than one, so that code which tries again just once is caught.
    static constexpr int CutsInARow = 2;

private:
    template <class... Calls>
    void Count(Calls&... calls) {
        (Counted(calls), ...);
    }

    template <class Result, class... Arguments>
    void Counted(std::function<Result(Arguments...)>& call) {
        // The old function is moved into the new one, which then takes its place in _calls.
        call = [this, made = std::move(call)](Arguments... arguments) {
            ++_made;
            return made(arguments...);
        };
    }

    template <class Result, class... Arguments>
    void CutShortTwice(std::function<Result(Arguments...)>& call) {
        // `cut` holds the arguments of the interrupted call and the count of calls made by then.
        // With _made at 5, the first call stores 5 and fails, the second matches and fails, and
        // the third matches with inARow at 2 and goes through, making _made 6. Paths are compared
        // by address, so the repeat has to pass the same pointers. Copies of the function have
        // their own `cut` and `inARow` but share the counters of this object.
        call = [this, made = std::move(call),
                cut = std::optional<std::pair<std::tuple<Arguments...>, int>>(),
                inARow = 0](Arguments... arguments) mutable {
            if (cut == std::pair(std::tuple(arguments...), _made) && inARow == CutsInARow) {
                cut.reset();
                ++_madeAgain;
                return made(arguments...);
            }
            // Other arguments, or another call made in between, start a new row. The cuts already
            // counted then never get their call made again, and the totals no longer match.
            if (cut != std::pair(std::tuple(arguments...), _made)) {
                cut.emplace(std::tuple(arguments...), _made);
                inARow = 0;
            }
            ++inARow;
            ++_cuts;
            errno = EINTR;
            return Result{-1};
        };
    }

    SystemCalls _calls = SystemCalls::Real();
    /// The calls that reached the system.
    int _made = 0;
    int _cuts = 0;
    int _madeAgain = 0;
};

TEST(PosixDiskSignalTest, ACallThatASignalCutsShortIsMadeAgainAndTheLockAndTheSaveSucceed) {
    struct Case {
        std::string_view call;
        std::function<void(SignalledSystem& system)> cut;
    };
    // Turns a member of SystemCalls into a function that cuts that call short, so members of
    // different types fit into one table.
    const auto cutting = [](auto call) {
        return [call](SignalledSystem& system) { system.CutShort(call); };
    };
    for (const auto& [call, cut] : {Case{"open", cutting(&SystemCalls::open)},
                                    {"read", cutting(&SystemCalls::read)},
                                    {"write", cutting(&SystemCalls::write)},
                                    {"fsync", cutting(&SystemCalls::fsync)},
                                    {"rename", cutting(&SystemCalls::rename)},
                                    {"flock", cutting(&SystemCalls::flock)},
                                    {"stat", cutting(&SystemCalls::stat)},
                                    {"mkdir", cutting(&SystemCalls::mkdir)},
                                    {"unlink", cutting(&SystemCalls::unlink)},
                                    {"fchmod", cutting(&SystemCalls::fchmod)},
                                    {"fchown", cutting(&SystemCalls::fchown)}}) {
        SCOPED_TRACE(call);
        const TemporaryFolder folder;
        // Two folders deep below the temporary one, so that mkdir is needed more than once.
        const std::string saves = folder.Path() + "/data/glimtrail";
        SignalledSystem system;
        cut(system);
        const SystemCalls& calls = system.Calls();
        try {
            // Made, held, saved in, saved over (which gives the draft the file's owner and rights)
            // and read back, as by a game that starts there for the first time and plays.
            const SaveFolderLock lock(saves, calls);
            // A second lock, made with the plain system calls, must be refused while the first is
            // held, even within the same process.
            EXPECT_THROW(SaveFolderLock{saves}, std::runtime_error);
            PosixDisk disk(calls);
            // The first save finds no file, and the second finds one to replace, which brings in
            // the calls that carry over its owner and rights.
            for (const int money : {1, 2}) {
                engine::SaveFile file(disk, saves);
                EXPECT_THAT(file.Read().complaints, ElementsAre());
                file.Write({{"Money", money}});
            }
            engine::SaveFile file(disk, saves);
            const engine::SaveFile::Contents contents = file.Read();
            EXPECT_EQ(contents.values, NewValues);
            EXPECT_THAT(contents.complaints, ElementsAre());
        } catch (const std::exception& error) {
            // An exception becomes a failure here instead of leaving the test, so the counts below
            // are still checked and the other cases still run.
            ADD_FAILURE() << error.what();
        }
        // Shows that this kind of call was made at all; without it a call that is never used would
        // pass.
        EXPECT_GT(system.Cuts(), 0);
        // Each call made again accounts for exactly two cuts. One that was given up after EINTR
        // leaves more cuts than that.
        EXPECT_EQ(system.MadeAgain() * SignalledSystem::CutsInARow, system.Cuts());
        EXPECT_EQ(folder.Read("data/glimtrail/save.json"), NewFile);
        EXPECT_FALSE(folder.Read("data/glimtrail/save.json.tmp"));
        // The first lock went with its block, so the folder can be locked again.
        EXPECT_NO_THROW(SaveFolderLock{saves});
    }
}

TEST(PosixDiskSignalTest, ACloseThatASignalCutsShortIsNotMadeAgain) {
    const TemporaryFolder folder;
    const std::string saves = folder.Path() + "/saves";
    int closedAgain = 0;
    SystemCalls calls = SystemCalls::Real();
    // The system lets go of the descriptor all the same, and its number may be another's by then.
    calls.close = [close = calls.close, &closedAgain](int descriptor) {
        // The descriptor is really closed before EINTR is reported. A second close of the same
        // number then fails in the system, and that is what gets counted.
        if (close(descriptor) < 0) {
            ++closedAgain;
        } else {
            errno = EINTR;
        }
        return -1;
    };
    {
        // The inner block ends before the count is checked, so closes made when the lock and the
        // disk are destroyed are covered as well.
        const SaveFolderLock lock(saves, calls);
        PosixDisk disk(calls);
        engine::SaveFile file(disk, saves);
        file.Read();
        try {
            file.Write(NewValues);
        } catch (const std::system_error&) {
            // Whether the save counts as made is not the question here.
        }
    }
    EXPECT_EQ(closedAgain, 0);
}

TEST_F(PosixDiskTest, AFolderThatCannotBeMadeIsSaidWithTheSystemsReason) {
    struct Case {
        std::string_view name;
        /// Made below the test's folder before the folder `made` is asked for.
        std::function<void(const std::string& root)> make;
        std::string made;
        /// The system's answer to a mkdir of this folder, where the test cannot bring it about.
        std::optional<std::pair<std::string, int>> refused;
        std::errc reason;
        /// The folder that the sentence names.
        std::string named;
    };
    const auto nothing = [](const std::string&) {};
    const auto file = [](const std::string& root) { std::ofstream(root + "/file") << "x"; };
    // The folder named is the one at which the making stopped: with "data" refused it is "data",
    // although "data/saves" was asked for. Some reasons differ from what mkdir answers: for a file
    // in the folder's place that is EEXIST, while the sentence must say that it is not a folder.
    for (const auto& [name, make, made, refused, reason, named] : {
             // The tests may run as root, to whom the system refuses nothing for its rights.
             Case{"a folder where the user may not write",
                  [](const std::string& root) {
                      std::filesystem::create_directory(root + "/locked");
                  },
                  "locked/saves", std::pair{"locked/saves", EACCES}, std::errc::permission_denied,
                  "locked/saves"},
             {"a file system that may only be read", nothing, "data/saves",
              std::pair{"data", EROFS}, std::errc::read_only_file_system, "data"},
             {"a full disk", nothing, "data/saves", std::pair{"data/saves", ENOSPC},
              std::errc::no_space_on_device, "data/saves"},
             {"a file in the way", file, "file/saves", std::nullopt, std::errc::not_a_directory,
              "file/saves"},
             {"a file in its place", file, "file", std::nullopt, std::errc::not_a_directory,
              "file"},
             {"a link that leads nowhere",
              [](const std::string& root) {
                  std::filesystem::create_symlink("gone/data", root + "/data");
              },
              "data/saves", std::nullopt, std::errc::no_such_file_or_directory, "data/saves"},
         }) {
        SCOPED_TRACE(name);
        const TemporaryFolder other;
        // Run before the refusing system exists, and on the real folder, so its steps are neither
        // recorded nor refused.
        make(other.Path());
        WatchedSystem refusing(other.Path());
        if (refused) {
            refusing.Fail("mkdir", refused->first, refused->second);
        }
        PosixDisk disk(refusing.Calls());

        try {
            disk.MakeFolder(other.Path() + "/" + made);
            ADD_FAILURE() << "a folder that cannot be made was made";
        } catch (const std::system_error& error) {
            // Two error codes are equal only if their categories are too, so the disk has to throw
            // with the generic category that make_error_code gives.
            EXPECT_EQ(error.code(), std::make_error_code(reason)) << error.what();
            EXPECT_EQ(error.what(), fmt::format("{}/{}: {}", other.Path(), named,
                                                std::make_error_code(reason).message()));
        }
    }
}

} // namespace
} // namespace backends
