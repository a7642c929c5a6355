/*
 * Two locks in one process stand for two running games here: the first takes a folder under a
 * temporary one, and the second is expected to throw std::runtime_error or, where nothing is held,
 * to pass. Conditions that are hard to set up for real, such as another user's file or a read-only
 * file system, come from a SystemCalls whose open or flock is wrapped to fail with a chosen errno
 * and otherwise hands on to the real function. A lock lasts as long as its object, so a test ends
 * one early through std::optional and reset().
 */
#include "backends/posix/save_folder_lock.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace backends {
namespace {

using testing::ElementsAre;

// Directory iteration has no fixed order, so the set sorts the names and ElementsAre can compare
// them. Subfolders are not entered.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST(SaveFolderLockTest, AHeldFolderIsRefusedToASecondHolderWhichTouchesNothingThere) {
    const TemporaryFolder folder;
    const std::string saves = folder.Path() + "/data/glimtrail";
    std::optional<SaveFolderLock> first(std::in_place, saves);
    folder.Write("data/glimtrail/save.json", "{}\n");
    // A folder's own time changes when an entry is made or removed in it, so it is read only after
    // save.json is written. It would show a file that the second lock made and removed again,
    // which the list of names cannot.
    const auto written = std::filesystem::last_write_time(saves);

    try {
        const SaveFolderLock second(saves);
        // Without this line the test would pass when nothing is thrown, as the checks stand in the
        // handler.
        ADD_FAILURE() << "a held folder was held a second time";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "another game that is running holds the save folder " + saves +
                                    ", and only one at a time may play with it");
    }
    EXPECT_THAT(Names(saves), ElementsAre("save.json", "save.lock"));
    EXPECT_EQ(std::filesystem::last_write_time(saves), written);
    EXPECT_EQ(folder.Read("data/glimtrail/save.json"), "{}\n");

    first.reset();
    // The braces matter: SaveFolderLock(saves); as a statement would declare a variable named
    // saves instead of locking that path.
    EXPECT_NO_THROW(SaveFolderLock{saves});
}

TEST(SaveFolderLockTest, AFolderIsHeldAlsoWhereItsLockFileCannotBeOpened) {
    struct Case {
        std::string_view name;
        std::function<void(const std::string& lockFile)> make;
        /// Whether the system refuses to open the lock file, as it does a file of another user's.
        bool refused = false;
    };
    for (const auto& [name, make, refused] : {
             Case{"a folder in its place",
                  [](const std::string& lockFile) {
                      // This makes save.lock itself a folder with another in it, so it can neither
                      // be opened for writing nor removed as an empty folder.
                      std::filesystem::create_directories(lockFile + "/mine");
                  }},
             {"a link that leads to itself",
              [](const std::string& lockFile) {
                  // A relative target is resolved from the link's own folder, so save.lock leads
                  // to save.lock and opening it fails with ELOOP.
                  std::filesystem::create_symlink("save.lock", lockFile);
              }},
             {"another user's file", [](const std::string&) {}, true},
         }) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const std::string saves = folder.Path() + "/saves";
        std::filesystem::create_directory(saves);
        make(saves + "/save.lock");
        SystemCalls calls = SystemCalls::Real();
        if (refused) {
            // The capture copies the real open before the assignment replaces it; calling
            // calls.open from inside the wrapper would recurse without end.
            calls.open = [open = calls.open](const char* path, int flags, mode_t mode) {
                // Just the lock file is refused. The folder still opens, so it can be locked
                // itself.
                if (std::string_view(path).ends_with("/save.lock")) {
                    errno = EACCES;
                    return -1;
                }
                return open(path, flags, mode);
            };
        }
        const SaveFolderLock first(saves, calls);

        EXPECT_THROW(SaveFolderLock(saves, calls), std::runtime_error);
    }
}

TEST(SaveFolderLockTest, AReadOnlyFolderOnAFileSystemThatLocksOnlyFilesIsHeldByItsLockFile) {
    // A file system that may only be read, and a lock file that the user may not write, a folder's
    // rights or the system's rules refusing it.
    for (const int refusal : {EROFS, EACCES, EPERM}) {
        SCOPED_TRACE(refusal);
        const TemporaryFolder folder;
        const std::string saves = folder.Path() + "/saves";
        folder.Write("saves/save.lock", "");
        SystemCalls calls = SystemCalls::Real();
        // Both wrappers hold the same set through the pointer, so flock sees what open noted. A
        // set captured by value would give each its own copy.
        auto folders = std::make_shared<std::set<int>>();
        calls.open = [open = calls.open, folders, refusal](const char* path, int flags,
                                                           mode_t mode) {
            // O_RDONLY has neither bit, so opening for reading goes through, for a folder as for
            // the lock file.
            if ((flags & (O_WRONLY | O_RDWR)) != 0) {
                errno = refusal;
                return -1;
            }
            const int descriptor = open(path, flags, mode);
            // A number that a closed folder had may come back for a file.
            if ((flags & O_DIRECTORY) != 0) {
                folders->insert(descriptor);
            } else {
                // If a folder was opened as 5 and closed, and the lock file then gets 5, a stale
                // entry would make flock refuse the file too.
                folders->erase(descriptor);
            }
            return descriptor;
        };
        calls.flock = [flock = calls.flock, folders](int descriptor, int operation) {
            if (folders->contains(descriptor)) {
                errno = EBADF;
                return -1;
            }
            return flock(descriptor, operation);
        };
        const SaveFolderLock first(saves, calls);

        EXPECT_THROW(SaveFolderLock(saves, calls), std::runtime_error);
    }
}

TEST(SaveFolderLockTest, TheFolderThatSaveJsonLeadsIntoIsHeldWithIt) {
    const TemporaryFolder folder;
    const auto path = [&](const std::string& name) { return folder.Path() + "/" + name; };
    folder.Write("cloud/glimtrail.json", "{}\n");
    folder.Write("own/mine.json", "{}\n");
    for (const std::string save : {"one", "two"}) {
        std::filesystem::create_directory(path(save));
        // The target counts from the folder of the link, so one/save.json and two/save.json both
        // lead to cloud/glimtrail.json.
        std::filesystem::create_symlink("../cloud/glimtrail.json", path(save + "/save.json"));
    }
    std::filesystem::create_symlink("mine.json", path("own/save.json"));

    std::optional<SaveFolderLock> first(std::in_place, path("one"));
    // Holding "one" also holds "cloud", which refuses "two" for its link and "cloud" for itself.
    for (const std::string& other : {path("two"), path("cloud")}) {
        EXPECT_THROW(SaveFolderLock{other}, std::runtime_error) << other;
    }
    first.reset();
    // Now the other way round: the folder led into is held first, and the message must name it
    // rather than the folder asked for.
    const SaveFolderLock cloud(path("cloud"));
    try {
        const SaveFolderLock second(path("two"));
        ADD_FAILURE() << "a folder was held while the one that its save leads into is held";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "another game that is running holds the folder " + path("cloud") +
                                    ", where " + path("two") +
                                    "/save.json leads, and only one at a time may play with it");
    }
    // A link to a file in the same folder is no second holder.
    EXPECT_NO_THROW(SaveFolderLock{path("own")});
}

TEST(SaveFolderLockTest, AFolderThatCannotBeMadeIsNotHeldAndNotRefused) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    // A path below a regular file cannot be created, so the first lock holds nothing and the
    // second finds no holder.
    const std::string saves = folder.Path() + "/file/saves";

    const SaveFolderLock first(saves);
    EXPECT_NO_THROW(SaveFolderLock{saves});
    EXPECT_NO_THROW(SaveFolderLock{""});
}

// A flock belongs to the open file, not to the process: a child that inherits the descriptor would
// keep it until its own copy is closed too.
TEST(SaveFolderLockTest, AProgramThatTheGameStartedHoldsNothingOnceTheGameHasEnded) {
    struct Case {
        std::string_view name;
        std::function<void(const TemporaryFolder& folder)> make;
        /// Below the test's folder: the one that a game asks for once the first has ended.
        std::string asked;
        /// Whether the system opens nothing for writing, as on a file system that may only be read.
        bool readOnly = false;
    };
    for (const auto& [name, make, asked, readOnly] : {
             Case{"a folder of its own", [](const TemporaryFolder&) {}, "saves"},
             {"a save that leads into another folder",
              [](const TemporaryFolder& folder) {
                  folder.Write("cloud/glimtrail.json", "{}\n");
                  std::filesystem::create_directory(folder.Path() + "/saves");
                  std::filesystem::create_symlink("../cloud/glimtrail.json",
                                                  folder.Path() + "/saves/save.json");
              },
              "cloud"},
             {"a folder that may only be read",
              [](const TemporaryFolder& folder) { folder.Write("saves/save.lock", ""); }, "saves",
              true},
         }) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        make(folder);
        SystemCalls calls = SystemCalls::Real();
        if (readOnly) {
            calls.open = [open = calls.open](const char* path, int flags, mode_t mode) {
                if ((flags & (O_WRONLY | O_RDWR)) != 0) {
                    errno = EROFS;
                    return -1;
                }
                return open(path, flags, mode);
            };
        }
        std::optional<SaveFolderLock> game(std::in_place, folder.Path() + "/saves", calls);
        // As a browser that the game opens a link in, which may well outlive the game.
        std::string program = "sleep";
        std::string seconds = "60";
        // posix_spawnp takes pointers to mutable characters, hence the strings and data(), and
        // needs the null at the end.
        std::array<char*, 3> arguments = {program.data(), seconds.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);
        // The pointer frees no memory; its deleter kills and reaps the child on every way out, a
        // failed assertion included. It comes after the spawn is checked, as kill with a pid of 0
        // would signal the whole process group.
        const std::unique_ptr<pid_t, void (*)(const pid_t*)> ended(&child, [](const pid_t* child) {
            kill(*child, SIGKILL);
            waitpid(*child, nullptr, 0);
        });

        // The game ends, and the system lets go of what it held; its descriptors are gone as at
        // the end of the process.
        game.reset();

        ASSERT_EQ(kill(child, 0), 0) << "the program ended before the game";
        EXPECT_NO_THROW(SaveFolderLock(folder.Path() + "/" + asked, calls));
    }
}

} // namespace
} // namespace backends
