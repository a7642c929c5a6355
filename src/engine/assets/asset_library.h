#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"

namespace engine {

/// Loads assets by path, such as "Levels/7", and keeps them so that a file is parsed once.
class AssetLibrary {
public:
    static AssetLibrary& Current();

    /// Throws AssetError when the asset is missing, broken or not of that type.
    std::shared_ptr<Asset> Load(const TypeInfo& type, std::string_view path);
    /// Like Load, but null when there is no such file or it is of another type.
    std::shared_ptr<Asset> TryLoad(const TypeInfo& type, std::string_view path);
    /// Loads a file as the kind that its extension or its "type" says; a JSON file without a
    /// "type" is a Template. Null for a file of no registered kind.
    std::shared_ptr<Asset> LoadFile(const std::string& fileName);

    /// Refuses a loaded asset for what `error` says of one of its fields, at that field's line: for
    /// a rule that holds the asset against another, which its own loading cannot see.
    [[noreturn]] void Refuse(const Asset& asset, const FieldError& error) const;

    /// Drops the assets that nobody else holds.
    void ReleaseUnused();
    int LoadedCount() const { return static_cast<int>(_loaded.size()); }

private:
    friend class Runtime;

    using Key = std::pair<const TypeInfo*, std::string>;

    std::shared_ptr<Asset> Build(const Key& key, const AssetFile& file);

    std::map<Key, std::shared_ptr<Asset>> _loaded;
    std::vector<Key> _loading;
};

/// Asks the current run's asset source whether the work on `fileName`, its reading or its parse,
/// is to go on, and throws ReadingStopped where it is not. Outside a run it goes on.
void GoOnReading(std::string_view fileName);

template <DescribedClass T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::static_pointer_cast<T>(AssetLibrary::Current().Load(TypeOf<T>(), path));
}

template <DescribedClass T>
std::shared_ptr<T> TryLoadAsset(std::string_view path) {
    return std::static_pointer_cast<T>(AssetLibrary::Current().TryLoad(TypeOf<T>(), path));
}

/// Finishes at the start of a later frame.
template <DescribedClass T>
Task<std::shared_ptr<T>> LoadAssetAsync(std::string path) {
    co_await FrameWait{WakePoint::FinishedLoads};
    co_return LoadAsset<T>(path);
}

} // namespace engine
