#include "engine/services/save_file.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/services/disk.h"

namespace engine {
namespace {

using Json = nlohmann::json;

StoredValue Decode(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        const auto number = value.get<double>();
        if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    throw std::runtime_error("it holds something other than integers, floats and texts");
}

StoredValues Parse(const std::string& text) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) {
        throw std::runtime_error("it is not a JSON object");
    }
    StoredValues values;
    for (const auto& [key, value] : document.items()) {
        values.emplace(key, Decode(value));
    }
    return values;
}

std::string Print(const StoredValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

SaveFile::SaveFile(Disk& disk, std::string folder)
    : _disk(disk), _folder(std::move(folder)), _path(_folder + "/save.json") {}

SaveFile::Contents SaveFile::Read() {
    std::string problem;
    try {
        const auto text = _disk.Read(_path);
        return {text ? Parse(*text) : StoredValues()};
    } catch (const std::runtime_error& error) {
        problem = fmt::format("{} could not be read ({}), so the game starts afresh", _path,
                              error.what());
    }

    _blocked = true;
    try {
        return {{}, fmt::format("{}; the file is kept as {}.", problem, SetAside())};
    } catch (const std::system_error&) {
        return {{}, problem + "; nothing is saved until the file can be moved aside."};
    }
}

void SaveFile::Write(const StoredValues& values) {
    if (_blocked && _disk.Size(_path)) {
        SetAside();
    }
    _blocked = false;

    const std::string draftPath = _path + ".tmp";
    _disk.MakeFolder(_folder);
    const auto draft = _disk.Create(draftPath);
    draft->Write(Print(values));
    draft->Sync();
    draft->Close();
    _disk.Rename(draftPath, _path);
    _disk.SyncFolder(_folder);
}

std::string SaveFile::SetAside() {
    for (int number = 1;; ++number) {
        std::string path = fmt::format("{}/save.unreadable-{}.json", _folder, number);
        if (!_disk.Size(path)) {
            _disk.Rename(_path, path);
            _blocked = false;
            return path;
        }
    }
}

} // namespace engine
