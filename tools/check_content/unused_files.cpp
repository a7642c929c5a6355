#include "check_content/unused_files.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "engine/assets/asset_node.h"
#include "engine/render/shader_code.h"

namespace content {
namespace {

constexpr std::string_view JsonExtension = ".json";
constexpr std::string_view ShaderExtension = ".glsl";
constexpr std::string_view Include = "include";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The path by which the game names a file: without its extension.
std::string PathOf(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash)
               ? file.substr(0, dot)
               : file;
}

/// The files that a text names: its paths, with or without an extension.
class Names {
public:
    explicit Names(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            _byPath[PathOf(file)].push_back(file);
            _byPath[file].push_back(file);
        }
    }

    /// Adds the files that `text` names to `named`.
    void Add(const std::string& text, std::vector<std::string>& named) const {
        if (const auto found = _byPath.find(text); found != _byPath.end()) {
            named.insert(named.end(), found->second.begin(), found->second.end());
        }
    }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> _byPath;
};

void NamedIn(const engine::AssetNode& node, const Names& names, std::vector<std::string>& named) {
    if (node.IsText()) {
        names.Add(node.Text(), named);
    } else if (node.IsArray()) {
        for (std::size_t i = 0; i < node.Size(); ++i) {
            NamedIn(node[i], names, named);
        }
    } else if (node.IsObject()) {
        node.ForEachMember([&](const std::string& key, const engine::AssetNode& value) {
            // An object's name and id, and those that the schemes and tabs match, name no file
            // however they read: an object named "Obstacles/Spikes4" places no template.
            if (key != "name" && key != "id") {
                NamedIn(value, names, named);
            }
        });
    }
}

/// What a shader includes, read as the game reads it: an `#include "Shaders/Pass"` in a comment
/// or beyond a line continuation is none, and one in any branch of a conditional is.
class Includes : public engine::ShaderCodeReader::Listener {
public:
    Includes(const Names& names, std::vector<std::string>& named) : _names(names), _named(named) {}

    void OnStatement(const engine::ShaderCodeReader::Tokens&) override {}

    const engine::ShaderMacroSets* OnDirective(std::string_view directive, int, int) override {
        const std::vector<std::string> words = engine::ShaderTokens(directive.substr(1));
        const std::size_t open = directive.find('"');
        const std::size_t close =
            open != std::string_view::npos ? directive.find('"', open + 1) : open;
        if (!words.empty() && words[0] == Include && close != std::string_view::npos) {
            _names.Add(std::string(directive.substr(open + 1, close - open - 1)), _named);
        }
        return nullptr;
    }

private:
    const Names& _names;
    std::vector<std::string>& _named;
};

/// The "type" that a JSON file states, or "" for a template.
std::string StatedType(const engine::JsonDocument& document) {
    const engine::AssetNode root = document.Root();
    return root.IsObject() && root.Has("type") && root.Member("type").IsText()
               ? root.Member("type").Text()
               : "";
}

/// Why nothing of the game comes to a file of that kind, whose "type" is `type`.
std::string NeverLoaded(const std::string& file, const std::string& type) {
    if (file.ends_with(ShaderExtension)) {
        return "no material names this shader, and no shader includes it, so it is never "
               "compiled";
    }
    if (file.ends_with(".svg") || file.ends_with(".png")) {
        return "no skin page, image or template names this picture, so it is never drawn";
    }
    if (file.ends_with(".wav")) {
        return "no sound of a sounds config names this clip, so it is never heard";
    }
    if (type == "CollectionConfig") {
        return "no collectionPages of MConfig in the main scene lists this page, so its skins "
               "never appear";
    }
    if (type == "ColorSchemeConfig") {
        return "colorSchemes of the ColorSchemesConfig does not list this scheme, so it is never "
               "chosen";
    }
    if (type == "Material") {
        return "no model, renderer, scheme, effect or picture names this material, so nothing is "
               "drawn with it";
    }
    if (type == "Model") {
        return "no renderer names this model, so it is never drawn";
    }
    if (type == "AnimationClip" || type == "StateMachine") {
        return "no animator or clip player names this animation, so it never plays";
    }
    if (type.empty()) {
        return "no level, scene or template places this template, and no component names it, so "
               "it is never seen";
    }
    return "nothing that the game loads names this file, so the game never loads it";
}

} // namespace

std::optional<std::string> NotedReads::Read(const std::string& fileName) const {
    {
        const std::scoped_lock lock(_guard);
        _noted.insert(fileName);
    }
    return _files->Read(fileName);
}

std::set<std::string> NotedReads::Noted() const {
    const std::scoped_lock lock(_guard);
    return _noted;
}

void CheckEveryFileIsLoaded(const engine::AssetSource& assets, const std::set<std::string>& read,
                            const std::vector<std::string_view>& loadedByName,
                            const std::set<std::string>& namedElsewhere, Mistakes& found) {
    const std::vector<std::string> files = assets.List();
    const Names names(files);
    // What each file names; nothing for one that cannot be read as what it is.
    std::map<std::string, std::optional<std::vector<std::string>>> named;
    const auto namedBy =
        [&](const std::string& file) -> const std::optional<std::vector<std::string>>& {
        auto [at, added] = named.try_emplace(file);
        if (added) {
            const std::string text = assets.Read(file).value_or("");
            std::vector<std::string> leads;
            if (file.ends_with(JsonExtension)) {
                try {
                    NamedIn(engine::JsonDocument(file, text).Root(), names, leads);
                } catch (const std::exception&) {
                    return at->second;
                }
            } else if (file.ends_with(ShaderExtension)) {
                Includes includes(names, leads);
                // As the game reads it, past the mark that some editors put before the text.
                const std::string_view code =
                    std::string_view(text).starts_with(ByteOrderMark)
                        ? std::string_view(text).substr(ByteOrderMark.size())
                        : std::string_view(text);
                try {
                    engine::ShaderCodeReader::Read(code, file, includes);
                } catch (const std::exception&) {
                    return at->second;
                }
            }
            at->second = std::move(leads);
        }
        return at->second;
    };
    // Adds to `reached` what `from` leads to; false when one of those cannot be read.
    const auto follow = [&](std::vector<std::string> next, std::set<std::string>& reached) {
        while (!next.empty()) {
            const std::string file = std::move(next.back());
            next.pop_back();
            if (!reached.insert(file).second) {
                continue;
            }
            const auto& leads = namedBy(file);
            if (!leads) {
                return false;
            }
            next.insert(next.end(), leads->begin(), leads->end());
        }
        return true;
    };
    std::vector<std::string> roots;
    for (const std::string& file : files) {
        if (read.contains(file)) {
            roots.push_back(file);
        }
    }
    for (const std::string_view path : loadedByName) {
        names.Add(std::string(path), roots);
    }
    std::set<std::string> reached;
    if (!follow(std::move(roots), reached)) {
        return;
    }
    // Of the files never loaded, those that another of them names follow from that one: each
    // mistake is named once, at the file that nothing names, or at the first of files that only
    // name each other.
    std::vector<std::string> unused;
    std::set<std::string> downstream;
    for (const std::string& file : files) {
        if (!reached.contains(file)) {
            unused.push_back(file);
            if (const auto& leads = namedBy(file)) {
                for (const std::string& lead : *leads) {
                    if (lead != file) {
                        downstream.insert(lead);
                    }
                }
            }
        }
    }
    const Mistakes before = found;
    std::set<std::string> covered;
    const auto name = [&](const std::string& file) {
        std::set<std::string> below;
        follow({file}, below);
        covered.insert(below.begin(), below.end());
        if (namedElsewhere.contains(file) ||
            std::ranges::any_of(before, [&](const std::string& mistake) {
                return mistake.starts_with(file + ":");
            })) {
            return;
        }
        std::string type;
        if (file.ends_with(JsonExtension)) {
            try {
                type = StatedType(engine::JsonDocument(file, assets.Read(file).value_or("")));
            } catch (const std::exception&) {
                return;
            }
        }
        found.push_back(file + ": " + NeverLoaded(file, type));
    };
    for (const std::string& file : unused) {
        if (!downstream.contains(file)) {
            name(file);
        }
    }
    for (const std::string& file : unused) {
        if (!covered.contains(file) && !reached.contains(file)) {
            name(file);
        }
    }
}

} // namespace content
