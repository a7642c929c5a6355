/*
 * Compares the ids in colour schemes with the ids that the other JSON files carry, in two passes
 * that must keep their order. The first pass parses each listed JSON file that is not itself a
 * scheme and gathers the carried ids into one set for each kind of entry. The second walks the
 * entry lists of each scheme and looks every text id up in the set of its kind, adding a mistake
 * for an id that is missing there. The table of kinds ties the two together, since its index also
 * picks the set.
 */
#include "check_content/scheme_rules.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/assets/asset_node.h"
#include "engine/assets/asset_source.h"

namespace content {
namespace {

/// An entry list of a scheme, and the component that carries its ids in the game's objects.
struct Kind {
    std::string_view entries;
    std::string_view carrier;
    // The word for this kind in the messages, as in "the renderer id".
    std::string_view things;
};

constexpr Kind Kinds[] = {
    {"imageColorSchemes", "CImageColorScheme", "image"},
    {"textColorSchemes", "CTextColorScheme", "text"},
    {"rendererColorSchemes", "CRendererColorScheme", "renderer"},
};

// Taken by position, so the renderer row must stay third in the table, or the check for missing
// materials falls on another kind.
constexpr std::string_view RendererEntries = Kinds[2].entries;
constexpr std::string_view JsonExtension = ".json";

/// Adds the ids that the carrier gives anywhere below `node`, in an object or a placing of one.
void CollectIds(const engine::AssetNode& node, std::string_view carrier,
                std::set<std::string>& ids) {
    if (node.IsArray()) {
        for (std::size_t i = 0; i < node.Size(); ++i) {
            CollectIds(node[i], carrier, ids);
        }
    } else if (node.IsObject()) {
        // A carrier with a text id is taken and not searched further. One without such an id is
        // searched like any other member, so a carrier deeper inside it still counts.
        node.ForEachMember([&](const std::string& key, const engine::AssetNode& value) {
            if (key == carrier && value.IsObject() && value.Has("id") &&
                value.Member("id").IsText()) {
                ids.insert(value.Member("id").Text());
            } else {
                CollectIds(value, carrier, ids);
            }
        });
    }
}

// Gives nothing both for a file that cannot be read and for one that does not parse, so callers
// pass over the two alike.
std::optional<engine::JsonDocument> Parsed(const engine::AssetSource& assets,
                                           const std::string& file) {
    const std::optional<std::string> text = assets.Read(file);
    if (!text) {
        return std::nullopt;
    }
    try {
        return std::optional<engine::JsonDocument>(std::in_place, file, *text);
    } catch (const std::exception&) {
        // Its loading has said what is wrong with it.
        return std::nullopt;
    }
}

} // namespace

void CheckSchemeIds(const engine::AssetSource& assets, const std::vector<std::string>& files,
                    const std::vector<std::string>& schemes, Mistakes& found) {
    if (schemes.empty()) {
        return;
    }
    std::set<std::string> carried[std::size(Kinds)];
    for (const std::string& file : files) {
        // A scheme's own ids must not count as carried, or an entry could vouch for itself.
        if (!file.ends_with(JsonExtension) || std::ranges::count(schemes, file) > 0) {
            continue;
        }
        if (const auto document = Parsed(assets, file)) {
            for (std::size_t kind = 0; kind < std::size(Kinds); ++kind) {
                CollectIds(document->Root(), Kinds[kind].carrier, carried[kind]);
            }
        }
    }
    for (const std::string& scheme : schemes) {
        const auto document = Parsed(assets, scheme);
        if (!document) {
            continue;
        }
        const engine::AssetNode root = document->Root();
        for (std::size_t kind = 0; kind < std::size(Kinds); ++kind) {
            const auto& [entries, carrier, things] = Kinds[kind];
            // A scheme need not have every list; one that is absent or not an array is passed over
            // here without a mistake.
            if (!root.IsObject() || !root.Has(entries) || !root.Member(entries).IsArray()) {
                continue;
            }
            const engine::AssetNode list = root.Member(entries);
            for (std::size_t i = 0; i < list.Size(); ++i) {
                if (!list[i].IsObject() || !list[i].Has("id") || !list[i].Member("id").IsText()) {
                    continue;
                }
                const engine::AssetNode id = list[i].Member("id");
                if (carried[kind].contains(id.Text())) {
                    // A renderer drawn with no material is not drawn at all.
                    const bool drawsNothing =
                        entries == RendererEntries &&
                        (!list[i].Has("materials") || (list[i].Member("materials").IsArray() &&
                                                       list[i].Member("materials").Size() == 0));
                    // Only an absent "materials" or an empty array counts; a value of another type
                    // is not reported here.
                    if (drawsNothing) {
                        found.push_back(fmt::format(
                            R"({}: gives no "materials", so what carries the renderer id "{}" is )"
                            "drawn with none and vanishes",
                            list[i].Has("materials") ? list[i].Member("materials").Where()
                                                     : list[i].Where(),
                            id.Text()));
                    }
                    continue;
                }
                // If the text ids carried are "title" and "score", a text entry with the id
                // "titel" is reported at its id, and the message ends in "the text ids are score,
                // title", sorted because they come from a set.
                found.push_back(fmt::format(
                    R"({}: no object of the game carries the {} id "{}", so nothing takes this )"
                    "entry; the {} ids are {}",
                    id.Where(), things, id.Text(), things,
                    carried[kind].empty() ? std::string("none")
                                          : fmt::format("{}", fmt::join(carried[kind], ", "))));
            }
        }
    }
}

} // namespace content
