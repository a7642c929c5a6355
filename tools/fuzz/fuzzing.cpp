/*
 * Mutates fuzzer inputs so that JSON mostly stays parseable, and serves the shipped assets from
 * memory. Mutate gives the bytes after `start` to a JsonMutator, which parses them, changes one
 * value and prints the tree again. When that gives nothing, or too much, libFuzzer's own byte
 * mutation takes over. The map of files that answers asset reads also supplies names to put into
 * texts.
 */
#include "fuzz/fuzzing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 32;
constexpr std::array AwkwardValues = {
    "0",          "1",           "-1",    "2",      "31",       "1000",  "65536",
    "0.5",        "-0.5",        "1e-7",  "1e-40",  "1e9",      "3e38",  "-3e38",
    "2147483647", "-2147483648", "true",  "null",   "[]",       "[0,0]", "{}",
    "[0,0,0]",    "4294967296",  R"("")", R"(".")", R"("../x")"};

// Filled on the first call and kept until the process ends, so references into the map stay valid
// between trials.
const std::map<std::string, std::string>& ShippedFiles() {
    static const auto files = [] {
        const engine::FolderAssetSource folder(GLIMTRAIL_ASSET_FOLDER);
        std::map<std::string, std::string> read;
        for (const std::string& name : folder.List()) {
            read[name] = folder.Read(name).value();
        }
        return read;
    }();
    return files;
}

class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : _random(seed) {}

    bool OneIn(std::size_t count) { return Below(count) == 0; }

    /// Nothing when `text` is not a JSON object or list, or is nested too deeply to be printed.
    std::optional<std::string> Mutated(std::string_view text) {
        // The false turns a parse error into a discarded value in place of an exception, and
        // is_structured() is false for that.
        Json root = Json::parse(text, nullptr, false);
        std::vector<Json*> values;
        if (!root.is_structured() || !Collect(root, values, 0)) {
            return std::nullopt;
        }
        // A copy, because the change may overwrite or erase the part of the tree that this was
        // picked from.
        const Json other = *values[Below(values.size())];
        Change(*values[Below(values.size())], other);
        // Byte mutation can leave texts that are not valid UTF-8, on which a strict dump would
        // throw.
        return root.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

private:
    std::size_t Below(std::size_t count) { return _random() % count; }

    // Gives false at a list or object 32 levels below the root, which also bounds the recursion.
    static bool Collect(Json& value, std::vector<Json*>& values, int depth) {
        values.push_back(&value);
        const auto collect = [&](Json& part) { return Collect(part, values, depth + 1); };
        return !value.is_structured() ||
               (depth < MaxDepth && std::all_of(value.begin(), value.end(), collect));
    }

    void Change(Json& value, const Json& other) {
        if (OneIn(6)) {
            value = other;
        } else if (value.is_string() && !OneIn(4)) {
            value = ChangedText(value.get<std::string>());
        } else if (value.is_structured() && !value.empty() && !OneIn(4)) {
            ChangeMembers(value, other);
        } else {
            value = Json::parse(AwkwardValues[Below(AwkwardValues.size())]);
        }
    }

    // The recursion through Mutated ends because a text found inside `text` is shorter than it.
    std::string ChangedText(std::string text) {
        // A saved list is JSON within a text.
        if (const auto inner = OneIn(4) ? std::nullopt : Mutated(text)) {
            return *inner;
        }
        if (OneIn(2)) {
            const auto& name =
                std::next(ShippedFiles().begin(), Below(ShippedFiles().size()))->first;
            return name.substr(0, name.rfind('.'));
        }
        const std::size_t size = text.size();
        // Spare bytes let the text grow: 5 characters get a buffer of 21, which is then cut to the
        // returned size.
        text.resize(size + 16);
        text.resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    void ChangeMembers(Json& value, const Json& other) {
        const auto member = std::next(value.begin(), Below(value.size()));
        if (OneIn(2)) {
            value.erase(member);
        } else if (value.is_array()) {
            // The member is copied first, since growing the array may move what the iterator
            // points to.
            value.push_back(Json(*member));
        } else if (other.is_object()) {
            value.update(other);
        }
    }

    std::minstd_rand _random;
};

} // namespace

std::optional<std::string> ShippedAssets::Read(const std::string& fileName) const {
    const auto file = ShippedFiles().find(fileName);
    return file != ShippedFiles().end() ? std::optional(file->second) : std::nullopt;
}

std::vector<std::string> ShippedAssets::List() const {
    return engine::FolderAssetSource(GLIMTRAIL_ASSET_FOLDER).List();
}

std::size_t Mutate(std::uint8_t* data, std::size_t start, std::size_t size, std::size_t maxSize,
                   unsigned seed) {
    // No room is left behind the head, so the whole input is mutated.
    if (start >= maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    JsonMutator mutator(seed);
    const std::string_view text(reinterpret_cast<const char*>(data + start), size - start);
    const auto json = mutator.OneIn(5) ? std::nullopt : mutator.Mutated(text);
    // With start 20, 100 bytes of JSON and a limit of 110, the result would not fit, and the old
    // bytes are mutated instead.
    if (!json || start + json->size() > maxSize) {
        return start + LLVMFuzzerMutate(data + start, size - start, maxSize - start);
    }
    std::ranges::copy(*json, data + start);
    return start + json->size();
}

void Found(std::string_view fault) {
    fmt::print(stderr, "Fault: {}\n", fault);
    std::abort();
}

} // namespace fuzz
