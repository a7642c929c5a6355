/*
 * Gives a test its own folder on the real disk for as long as the object lives, reading through
 * the game's POSIX disk code.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/posix/posix_disk.h"

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / "glimtrail-test-XXXXXX") {
    // Replaces the X's inside _path itself, so the string holds the real name afterwards.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::optional<std::string> TemporaryFolder::Read(const std::string& fileName) const {
    return backends::PosixDisk().Read(_path + "/" + fileName);
}

void TemporaryFolder::Write(const std::string& fileName, const std::string& bytes) const {
    const std::filesystem::path path = _path + "/" + fileName;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
