/*
 * Checks that progress in save.json survives restarts, failing disks, damaged files and links, by
 * running the store on real files in the test's save folder. NewRun or Restart begins a run and
 * EndRun finishes it; a test then compares the saved text, the files beside it and the logged
 * warnings with what it expects. Two disks derived from PosixDisk step in where a save should fail
 * or be observed: one calls a hook before each step, the other refuses steps in one folder. A test
 * provides such a disk after the run begins and before it first asks the store. Warnings add up
 * over the runs of one test, so loops keep a running count.
 */
#include "engine/services/key_value_store.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <latch>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backends/posix/posix_disk.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The real disk, with a hook that runs before each step of a save and may throw.
class WatchedDisk : public backends::PosixDisk {
public:
    using Hook = std::function<void(const std::string& step)>;

    explicit WatchedDisk(Hook before) : _before(std::move(before)) {}

    // The hook comes first, so when it throws the real step does not happen. The file gets a copy
    // of the hook, which for a lambda that captures by reference still acts on the test's own
    // variables.
    std::unique_ptr<DiskFile> Create(const std::string& path, const std::string& like) override {
        _before("create");
        return std::make_unique<File>(PosixDisk::Create(path, like), _before);
    }

    void Rename(const std::string& from, const std::string& to) override {
        _before("rename");
        PosixDisk::Rename(from, to);
    }

    void SyncFolder(const std::string& path) override {
        _before("sync folder");
        PosixDisk::SyncFolder(path);
    }

protected:
    void CreateFolders(const std::string& path) override {
        _before("make folder");
        PosixDisk::CreateFolders(path);
    }

private:
    struct File : DiskFile {
        File(std::unique_ptr<DiskFile> file, Hook hook)
            : real(std::move(file)), before(std::move(hook)) {}

        // A disk that fills up takes some of the bytes first.
        void Write(std::string_view bytes) override {
            // Half of the bytes reach the real file before the hook can throw: of the 17 bytes
            // that hold one "Money" of 2, 8 go before it and 9 after.
            real->Write(bytes.substr(0, bytes.size() / 2));
            before("write");
            real->Write(bytes.substr(bytes.size() / 2));
        }

        void Sync() override {
            before("sync");
            real->Sync();
        }

        void Close() override {
            before("close");
            real->Close();
        }

        std::unique_ptr<DiskFile> real;
        Hook before;
    };

    Hook _before;
};

/// The real disk, which answers for one folder as a folder that may not be written does, or, with
/// `othersFiles`, as a folder that all may write but where only the owner of a file may replace
/// it, and whose files are another's. (Tests may run with the rights to write anywhere.)
class DiskWithReadOnlyFolder : public backends::PosixDisk {
public:
    // The folder must exist by now, as canonical throws for a path that does not.
    explicit DiskWithReadOnlyFolder(const std::filesystem::path& folder, bool othersFiles = false)
        : _folder(std::filesystem::canonical(folder)), _othersFiles(othersFiles) {}

    std::unique_ptr<DiskFile> Create(const std::string& path, const std::string& like) override {
        // With `othersFiles` a new file may be created in the folder, and only the rename onto the
        // old one is refused.
        if (!_othersFiles) {
            RefuseIn(path, std::errc::permission_denied);
        }
        return PosixDisk::Create(path, like);
    }

    void Rename(const std::string& from, const std::string& to) override {
        RefuseIn(to,
                 _othersFiles ? std::errc::operation_not_permitted : std::errc::permission_denied);
        PosixDisk::Rename(from, to);
    }

private:
    void RefuseIn(const std::string& path, std::errc error) const {
        // Resolves the parent and not the path itself, as the file may not exist yet and canonical
        // would throw. Links and ".." are gone from the result: "save/../cloud/glimtrail.json" has
        // the parent "save/../cloud", which is "cloud".
        if (std::filesystem::canonical(std::filesystem::path(path).parent_path()) == _folder) {
            throw std::system_error(std::make_error_code(error), path);
        }
    }

    std::filesystem::path _folder;
    bool _othersFiles;
};

/// The names in a folder, and for each link what it names.
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
    // Sorted by name, so two listings can be compared whatever order the iterator gives. The
    // contents of files do not show in it.
    std::map<std::string, std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names[entry.path().filename()] =
            entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry).string() : "";
    }
    return names;
}

[[noreturn]] void FailLikeAFullDisk() {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
}

class KeyValueStoreTest : public EngineTest {
protected:
    KeyValueStoreTest() { Restart(); }

    // Asks for the current store on each call, so that calls after Restart reach the store of the
    // new run.
    static KeyValueStore& Store() { return KeyValueStore::Current(); }
    void Restart() { NewRun(SaveFolder().Path()); }
    std::string Saved() { return SaveFolder().Read("save.json").value_or("nothing"); }

    void RestartWatching(WatchedDisk::Hook before) {
        Restart();
        // The tests first ask the store after this line, so the hook sees the steps that the store
        // takes from then on.
        GetRuntime().Provide<Disk>(std::make_shared<WatchedDisk>(std::move(before)));
    }

    /// Runs frames that take no time, so that only a write that has already begun can bring `done`.
    bool WaitForWriter(const std::function<bool()>& done) {
        // Gives up after 20,000 tries of at least a millisecond each, so after 20 seconds or more.
        // `done` is asked once more at the end, so a success on the last try counts.
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            GetRuntime().Frame(0);
        }
        return done();
    }

    bool SavedSoon(const std::string& text) {
        return WaitForWriter([&] { return Saved().find(text) != std::string::npos; });
    }
};

TEST_F(KeyValueStoreTest, ValuesAndTheirKindsSurviveARun) {
    // Quotes, a line break, brackets and a letter outside ASCII, which must come back from the
    // file unchanged.
    const std::string text = "[{\"é\":\n1}]";
    Store().SetInt("int", std::numeric_limits<int>::min());
    Store().SetFloat("whole", 3);
    Store().SetFloat("tenth", 0.1f);
    Store().SetString("text", text);
    // The refused value must leave the old one in place, which is why 0.1 is still expected after
    // the restart.
    EXPECT_THROW(Store().SetFloat("tenth", NAN), std::invalid_argument);

    // Nothing has called Save, so the values must get to the file by the end of the first run.
    Restart();
    EXPECT_EQ(Store().GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Store().GetFloat("whole"), 3);
    EXPECT_EQ(Store().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Store().GetString("text"), text);
    EXPECT_EQ(Store().GetInt("whole", -1), 3);
    EXPECT_EQ(Store().GetString("missing", "none"), "none");

    Store().DeleteAll();
    Restart();
    EXPECT_FALSE(Store().HasKey("int"));
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty());
}

TEST_F(KeyValueStoreTest, WithoutAFolderValuesLastOneRun) {
    NewRun();
    Store().SetInt("Money", 5);
    EXPECT_TRUE(Store().Save());
    EXPECT_EQ(Store().GetInt("Money"), 5);
    NewRun();
    EXPECT_FALSE(Store().HasKey("Money"));
}

TEST_F(KeyValueStoreTest, SavesByItselfWithinASecondAndAtOnceWhenPaused) {
    for (const int money : {111, 222}) {
        Store().SetInt("Money", money);
        // SavedSoon's frames take no time, so the write must have begun within this half second.
        RunFor(0.5f);
        EXPECT_TRUE(SavedSoon(std::to_string(money)));
    }

    Store().SetInt("Money", 333);
    GetRuntime().SetPaused(true);
    // Read without any wait, so the write must be finished when SetPaused returns.
    EXPECT_THAT(Saved(), HasSubstr("333"));
}

TEST_F(KeyValueStoreTest, FramesGoOnDuringASlowSaveAndEachSaveIsOneFramesState) {
    // Holds up the first disk step until the test lets go. If a frame waited for the disk, the
    // loop below would not reach count_down and the test would hang.
    std::latch diskWakes(1);
    std::vector<std::string> states;
    RestartWatching([&](const std::string& step) {
        diskWakes.wait();
        // This step comes after the rename, so save.json already holds the new text here.
        if (step == "sync folder") {
            states.push_back(Saved());
        }
    });

    for (int frame = 1; frame <= 60; ++frame) {
        Store().SetInt("a", frame);
        // The negative of "a" in each frame, so a save that mixed two frames would show numbers
        // that do not match.
        Store().SetInt("b", -frame);
        RunFrames();
    }
    diskWakes.count_down();
    // `states` is filled by the hook, so it is read only after the run has ended and its saves are
    // done.
    EndRun();

    // Sixty frames give two saves: the one that was under way while the disk slept, with the state
    // of frame 1, and one with the state of frame 60.
    EXPECT_THAT(states, ElementsAre("{\n  \"a\": 1,\n  \"b\": -1\n}\n",
                                    "{\n  \"a\": 60,\n  \"b\": -60\n}\n"));
}

TEST_F(KeyValueStoreTest, ASaveThatFailsAtAnyStepLeavesAWholeFileAndIsTriedAgain) {
    const std::string oldFile = "{\n  \"Money\": 1\n}\n";
    const std::string newFile = "{\n  \"Money\": 2\n}\n";
    const std::vector<std::string> steps = {"make folder", "create", "write",      "sync",
                                            "close",       "rename", "sync folder"};
    std::size_t warnings = 0;
    for (const std::string& failingStep : steps) {
        SCOPED_TRACE(failingStep);
        SaveFolder().Write("save.json", oldFile);
        // Atomic because the hook may run on the store's writer thread while the test changes or
        // reads these two.
        std::atomic<bool> broken = true;
        std::atomic<bool> finished = false;
        std::vector<std::string> taken;
        RestartWatching([&](const std::string& step) {
            // While the disk is broken only the failing step throws and nothing is recorded, so
            // `taken` holds just the steps after the repair.
            if (!broken) {
                taken.push_back(step);
                finished = step == steps.back();
            } else if (step == failingStep) {
                FailLikeAFullDisk();
            }
        });

        Store().SetInt("Money", 2);
        EXPECT_FALSE(Store().Save());
        // A second failure in a row gives no second warning: the count below goes up by one a
        // round.
        EXPECT_FALSE(Store().Save());
        // Only the folder sync comes after the rename, so only when that step fails is the new
        // text already in place. A failure at an earlier step leaves the old file whole.
        EXPECT_EQ(Saved(), failingStep == steps.back() ? newFile : oldFile);
        EXPECT_EQ(Logged(LogType::Warning).size(), ++warnings);

        broken = false;
        // Save is not called here: the store has to try again by itself as time passes.
        RunFor(1);
        EXPECT_TRUE(WaitForWriter([&] { return finished.load(); }));
        EndRun();
        // Shows exactly one save since the repair, as another one, even at the end of the run,
        // would have added its steps.
        EXPECT_EQ(taken, steps);
        EXPECT_EQ(Saved(), newFile);
    }
}

TEST_F(KeyValueStoreTest, WithAnUnwritableFolderTheGamePlaysOnAndSaysSoOnce) {
    // A plain file stands where a folder is needed, so "file/saves" cannot be created.
    SaveFolder().Write("file", "");
    NewRun(SaveFolder().Path() + "/file/saves");
    testing::internal::CaptureStderr();
    for (int money = 1; money <= 3; ++money) {
        Store().SetInt("Money", money);
        RunFor(1);
        EXPECT_FALSE(Store().Save());
        EXPECT_EQ(Store().GetInt("Money"), money);
    }
    EndRun();
    // MatchesRegex has to match the whole text, so this allows a single line for three failed
    // rounds and the end of the run.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Progress could not be saved [^\n]*\n"));
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeReadAtAllIsKeptAsideAndNeverOverwritten) {
    // An empty file, JSON that is no object, 100,000 open brackets to try the reader's depth,
    // bytes that are no text, and an object cut off within its first key. The bytes are given with
    // their length, as the string would otherwise end at its leading zero byte.
    const std::vector<std::string> files = {
        "",          "[1]", "\"Money\"", std::string(100'000, '['), std::string("\0\xff{\n", 4),
        "{\n  \"Lev"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 30));
        SaveFolder().Write("save.json", file);
        Restart();
        EXPECT_THAT(Store().Values(), IsEmpty());
        Store().SetInt("Money", 7);
        EndRun();
        EXPECT_THAT(Saved(), HasSubstr("7"));
    }

    // The copies are numbered from 1 in the order of the runs, so each of the six files must still
    // be there under its own number.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = "save.unreadable-" + std::to_string(i + 1) + ".json";
        EXPECT_EQ(SaveFolder().Read(name), files[i]);
        EXPECT_THAT(Logged(LogType::Warning).at(i),
                    testing::AllOf(HasSubstr("starts afresh"), HasSubstr(name)));
    }
    EXPECT_THAT(Logged(LogType::Warning).back(),
                HasSubstr("(it ends early, after line 2, before any entry that can be read)"));
}

TEST_F(KeyValueStoreTest, ASaveThatIsAFolderIsMovedAsideWholeAndCalledAFolder) {
    SaveFolder().Write("save.json/notes.txt", "mine");
    Restart();
    EXPECT_THAT(Store().Values(), IsEmpty());
    Store().SetInt("Money", 7);
    EndRun();

    EXPECT_THAT(Saved(), HasSubstr("7"));
    EXPECT_EQ(SaveFolder().Read("save.unreadable-1.json/notes.txt"), "mine");
    EXPECT_THAT(Logged(LogType::Warning),
                ElementsAre(SaveFolder().Path() +
                            "/save.json is a folder, not a file, so the game starts afresh; the "
                            "folder as it was is kept as " +
                            SaveFolder().Path() + "/save.unreadable-1.json."));
}

TEST_F(KeyValueStoreTest, AnEntryThatCannotBeHeldCostsOnlyItselfAndTheFileIsKeptAsItWas) {
    // Damage of one entry, in the store's own layout with each kind of line end, and in a file
    // written by hand on one line.
    const std::vector<std::string> damage = {
        "true", "null", R"({"Level": 1})", "[1, 2]", "4294967297", "-2147483649", "1e60",    "9x00",
        "NaN",  "07",   R"("\q")",         "",       R"("900)",    "[900",        R"(900"})"};
    int copies = 0;
    for (const std::string& value : damage) {
        for (const std::string_view lineEnd : {"\n", "\r\n", "\r", ""}) {
            const bool byHand = lineEnd.empty();
            const bool oddQuotes = std::ranges::count(value, '"') % 2 != 0;
            // Leaves out "[1, 2]", "[900" and the two values with a single quote mark. Of 15 * 4 =
            // 60 files 56 remain, each with a copy and a warning of its own.
            if (byHand && (oddQuotes || value.find('[') != std::string::npos)) {
                continue; // Without line breaks, nothing tells where such an entry ends.
            }
            const std::string file =
                byHand
                    ? R"({"Level": 7, "Damaged": )" + value + R"(, "Money": 900, "Name": "A, b"})"
                    : fmt::format(
                          "{{{0}  \"Level\": 7,{0}  \"Damaged\": {1},{0}  \"Money\": "
                          "900,{0}  \"Name\": \"A, b\"{0}}}{0}",
                          lineEnd, value);
            SCOPED_TRACE(file);
            SaveFolder().Write("save.json", file);
            Restart();
            EXPECT_THAT(Store().Values(),
                        ElementsAre(Pair("Level", StoredValue(7)), Pair("Money", StoredValue(900)),
                                    Pair("Name", StoredValue("A, b"))));
            const std::string copy = "save.unreadable-" + std::to_string(++copies) + ".json";
            EXPECT_THAT(Logged(LogType::Warning).back(),
                        testing::AllOf(HasSubstr("\"Damaged\""), HasSubstr(copy)));
            // The change makes the store write the file anew, which drops the damaged entry from
            // save.json while the copy still has it.
            Store().SetInt("Money", 901);
            EndRun();
            EXPECT_EQ(SaveFolder().Read(copy), file);
            EXPECT_EQ(Saved(), "{\n  \"Level\": 7,\n  \"Money\": 901,\n  \"Name\": \"A, b\"\n}\n");
        }
    }
    EXPECT_EQ(Logged(LogType::Warning).size(), copies);
}

TEST_F(KeyValueStoreTest, AFileWhoseTextIsBrokenBetweenItsEntriesIsReadAndKeptAsItWas) {
    // Cut short after an entry, or within one, with an entry that has no key, and with a comma
    // too many; written with "\n" for each line end, and read with every kind of line end.
    struct Case {
        std::string file;
        std::vector<std::string> sentences;
    };
    // Gives the start of the warning for a file that is cut short. The number of the copy is
    // checked separately, so the text stops just before it.
    const auto endsEarly = [&](int line) {
        return fmt::format(
            "{}/save.json ends early, after line {}: what followed is lost, and the "
            "entries that it held take their defaults; the file as it was is kept "
            "as {}/save.unreadable-",
            SaveFolder().Path(), line, SaveFolder().Path());
    };
    const std::string levelAndMoney = "{\n  \"Level\": 7,\n  \"Money\": 9";
    const std::vector<Case> cases = {
        {levelAndMoney + "00\n", {endsEarly(3)}},
        {levelAndMoney, {endsEarly(3)}},
        {levelAndMoney + "00,\n  \"Name\": \"Mol", {"\"Name\" is left out", endsEarly(4)}},
        {levelAndMoney + "00,\n  \"Name\": \"a}", {"\"Name\" is left out", endsEarly(4)}},
        {"{\n  \"Level\": 7,\n  9x,\n  \"Money\": 900\n}\n",
         {"save.json: line 3 is left out, as its text \"9x\" cannot be read"}},
        {R"({"Level": 7, "Money": 900,})", {"its text is broken, but every entry in it could be"}},
        // After a byte order mark, which an editor may put at the start.
        {"\xef\xbb\xbf" + levelAndMoney + "00\n", {endsEarly(3)}},
        {"\xef\xbb\xbf{\"Level\": 7, \"Money\": 900, 9x}",
         {"save.json: line 1 is left out, as its text \"9x\" cannot be read"}},
    };
    std::size_t warnings = 0;
    int copies = 0;
    for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        for (const auto& [written, sentences] : cases) {
            if (lineEnd != "\n" && written.find('\n') == std::string::npos) {
                continue; // The same file again.
            }
            std::string file;
            // Puts the line end under test in place of each "\n". The line numbers expected stay
            // the same, so "\r\n" and a lone "\r" must each count as one line end.
            for (const char c : written) {
                file += c == '\n' ? std::string(lineEnd) : std::string(1, c);
            }
            SCOPED_TRACE(fmt::format("{:?}", file));
            SaveFolder().Write("save.json", file);
            Restart();
            EXPECT_EQ(Store().GetInt("Level"), 7);
            // Only the key is checked, because in the file that ends in "9" the number itself may
            // have been cut.
            EXPECT_TRUE(Store().HasKey("Money"));
            EXPECT_FALSE(Store().HasKey("Name"));
            const std::string copy = "save.unreadable-" + std::to_string(++copies) + ".json";
            const auto logged = Logged(LogType::Warning);
            // Adds this file's sentences to the running count and compares with the sum: after the
            // first three cases that is 1 + 1 + 2 = 4.
            ASSERT_EQ(logged.size(), warnings += sentences.size());
            for (std::size_t line = 0; line < sentences.size(); ++line) {
                EXPECT_THAT(logged[logged.size() - sentences.size() + line],
                            testing::AllOf(HasSubstr(sentences[line]), HasSubstr(copy)));
            }
            Store().SetInt("Level", 8);
            EndRun();
            EXPECT_EQ(SaveFolder().Read(copy), file);
            EXPECT_THAT(Saved(), HasSubstr("\"Level\": 8"));
        }
    }
}

TEST_F(KeyValueStoreTest, ASaveThatIsALinkStaysOneAndTheFileThatItLeadsToHoldsTheProgress) {
    struct Case {
        const char* name;
        /// Each link in the save folder's parent, from save/save.json on, and what it names.
        std::vector<std::pair<std::string, std::string>> links;
        /// Where the progress is, in the same folder.
        std::string file;
    };
    // The runs save in a folder within this one, which leaves room beside it for the files that
    // the links lead to.
    const std::string root = SaveFolder().Path();
    const std::vector<Case> cases = {
        {"a link by its whole path",
         {{"save/save.json", root + "/cloud/glimtrail.json"}},
         "cloud/glimtrail.json"},
        {"a link from its own folder",
         {{"save/save.json", "../cloud/glimtrail.json"}},
         "cloud/glimtrail.json"},
        // The second link is read from its own folder, not from the save's.
        {"a link to a link in another folder",
         {{"save/save.json", "../links/progress.json"},
          {"links/progress.json", "cloud/glimtrail.json"}},
         "links/cloud/glimtrail.json"},
    };
    for (const auto& [name, links, file] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/save");
        SaveFolder().Write(file, "{\n  \"Money\": 5\n}\n");
        for (const auto& [link, target] : links) {
            std::filesystem::create_directories(
                std::filesystem::path(root + '/' + link).parent_path());
            std::filesystem::create_symlink(target, root + '/' + link);
        }
        // Taken before the run and compared after it: a link replaced by a plain file, or a
        // temporary or kept file left behind, would change a listing.
        const auto saveFolder = Listing(root + "/save");
        const auto fileFolder = Listing(std::filesystem::path(root + '/' + file).parent_path());

        NewRun(root + "/save");
        EXPECT_EQ(Store().GetInt("Money"), 5);
        Store().SetInt("Money", 6);
        EXPECT_TRUE(Store().Save());
        Store().SetInt("Money", 7);
        EndRun();

        EXPECT_EQ(SaveFolder().Read(file), "{\n  \"Money\": 7\n}\n");
        EXPECT_EQ(Listing(root + "/save"), saveFolder);
        EXPECT_EQ(Listing(std::filesystem::path(root + '/' + file).parent_path()), fileFolder);
        for (const auto& [link, target] : links) {
            EXPECT_EQ(std::filesystem::read_symlink(root + '/' + link), target);
        }
        NewRun(root + "/save");
        EXPECT_EQ(Store().GetInt("Money"), 7);
        EndRun();
    }
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty());
}

TEST_F(KeyValueStoreTest, ALinkThatLeadsToNoFileThatCanBeReplacedStaysAndNothingIsSavedOverIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        /// The one sentence that the player is told.
        std::string sentence;
        /// Where a file with the money 5 is, if anywhere, and what becomes of it.
        std::string file;
        // The first name is the value that `{}` gives, so the cases without a `file` carry it too.
        // That is why the test asks whether `file` is empty before it goes by this fate.
        enum {
            TurnsUpDuringTheRun,
            InAFolderThatCannotBeWritten,
            AnothersInAFolderThatAllMayWrite,
            GoesAwayDuringTheRun
        } fate{};
    };
    const std::string root = SaveFolder().Path();
    const std::string noFile = "save.json is a link that leads to no file that can be read (";
    const std::vector<Case> cases = {
        {"to a file that is not there",
         {{"save/save.json", "../cloud/later.json"}},
         noFile + root +
             "/save/../cloud/later.json: No such file or directory), so the game starts afresh "
             "and saves nothing over it.",
         "cloud/later.json",
         Case::TurnsUpDuringTheRun},
        {"into a folder that is not there",
         {{"save/save.json", root + "/later/glimtrail.json"}},
         noFile + root + "/later/glimtrail.json: No such file or directory)",
         "later/glimtrail.json",
         Case::TurnsUpDuringTheRun},
        {"round in a circle",
         {{"save/save.json", "other.json"}, {"save/other.json", "save.json"}},
         noFile + root + "/save/save.json: Too many levels of symbolic links)"},
        {"to a folder", {{"save/save.json", "../cloud"}}, "Is a directory), so the game starts"},
        {"into a folder that cannot be written",
         {{"save/save.json", "../cloud/glimtrail.json"}},
         "Progress could not be saved (" + root + "/save/save.json leads to " + root +
             "/save/../cloud/glimtrail.json, which cannot be replaced: Permission denied); the "
             "game will keep trying.",
         "cloud/glimtrail.json",
         Case::InAFolderThatCannotBeWritten},
        // Where the file cannot take the new one's place, no temporary file is left beside it.
        {"to another's file, in a folder that all may write",
         {{"save/save.json", "../cloud/glimtrail.json"}},
         "Progress could not be saved (" + root + "/save/save.json leads to " + root +
             "/save/../cloud/glimtrail.json, which cannot be replaced: Operation not permitted); "
             "the game will keep trying.",
         "cloud/glimtrail.json",
         Case::AnothersInAFolderThatAllMayWrite},
        {"to a file that goes away during the run",
         {{"save/save.json", "../cloud/glimtrail.json"}},
         "Progress could not be saved (" + root + "/save/save.json leads to " + root +
             "/save/../cloud/glimtrail.json, which cannot be replaced: No such file or directory)",
         "cloud/glimtrail.json",
         Case::GoesAwayDuringTheRun},
    };
    const std::string money = "{\n  \"Money\": 5\n}\n";
    std::size_t warnings = 0;
    for (const auto& [name, links, sentence, file, fate] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/save");
        std::filesystem::create_directories(root + "/cloud");
        for (const auto& [link, target] : links) {
            std::filesystem::create_symlink(target, root + '/' + link);
        }
        const bool there = !file.empty() && fate != Case::TurnsUpDuringTheRun;
        if (there) {
            SaveFolder().Write(file, money);
        }

        NewRun(root + "/save");
        if (fate == Case::InAFolderThatCannotBeWritten ||
            fate == Case::AnothersInAFolderThatAllMayWrite) {
            GetRuntime().Provide<Disk>(std::make_shared<DiskWithReadOnlyFolder>(
                root + "/cloud", fate == Case::AnothersInAFolderThatAllMayWrite));
        }
        EXPECT_EQ(Store().GetInt("Money"), there ? 5 : 0);
        // The file turns up only after the store has found nothing to read behind the link, and
        // its 5 must outlast the run.
        if (!file.empty() && fate == Case::TurnsUpDuringTheRun) {
            SaveFolder().Write(file, money);
        } else if (fate == Case::GoesAwayDuringTheRun) {
            std::filesystem::remove(root + '/' + file);
        }
        // Taken after the file has come or gone, so that any difference found later is the store's
        // doing.
        const std::vector<std::map<std::string, std::string>> folders = {
            Listing(root), Listing(root + "/save"), Listing(root + "/cloud")};
        Store().SetInt("Money", 6);
        EXPECT_FALSE(Store().Save());
        RunFor(1);
        EndRun();

        const auto logged = Logged(LogType::Warning);
        // Save, the second of frames and the end of the run together give one warning per case.
        ASSERT_EQ(logged.size(), ++warnings);
        EXPECT_THAT(logged.back(), HasSubstr(sentence));
        EXPECT_EQ(folders,
                  (std::vector{Listing(root), Listing(root + "/save"), Listing(root + "/cloud")}));
        if (!file.empty()) {
            // A file that went away must not be created again through the link; the others keep
            // their 5 and do not get the 6.
            EXPECT_EQ(SaveFolder().Read(file),
                      fate == Case::GoesAwayDuringTheRun ? std::nullopt : std::optional(money));
        }
    }
}

TEST_F(KeyValueStoreTest, AValueIsTakenAsAnotherKindOnlyWhenItReadsExactlyAsThatKind) {
    const std::string file = R"({"Whole": 7.0, "Int": 3, "IntText": "-900", "FloatText": "0.5",
        "Half": 7.5, "Huge": 3e9, "Word": "9x", "Power": "1e3", "Spaced": " 5", "Odd": 16777217})";
    SaveFolder().Write("save.json", file);
    Restart();
    EXPECT_EQ(Store().GetInt("Whole", -1), 7);
    EXPECT_EQ(Store().GetFloat("Int", -1), 3);
    EXPECT_EQ(Store().GetInt("IntText", -1), -900);
    EXPECT_EQ(Store().GetFloat("IntText", -1), -900);
    EXPECT_EQ(Store().GetFloat("FloatText", -1), 0.5f);
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty());

    // 7.5 is not whole, 3e9 is above the largest int, 2147483647, and the three texts are not
    // plain integers from start to end.
    const std::vector<std::string> refused = {"Half", "Huge", "Word", "Power", "Spaced"};
    // Each key is asked for twice, yet one warning for each is expected below: 5 + 2 = 7.
    for (int twice = 0; twice < 2; ++twice) {
        for (const std::string& key : refused) {
            EXPECT_EQ(Store().GetInt(key, -1), -1) << key;
        }
        // 16777217 is 2^24 + 1, the first whole number that a float cannot hold; it would become
        // 16777216.
        EXPECT_EQ(Store().GetFloat("Odd", -1), -1);
        EXPECT_EQ(Store().GetString("Int", "none"), "none");
    }
    const auto warnings = Logged(LogType::Warning);
    ASSERT_EQ(warnings.size(), refused.size() + 2);
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_THAT(warnings[i], testing::AllOf(HasSubstr('"' + refused[i] + '"'),
                                                HasSubstr("save.unreadable-1.json")));
    }

    Store().SetInt("Half", -1);
    EndRun();
    EXPECT_EQ(SaveFolder().Read("save.unreadable-1.json"), file);
    EXPECT_THAT(Saved(), HasSubstr("\"Half\": -1"));
}

TEST_F(KeyValueStoreTest, AWholeNumberIsTheIntegerThatItIsHoweverItIsWritten) {
    // 16777217.0 would change if it were read by way of a float. The number 1e2 counts as whole
    // here, while the text "1e3" is refused in the test above.
    SaveFolder().Write("save.json", R"({"Level": 1e2, "Money": 16777217.0, "Most": 2.147483647e9,
        "Least": -2147483648.0, "Zero": -0.0, "Volume": 0.5, "Whole": 3.0})");
    Restart();
    // The least int is written as a difference because 2147483648 is itself too large for an int.
    const std::pair<const char*, int> wholes[] = {{"Level", 100},
                                                  {"Money", 16'777'217},
                                                  {"Most", 2'147'483'647},
                                                  {"Least", -2'147'483'647 - 1},
                                                  {"Zero", 0},
                                                  {"Whole", 3}};
    for (const auto& [key, value] : wholes) {
        EXPECT_EQ(Store().GetInt(key, -1), value) << key;
    }
    EXPECT_EQ(Store().GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Store().GetFloat("Whole"), 3);
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty());
}

TEST_F(KeyValueStoreTest, NothingIsSavedOverAFileThatCouldNotBeKeptAside) {
    // Unreadable at the start, or with a value that is refused when it is read.
    for (const std::string file : {"precious", R"({"Money": 7.5})"}) {
        SCOPED_TRACE(file);
        SaveFolder().Write("save.json", file);
        // The first two renames fail and later ones go through. Both refusals are used up by the
        // time the first Save returns, so the second can put the old file aside and write the new
        // one.
        int refusals = 2;
        RestartWatching([&](const std::string& step) {
            if (step == "rename" && refusals-- > 0) {
                FailLikeAFullDisk();
            }
        });

        EXPECT_EQ(Store().GetInt("Money", 0), 0);
        Store().SetInt("Money", 7);
        EXPECT_FALSE(Store().Save());
        EXPECT_EQ(Saved(), file);
        EXPECT_TRUE(Store().Save());
        EXPECT_EQ(SaveFolder().Read("save.unreadable-1.json"), file);
        EXPECT_THAT(Logged(LogType::Warning).back(), HasSubstr("nothing is saved until"));
        EndRun();
        // Frees the number 1, so that the second file's copy gets the same name.
        std::filesystem::remove(SaveFolder().Path() + "/save.unreadable-1.json");
    }
    // One warning per file, though two renames failed for each.
    EXPECT_EQ(Logged(LogType::Warning).size(), 2);
}

} // namespace
} // namespace engine
