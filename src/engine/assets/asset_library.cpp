#include "engine/assets/asset_library.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/asset_node.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime_internals.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

constexpr std::string_view JsonExtension = ".json";

std::string_view ExtensionOf(const TypeInfo& type) {
    const auto extensions = type.Markers<FileExtension>();
    return extensions.empty() ? JsonExtension : extensions.front()->text;
}

/// One spelling for each file, and none that leaves the asset folder.
bool IsPlainPath(std::string_view path) {
    const std::string framed = fmt::format("/{}/", path);
    const auto holds = [&](std::string_view part) {
        return framed.find(part) != std::string::npos;
    };
    return !holds("//") && !holds("/./") && !holds("/../") && !holds("\\") && !holds({"\0", 1});
}

std::optional<AssetFile> TryRead(std::string_view path, std::string_view extension) {
    if (!IsPlainPath(path)) {
        throw AssetError(fmt::format("{} is not a path within the assets", Quoted(path)));
    }
    const auto& source = Runtime::Current().Settings().assets;
    std::string name = fmt::format("{}{}", path, extension);
    std::optional<std::string> bytes = source ? source->Read(name) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    return AssetFile{std::move(name), std::move(*bytes)};
}

/// "a" or "an", as the name begins.
std::string_view Article(std::string_view name) {
    return !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos
               ? "an"
               : "a";
}

/// What a JSON file says that it is.
std::string StatedType(const AssetFile& file) {
    const JsonDocument document(file.name, file.bytes);
    const AssetNode root = document.Root();
    return root.Has("type") ? root.Member("type").Text() : TypeOf<Template>().Name();
}

/// Throws when the JSON file states a kind other than `type`, such as a material given as a
/// model. A template is also read as the plan of its objects.
void RefuseOtherKind(const TypeInfo& type, const AssetFile& file) {
    if (ExtensionOf(type) != JsonExtension) {
        return;
    }
    std::string stated;
    try {
        stated = StatedType(file);
    } catch (const AssetError&) {
        return;
    }
    // The plan is what a template is read as; an author knows it as the template.
    const std::string& wanted =
        type.IsA(TypeOf<Blueprint>()) ? TypeOf<Template>().Name() : type.Name();
    if (stated != wanted) {
        throw AssetError(fmt::format("{}: is {} {}, not {} {}", file.name, Article(stated), stated,
                                     Article(wanted), wanted));
    }
}

/// Names the line of the value that a file's validation refuses, which is read again for it.
[[noreturn]] void RefuseWithin(const AssetFile& file, const FieldError& error) {
    if (file.name.ends_with(JsonExtension)) {
        JsonDocument(file.name, file.bytes).Root().Refuse(error);
    }
    throw AssetError(fmt::format("{}: {}", file.name, error.what()));
}

} // namespace

AssetLibrary& AssetLibrary::Current() {
    return Runtime::Current().Inside().assets;
}

std::shared_ptr<Asset> AssetLibrary::Load(const TypeInfo& type, std::string_view path) {
    const Key key(&type, path);
    if (const auto found = _loaded.find(key); found != _loaded.end()) {
        return found->second;
    }
    if (std::ranges::find(_loading, key) != _loading.end()) {
        throw AssetError(fmt::format("{} contains itself", path));
    }
    const std::optional<AssetFile> file = TryRead(path, ExtensionOf(type));
    if (!file) {
        throw AssetError(fmt::format("{}{}: no such file", path, ExtensionOf(type)));
    }
    try {
        return Build(key, *file);
    } catch (const AssetError&) {
        // A file of another kind is the fault of whoever names it, not of its own contents.
        // Its kind is read only then, so that a good file is parsed once.
        RefuseOtherKind(type, *file);
        throw;
    }
}

std::shared_ptr<Asset> AssetLibrary::TryLoad(const TypeInfo& type, std::string_view path) {
    if (!_loaded.contains(Key(&type, path))) {
        const std::optional<AssetFile> file = TryRead(path, ExtensionOf(type));
        if (!file || (ExtensionOf(type) == JsonExtension && StatedType(*file) != type.Name())) {
            return nullptr;
        }
    }
    return Load(type, path);
}

std::shared_ptr<Asset> AssetLibrary::LoadFile(const std::string& fileName) {
    const std::size_t dot = std::min(fileName.rfind('.'), fileName.size());
    const std::string path = fileName.substr(0, dot);
    const std::string extension = fileName.substr(dot);
    const TypeRegistry& types = Runtime::Current().Types();
    if (extension != JsonExtension) {
        const auto kind = std::ranges::find_if(
            types.All(), [&](const TypeInfo* type) { return ExtensionOf(*type) == extension; });
        return kind != types.All().end() ? Load(**kind, path) : nullptr;
    }
    const std::optional<AssetFile> file = TryRead(path, extension);
    const std::string typeName = file ? StatedType(*file) : TypeOf<Template>().Name();
    const TypeInfo* type = types.Find(typeName);
    if (type == nullptr || type->IsAbstract() || !type->IsA(TypeOf<Asset>())) {
        const std::string problem = fmt::format("no asset type {}", Quoted(typeName));
        if (file) {
            JsonDocument(file->name, file->bytes).Root().Member("type").Fail(problem);
        }
        throw AssetError(fmt::format("{}: {}", fileName, problem));
    }
    return Load(*type, path);
}

std::shared_ptr<Asset> AssetLibrary::Build(const Key& key, const AssetFile& file) {
    const auto& [type, path] = key;
    const std::shared_ptr<Asset> asset(static_cast<Asset*>(type->Create().release()));
    asset->_path = path;
    asset->_name = path.substr(path.rfind('/') + 1);

    struct LoadingMark {
        std::vector<Key>& loading;
        ~LoadingMark() { loading.pop_back(); }
    };
    _loading.push_back(key);
    const LoadingMark mark{_loading};
    try {
        asset->Load(file);
        asset->Validate();
    } catch (const AssetError&) {
        throw;
    } catch (const ReadingStopped&) {
        throw;
    } catch (const FieldError& error) {
        RefuseWithin(file, error);
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", file.name, error.what()));
    }
    return _loaded[key] = asset;
}

void AssetLibrary::Refuse(const Asset& asset, const FieldError& error) const {
    const std::string_view extension = ExtensionOf(asset.GetType());
    if (const std::optional<AssetFile> file = TryRead(asset.Path(), extension)) {
        RefuseWithin(*file, error);
    }
    throw AssetError(fmt::format("{}{}: {}", asset.Path(), extension, error.what()));
}

void GoOnReading(std::string_view fileName) {
    if (const Runtime::Internals* run = Runtime::Internals::Find();
        run != nullptr && run->settings.assets != nullptr) {
        run->settings.assets->GoOnWith(fileName);
    }
}

void AssetLibrary::ReleaseUnused() {
    // An asset that goes may have been the last holder of others.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(_loaded, isUnused) > 0) {
    }
}

} // namespace engine
