#include "engine/services/save_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text_place.h"
#include "engine/services/disk.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Beyond these, one sentence counts the rest, so that a file of garbage is not read out.
constexpr std::size_t MostSentences = 5;
/// Of a damaged entry's text, in bytes.
constexpr std::size_t LongestQuote = 40;
/// Links in a row, as many as the system itself follows.
constexpr int MostLinks = 40;

/// An entry that is left out: its key, or else where it is, and why.
struct Damage {
    std::string where;
    std::string why;
};

struct Parsed {
    StoredValues values;
    std::vector<Damage> damage;
    /// False when nothing in the file could be read.
    bool readable = true;
    /// Whether the file's text is broken outside its entries, so that it may hold less than it did.
    bool broken = false;
    /// Where the file was cut short, the last line that it has.
    std::optional<int> lastLine;
};

std::string Quote(std::string_view text) {
    return text.size() <= LongestQuote ? fmt::format("{:?}", text)
                                       : fmt::format("{:?}...", text.substr(0, LongestQuote));
}

/// The value as the store holds it, or why it cannot be held.
std::variant<StoredValue, std::string> Decode(const Json& value) {
    using Int = std::numeric_limits<int>;
    switch (value.type()) {
        case Json::value_t::string:
            return StoredValue(value.get<std::string>());
        case Json::value_t::number_unsigned:
            if (value.get<std::uint64_t>() <= Int::max()) {
                return StoredValue(static_cast<int>(value.get<std::uint64_t>()));
            }
            return fmt::format("{} is beyond the range of an integer", value.dump());
        case Json::value_t::number_integer:
            if (value.get<std::int64_t>() >= Int::min() &&
                value.get<std::int64_t>() <= Int::max()) {
                return StoredValue(static_cast<int>(value.get<std::int64_t>()));
            }
            return fmt::format("{} is beyond the range of an integer", value.dump());
        case Json::value_t::number_float:
            // A whole number written with a point or an exponent, which a float would round, is
            // the integer that it is. A float holds the others as exactly as the integer would,
            // and reads as it (GetInt).
            if (const auto number = value.get<double>();
                std::trunc(number) == number && number >= Int::min() && number <= Int::max() &&
                static_cast<double>(static_cast<float>(number)) != number) {
                return StoredValue(static_cast<int>(number));
            }
            if (std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
                return StoredValue(static_cast<float>(value.get<double>()));
            }
            return fmt::format("{} is beyond the range of a float", value.dump());
        default:
            return fmt::format("it holds {}, and only integers, floats and texts are kept",
                               value.is_boolean() ? value.dump()
                               : value.is_null()  ? "null"
                               : value.is_array() ? "a list"
                                                  : "an object");
    }
}

void Take(Parsed& parsed, const std::string& key, const Json& value) {
    auto decoded = Decode(value);
    if (auto* held = std::get_if<StoredValue>(&decoded)) {
        parsed.values.insert_or_assign(key, std::move(*held));
    } else {
        parsed.values.erase(key);
        parsed.damage.push_back({Quote(key), std::move(std::get<std::string>(decoded))});
    }
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const auto first = text.find_first_not_of(Space);
    return first == std::string_view::npos
               ? text.substr(text.size())
               : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

/// The text after the byte order mark that an editor may have put at its start, which the parser
/// passes over too.
std::string_view Unmarked(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

/// The key that a damaged entry begins with, if it can be read, and where in the entry it ends.
std::optional<std::pair<std::string, std::size_t>> LeadingKey(std::string_view entry) {
    bool escaped = false;
    for (std::size_t i = 1; entry.starts_with('"') && i < entry.size(); ++i) {
        if (entry[i] == '"' && !escaped) {
            const Json key = Json::parse(entry.substr(0, i + 1), nullptr, false);
            return key.is_string() ? std::optional(std::pair(key.get<std::string>(), i + 1))
                                   : std::nullopt;
        }
        escaped = !escaped && entry[i] == '\\';
    }
    return std::nullopt;
}

/// Reads the entries of a damaged file one by one. An entry ends at a comma outside texts and
/// brackets, and always at the end of its line, whichever line end the file has: the store writes
/// one entry to a line, so damage in one of them, an unfinished text or list included, reaches no
/// further.
void Salvage(std::string_view whole, Parsed& parsed) {
    std::string_view text = Trimmed(Unmarked(whole));
    if (text.starts_with('{')) {
        text.remove_prefix(1);
    }
    if (text.ends_with('}')) {
        text.remove_suffix(1);
    }

    TextPlaces places(whole);
    const auto readEntry = [&](std::string_view entry) {
        const int entryLine = places.LineAt(static_cast<std::size_t>(entry.data() - whole.data()));
        entry = Trimmed(entry);
        if (entry.empty()) {
            return;
        }
        const Json member = Json::parse(fmt::format("{{{}}}", entry), nullptr, false);
        if (member.is_object()) {
            for (const auto& [key, value] : member.items()) {
                Take(parsed, key, value);
            }
        } else if (const auto key = LeadingKey(entry)) {
            parsed.values.erase(key->first);
            const auto colon = entry.find(':', key->second);
            const auto value = colon == std::string_view::npos ? entry : entry.substr(colon + 1);
            parsed.damage.push_back({Quote(key->first), fmt::format("its text {} cannot be read",
                                                                    Quote(Trimmed(value)))});
        } else {
            parsed.damage.push_back({fmt::format("line {}", entryLine),
                                     fmt::format("its text {} cannot be read", Quote(entry))});
        }
    };

    bool inText = false;
    bool escaped = false;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Of "\r\n", the "\n" ends an entry that is empty.
        const bool endsLine = c == '\n' || c == '\r';
        if (endsLine || (!inText && depth == 0 && c == ',')) {
            readEntry(text.substr(start, i - start));
            start = i + 1;
            inText = escaped = false;
            depth = endsLine ? 0 : depth;
        } else if (inText) {
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    readEntry(text.substr(start));
}

Parsed Parse(const std::string& text) {
    Parsed parsed;
    std::optional<Json> document;
    bool endsEarly = false;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser came to the end of the text while it still wanted more.
        endsEarly = error.byte > text.size();
    } catch (const Json::exception&) {
    }

    if (!document) {
        Salvage(text, parsed);
        parsed.readable = !parsed.values.empty();
        parsed.broken = true;
        const std::string_view held = Trimmed(Unmarked(text));
        if (endsEarly && held.starts_with('{')) {
            parsed.lastLine =
                LineIn(text, static_cast<std::size_t>(held.data() - text.data()) + held.size() - 1);
        }
    } else if (document->is_object()) {
        for (const auto& [key, value] : document->items()) {
            Take(parsed, key, value);
        }
    } else {
        parsed.readable = false;
    }
    return parsed;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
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
    Parsed parsed;
    std::string problem = "it is not a JSON object";
    bool isLink = false;
    bool isFolder = false;
    try {
        isLink = _disk.ReadLink(_path).has_value();
        const std::string file = isLink ? LinkedFile() : _path;
        if (isLink && !_disk.Size(file)) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                    file);
        }
        _original = _disk.Read(file);
        if (!_original) {
            return {};
        }
        parsed = Parse(*_original);
        if (parsed.readable && parsed.damage.empty() && !parsed.broken) {
            return {std::move(parsed.values)};
        }
    } catch (const std::system_error& error) {
        _original.reset();
        if (isLink) {
            // The player's own file is left as it is: it cannot be copied, and neither moving it
            // nor the link, nor writing a file in the link's place, would keep the link.
            _brokenLink = error;
            return {{},
                    {fmt::format("{} is a link that leads to no file that can be read ({}), so the "
                                 "game starts afresh and saves nothing over it.",
                                 _path, error.what())}};
        }
        _unreadable = true;
        parsed.readable = false;
        problem = error.what();
        isFolder = error.code() == std::errc::is_a_directory;
    }

    // A folder is moved aside whole, with all that it holds, as a file that cannot be read is.
    const char* const what = isFolder ? "folder" : "file";
    std::string kept;
    try {
        const auto copy = KeepAside();
        kept = copy ? fmt::format("the {} as it was is kept as {}", what, *copy)
                    : fmt::format("the {} is gone", what);
    } catch (const std::system_error&) {
        kept = fmt::format("nothing is saved until the {} as it was can be kept aside", what);
    }

    Contents contents{std::move(parsed.values)};
    if (!parsed.readable) {
        if (parsed.lastLine) {
            problem = fmt::format("it ends early, after line {}, before any entry that can be read",
                                  *parsed.lastLine);
        }
        contents.values.clear();
        contents.complaints.push_back(
            isFolder ? fmt::format("{} is a folder, not a file, so the game starts afresh; {}.",
                                   _path, kept)
                     : fmt::format("{} could not be read ({}), so the game starts afresh; {}.",
                                   _path, problem, kept));
        return contents;
    }
    if (parsed.damage.empty() && !parsed.lastLine) {
        // The text around the entries is broken, so that an entry may be missing.
        contents.complaints.push_back(fmt::format(
            "{}: its text is broken, but every entry in it could be read; {}.", _path, kept));
    }
    for (const Damage& damage : parsed.damage) {
        if (contents.complaints.size() == MostSentences) {
            contents.complaints.push_back(fmt::format("{}: {} more entries are left out as well.",
                                                      _path, parsed.damage.size() - MostSentences));
            break;
        }
        contents.complaints.push_back(
            fmt::format("{}: {} is left out, as {}; {}.", _path, damage.where, damage.why, kept));
    }
    if (parsed.lastLine) {
        contents.complaints.push_back(
            fmt::format("{} ends early, after line {}: what followed is lost, and the entries that "
                        "it held take their defaults; {}.",
                        _path, *parsed.lastLine, kept));
    }
    return contents;
}

std::optional<std::string> SaveFile::KeepAside() {
    if (_keptAs) {
        return _keptAs;
    }
    // Until the copy is made, nothing may replace the file.
    _copyOwed = true;
    if (_original) {
        const std::string path = CopyPath(&*_original);
        if (!_disk.Size(path)) {
            _disk.MakeFolder(_folder);
            // The copy is as private as the file that it keeps.
            Replace(path, _path + ".tmp", *_original, _path);
        }
        _keptAs = path;
    } else if (_unreadable && _disk.Size(_path)) {
        // What cannot be read cannot be copied, but it can still be moved.
        const std::string path = CopyPath(nullptr);
        _disk.Rename(_path, path);
        _disk.SyncFolder(_folder);
        _keptAs = path;
    }
    _copyOwed = false;
    return _keptAs;
}

void SaveFile::Write(const StoredValues& values) {
    if (_brokenLink) {
        throw *_brokenLink;
    }
    if (_copyOwed) {
        KeepAside();
    }
    _disk.MakeFolder(_folder);
    const std::string file = LinkedFile();
    if (file == _path) {
        // A file that could not be read has been moved aside; the one in its place is as private.
        const bool movedAside = _unreadable && _keptAs && !_disk.Size(_path);
        Replace(_path, _path + ".tmp", Print(values), movedAside ? *_keptAs : _path);
        return;
    }
    // The link stays as it is, and the file that it leads to is replaced where it lies. A link that
    // has come to lead nowhere gets no file made for it, as what it named may come back (a folder
    // that is mounted again, say).
    try {
        if (!_disk.Size(file)) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        }
        Replace(file, file + ".tmp", Print(values), file);
    } catch (const std::system_error& error) {
        throw std::system_error(
            error.code(), fmt::format("{} leads to {}, which cannot be replaced", _path, file));
    }
}

std::string SaveFile::CopyPath(const std::string* bytes) {
    for (int number = 1;; ++number) {
        std::string path = fmt::format("{}/save.unreadable-{}.json", _folder, number);
        const auto size = _disk.Size(path);
        if (!size || (bytes != nullptr && *size == bytes->size() && _disk.Read(path) == *bytes)) {
            return path;
        }
    }
}

std::string SaveFile::LinkedFile() {
    std::string file = _path;
    for (int links = 0; const auto target = _disk.ReadLink(file); ++links) {
        if (links == MostLinks) {
            throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                    _path);
        }
        const std::string folder = FolderOf(file);
        file = target->starts_with('/') ? *target
                                        : (folder.ends_with('/') ? folder : folder + '/') + *target;
    }
    return file;
}

void SaveFile::Replace(const std::string& path, const std::string& draft, const std::string& bytes,
                       const std::string& like) {
    try {
        // A draft whose rights or owner cannot be set is taken away as well.
        const auto file = _disk.Create(draft, like);
        file->Write(bytes);
        file->Sync();
        file->Close();
        _disk.Rename(draft, path);
    } catch (const std::system_error&) {
        // A draft that cannot take the file's place is taken away again: a link may lead into a
        // folder that is the player's, not the game's.
        try {
            _disk.Remove(draft);
        } catch (const std::system_error&) {
        }
        throw;
    }
    // The new name lasts only once the folder that holds it is synced after the rename.
    _disk.SyncFolder(FolderOf(path));
}

} // namespace engine
