#pragma once

#include <optional>
#include <string>

/// A new, empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

    /// Nothing when there is no such file.
    std::optional<std::string> Read(const std::string& fileName) const;
    /// Makes the folders that `fileName` needs.
    void Write(const std::string& fileName, const std::string& bytes) const;

private:
    std::string _path;
};
