#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file that is open for writing. Destroying it closes it without a check.
class DiskFile {
public:
    virtual ~DiskFile() = default;

    virtual void Write(std::string_view bytes) = 0;
    /// Returns once what was written would survive a power cut.
    virtual void Sync() = 0;
    virtual void Close() = 0;
};

/// The back end that holds the save folder. Whatever fails, here or in a DiskFile, throws
/// std::system_error. It is called from more than one thread.
///
/// A power cut may undo whatever has not been made to last: the bytes written to a file since its
/// last Sync, and the names made, renamed or removed in a folder since its last SyncFolder.
class Disk {
public:
    virtual ~Disk() = default;

    /// Nothing when there is no such file. Follows symbolic links.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    /// In bytes; nothing when there is nothing of that name, or a symbolic link that leads nowhere.
    virtual std::optional<std::size_t> Size(const std::string& path) = 0;
    /// What the symbolic link `path` names, as it is written in the link; nothing where `path` is
    /// no link.
    virtual std::optional<std::string> ReadLink(const std::string& path) = 0;

    /// With the folders above it, and returns once those that it made would survive a power cut.
    /// One that is there already is left as it is.
    void MakeFolder(const std::string& path);
    /// A new, empty file, in place of any other of that name; a link of that name is replaced, not
    /// followed. It has the rights of the file that `like` leads to, and its owner where the system
    /// lets it, so that a copy or a replacement is as private as the file that it comes from; a
    /// file's usual rights where `like` is no file. Its owner may always read it.
    virtual std::unique_ptr<DiskFile> Create(const std::string& path, const std::string& like) = 0;
    /// Writes at the file's end, and creates the file if need be.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step. Both are in the same folder.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removes the file of that name, or the link itself and not what it leads to; nothing where
    /// there is none.
    virtual void Remove(const std::string& path) = 0;
    /// Returns once the folder's list of names would survive a power cut.
    virtual void SyncFolder(const std::string& path) = 0;

protected:
    /// Makes the folder, with the folders above it that are missing, as MakeFolder promises, but
    /// without making them last: that takes a sync of the folder above each.
    virtual void CreateFolders(const std::string& path) = 0;
};

} // namespace engine
