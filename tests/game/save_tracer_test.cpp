/*
 * Checks that a state reaches standard output before the write that saves it begins. NotingDisk
 * serves as the disk during a one-round run and notes, for each write, its bytes and the size that
 * the output had by then. The test then looks for each write's state among the captured lines that
 * were complete at that size.
 */
#include "playtest/save_tracer.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "backends/posix/posix_disk.h"
#include "engine/core/runtime.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

/// The real disk, which notes what each save writes and how much had been printed when it began.
class NotingDisk final : public backends::PosixDisk {
public:
    struct Write {
        std::size_t printed;
        std::string bytes;
    };

    std::unique_ptr<engine::DiskFile> Create(const std::string& path,
                                             const std::string& like) override {
        return std::make_unique<File>(*this, PosixDisk::Create(path, like));
    }

    std::vector<Write> Writes() {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

private:
    struct File final : engine::DiskFile {
        File(NotingDisk& disk, std::unique_ptr<engine::DiskFile> file)
            : disk(disk), real(std::move(file)) {}

        void Write(std::string_view bytes) override {
            // Captured output goes to a file, so its size is the number of bytes that have arrived
            // there; text still held in a buffer of the process does not count.
            struct stat output{};
            fstat(STDOUT_FILENO, &output);
            {
                // The note is made before the real write, and the lock is released in between, so
                // it is not held during disk work.
                const std::scoped_lock lock(disk._mutex);
                disk._writes.push_back(
                    {static_cast<std::size_t>(output.st_size), std::string(bytes)});
            }
            real->Write(bytes);
        }
        void Sync() override { real->Sync(); }
        void Close() override { real->Close(); }

        NotingDisk& disk;
        std::unique_ptr<engine::DiskFile> real;
    };

    std::mutex _mutex;
    std::vector<Write> _writes;
};

TEST(SaveTracerTest, EachStateThatIsSavedHasBeenPrintedBeforeItsWriteBegan) {
    const TemporaryFolder folder;
    const auto disk = std::make_shared<NotingDisk>();
    testing::internal::CaptureStdout();
    const Outcome outcome = playtest::Run({.rounds = 1,
                                           .assets = std::make_shared<TestAssets>(),
                                           .saveFolder = folder.Path(),
                                           .prepare =
                                               [&](engine::Runtime& runtime) {
                                                   runtime.Provide<engine::Disk>(disk);
                                                   runtime.Storage<SaveTracer>();
                                               }},
                                          [](const RoundReport&) {});
    // Fetched before the first assertion that can leave the test, so that standard output is
    // restored even then.
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(outcome.failure, "");

    const std::vector<NotingDisk::Write> writes = disk->Writes();
    ASSERT_FALSE(writes.empty());
    for (const auto& [offset, bytes] : writes) {
        std::vector<Json> states;
        // Only lines whose line break lies before the offset count: one with its break at byte 9
        // is taken for an offset of 10, but not for 9.
        for (std::size_t start = 0, end = 0;
             (end = printed.find('\n', start)) != std::string::npos && end < offset;
             start = end + 1) {
            states.push_back(Json::parse(printed.substr(start, end - start)).at("stored"));
        }
        // Both sides are parsed, so spacing and the order of keys make no difference, but each
        // write must hold a whole JSON document.
        EXPECT_TRUE(std::find(states.begin(), states.end(), Json::parse(bytes)) != states.end())
            << bytes << " was written before it was printed";
    }
}

} // namespace
} // namespace playtest
