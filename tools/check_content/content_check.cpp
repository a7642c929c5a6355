#include "check_content/content_check.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/app_consts.h"
#include "app/app_core.h"
#include "app/configs/color_scheme_config.h"
#include "app/configs/core_config.h"
#include "app/configs/levels_config.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_world.h"
#include "check_content/scheme_rules.h"
#include "check_content/unused_files.h"
#include "check_content/way_through.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_node.h"
#include "engine/assets/asset_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/reactive/event.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_service.h"
#include "engine/render/shader.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/services/application.h"
#include "framework/managers_container.h"
#include "game/game.h"
#include "game/register_types.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"

namespace content {
namespace {

using Pennick::Brindle::AppManagers::MConfig;
using Pennick::Brindle::AppManagers::MData;
using Pennick::Brindle::AppManagers::MWorld;
using Pennick::Brindle::Configs::ColorSchemeConfig;
using Pennick::Brindle::Configs::CoreConfig;
using Pennick::Brindle::Configs::LevelsConfig;
using Pennick::Glimtrail::Components::CFinish;
using Pennick::Glimtrail::Components::CObstacle;
using Pennick::Glimtrail::Components::CRecruit;
using Tarnwick::Common::ManagersCore::ManagerBase;
using Tarnwick::Common::ManagersCore::ManagersContainer;

/// Long frames, so that the managers' waits pass quickly on the simulated clock. The game counts
/// no frame as longer than this anyway.
constexpr float FrameSeconds = 0.1f;
/// Real seconds without a manager registering after which nothing more will come.
constexpr double Patience = ManagersContainer::DEFAULT_TIMEOUT + 1;
/// Enough for a level's load to finish and its entities to meet their systems.
constexpr float LevelSeconds = 2;
constexpr std::string_view LevelFolder = "Levels/";
constexpr std::string_view JsonExtension = ".json";

/// What the code loads by name at moments that a run of the check does not come to: drawing's own
/// files, the application's settings, and a material that the shipped scenes do not name but a
/// scene that greys a graphic with a GuiEffect is to name (docs/widgets.md).
const std::vector<std::string_view> LoadedByName = {
    engine::RenderService::DepthMaterial,     engine::RenderService::CopyMaterial,
    engine::RenderService::InterfaceMaterial, engine::RenderService::NormalsShader,
    engine::ApplicationSettings::AssetPath,   "Materials/InterfaceDesaturated"};

/// Called between two steps of the check; it throws to end the check.
using Checkpoint = std::function<void()>;

/// Messages that follow from another one, and would only repeat it.
bool IsEcho(const std::string& text) {
    return text.starts_with("StackTrace: ");
}

/// What a message says, and where in the scene, on one line.
std::string Described(const engine::LogMessage& message);

/// A message as one line, without the log's markup.
std::string Plain(std::string text) {
    for (const std::string_view markup : {"<b>", "</b>"}) {
        for (auto at = text.find(markup); at != std::string::npos; at = text.find(markup)) {
            text.erase(at, markup.size());
        }
    }
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Collects the errors and exceptions that reach the log while it lives. The run outlives it, and
/// goes on logging while it ends, so it hears the run's log only for as long as it is there.
class ErrorLog {
public:
    ErrorLog()
        : _hearing([this](const engine::LogMessage& message) {
              if ((message.type == engine::LogType::Error ||
                   message.type == engine::LogType::Exception) &&
                  !IsEcho(message.text)) {
                  _messages.push_back(message);
              }
          }) {
        engine::Log::SetOutputEnabled(false);
        engine::Log::Hook().Add(_hearing);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { engine::Log::Hook().Remove(_hearing); }

    /// Those since the last call.
    std::vector<engine::LogMessage> Take() { return std::exchange(_messages, {}); }

private:
    std::vector<engine::LogMessage> _messages;
    engine::Event<const engine::LogMessage&>::Handler _hearing;
};

std::string Described(const engine::LogMessage& message) {
    return Plain(message.text) + (message.context.empty() ? "" : " (" + message.context + ")");
}

std::string OneLine(const std::exception& error) {
    return Plain(error.what());
}

/// The file that an error's text begins with.
std::string_view FileOf(std::string_view text) {
    return text.substr(0, text.find(':'));
}

/// The text of the error's cause, with the files that the error passes through on its way out
/// from it added to `through`, outermost first.
std::string CauseOf(const std::exception& error, const std::vector<std::string>& files,
                    std::vector<std::string>& through) {
    if (const std::string_view file = FileOf(error.what());
        std::ranges::find(files, file) != files.end()) {
        through.emplace_back(file);
    }
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return CauseOf(inner, files, through);
    }
    return error.what();
}

/// How the loader ends the error of a file that uses itself, directly or by way of others.
constexpr std::string_view UsesItself = " contains itself";

/// Of files that use each other in a circle, the one to blame for the error whose cause and
/// files `through` are given: the first by name, since each is as deep as the others, whichever
/// of them is loaded first. None when the cause is no circle.
std::optional<std::string> CircleAtFault(const std::string& cause,
                                         const std::vector<std::string>& through) {
    if (!cause.ends_with(UsesItself)) {
        return std::nullopt;
    }
    const std::string_view path =
        std::string_view(cause).substr(0, cause.size() - UsesItself.size());
    const auto circle = std::ranges::find_if(through, [&](const std::string& file) {
        return std::string_view(file).substr(0, file.rfind('.')) == path;
    });
    return circle != through.end() ? std::optional(*std::min_element(circle, through.end()))
                                   : std::nullopt;
}

/// The file at fault for an error of the loaded file: the deepest of the files that the error
/// passes through, which may be one that the loaded file uses, or the one to blame of a circle,
/// so that the circle is named once.
std::string FileAtFault(const std::exception& error, const std::vector<std::string>& files,
                        const std::string& loaded) {
    std::vector<std::string> through;
    const std::string cause = CauseOf(error, files, through);
    if (std::optional<std::string> circle = CircleAtFault(cause, through)) {
        return *std::move(circle);
    }
    return through.empty() ? loaded : through.back();
}

/// Whether the error whose text is given has been found already in another form: it comes of a
/// circle of files that one of the mistakes found names, since the game enters the circle
/// elsewhere; or of the file at its end, which one of them names, such as a file whose "type"
/// is misspelt and which the game then finds to be of another kind.
bool IsFoundAlready(std::string_view text, const std::vector<std::string>& files,
                    const Mistakes& found) {
    // The text names each file that the error passes through, "file:line: way: " in turn.
    constexpr std::string_view Separator = ": ";
    std::vector<std::string> through;
    std::size_t at = 0;
    for (std::size_t next = text.find(Separator); next != std::string_view::npos;
         at = next + Separator.size(), next = text.find(Separator, at)) {
        if (const std::string_view file = FileOf(text.substr(at, next - at));
            std::ranges::find(files, file) != files.end()) {
            through.emplace_back(file);
        }
    }
    const std::optional<std::string> circle = CircleAtFault(std::string(text.substr(at)), through);
    const std::optional<std::string> atFault = circle            ? circle
                                               : through.empty() ? std::nullopt
                                                                 : std::optional(through.back());
    return atFault && std::ranges::any_of(found, [&](const std::string& mistake) {
               return mistake.starts_with(*atFault + ":");
           });
}

/// The level number of a file such as "Levels/7.json", if it is one.
std::optional<int> LevelNumber(std::string_view file) {
    if (!file.starts_with(LevelFolder) || !file.ends_with(JsonExtension)) {
        return std::nullopt;
    }
    file.remove_prefix(LevelFolder.size());
    file.remove_suffix(JsonExtension.size());
    int number = 0;
    const auto [end, error] = std::from_chars(file.data(), file.data() + file.size(), number);
    return error == std::errc() && end == file.data() + file.size() && number > 0
               ? std::optional(number)
               : std::nullopt;
}

/// The file that the game loads for the level of that number.
std::string LevelFile(int number) {
    return fmt::format("{}{}{}", LevelFolder, number, JsonExtension);
}

/// The numbers of the levels among `files`, in order: those that the game loads, such as
/// "Levels/7.json", and not "Levels/07.json".
std::vector<int> LevelNumbers(const std::vector<std::string>& files) {
    std::vector<int> numbers;
    for (const std::string& file : files) {
        if (const auto number = LevelNumber(file); number && LevelFile(*number) == file) {
            numbers.push_back(*number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

/// The mistake in a field of a loaded asset, at the field's line.
std::string Refusal(const engine::Asset& asset, const engine::FieldError& error) {
    try {
        engine::AssetLibrary::Current().Refuse(asset, error);
    } catch (const engine::AssetError& refusal) {
        return OneLine(refusal);
    }
}

/// How many files a message names before it counts the rest.
constexpr std::size_t Few = 5;

/// The first few of `names`, and how many more there are: "Levels/4.json, Levels/5.json and 96
/// more".
std::string FirstFew(const std::vector<std::string>& names, std::size_t total) {
    if (total <= Few) {
        return fmt::format("{}", fmt::join(names, ", "));
    }
    return fmt::format("{} and {} more", fmt::join(names.begin(), names.begin() + Few, ", "),
                       total - Few);
}

/// Every level that a configuration counts is there, and none that it does not.
void CheckLevelCount(const LevelsConfig& config, const std::vector<std::string>& files,
                     Mistakes& found) {
    // One count that is wrong is one mistake, however many files it misses or leaves out; each
    // is named up to a few, since the count may lie far from the files.
    const std::vector<int> numbers = LevelNumbers(files);
    const auto counted = std::ranges::upper_bound(numbers, config.levels);
    const auto there = static_cast<std::size_t>(counted - numbers.begin());
    if (config.levels > 0 && there < static_cast<std::size_t>(config.levels)) {
        std::vector<std::string> missing;
        for (int number = 1; number <= config.levels && missing.size() < Few; ++number) {
            if (!std::ranges::binary_search(numbers.begin(), counted, number)) {
                missing.push_back(LevelFile(number));
            }
        }
        found.push_back(Refusal(
            config, engine::FieldError(
                        "levels", fmt::format("counts {} levels, and there is no {}", config.levels,
                                              FirstFew(missing, config.levels - there)))));
    }
    if (counted != numbers.end()) {
        std::vector<std::string> unplayed;
        for (auto number = counted; number != numbers.end() && unplayed.size() < Few; ++number) {
            unplayed.push_back(LevelFile(*number));
        }
        const auto many = static_cast<std::size_t>(numbers.end() - counted);
        found.push_back(Refusal(
            config,
            engine::FieldError("levels",
                               fmt::format("counts {} levels, so {} {} never played", config.levels,
                                           FirstFew(unplayed, many), many == 1 ? "is" : "are"))));
    }
}

/// The templates that the run speed and the jump are held to, by their paths, and the teeth.
struct Thrown {
    std::map<std::string, std::shared_ptr<engine::Template>, std::less<>> obstacles;
    std::vector<std::shared_ptr<engine::Template>> teeth;

    /// Notes a template that is one of those.
    void Note(const std::shared_ptr<engine::Template>& placed) {
        const engine::SceneObject& root = placed->Prototype();
        if (root.GetComponent<CObstacle>() != nullptr) {
            obstacles.emplace(placed->Path(), placed);
        } else if (root.GetComponent<CRecruit>() != nullptr) {
            teeth.push_back(placed);
        }
    }
};

/// A pad throws the teeth over what a level places beyond it at the run speed and on the jump of
/// the core, as far beyond it as docs/content.md promises. The first throw that falls short is
/// the core's mistake, not that of every level that asks it; false when there is one.
bool CheckThrows(const CoreConfig& core, const Thrown& thrown,
                 const std::vector<ThrowAsked>& throws, Mistakes& found) {
    for (const ThrowAsked& asked : throws) {
        const auto pad = thrown.obstacles.find(asked.pad);
        const auto row = thrown.obstacles.find(asked.row);
        if (pad == thrown.obstacles.end() || row == thrown.obstacles.end()) {
            continue;
        }
        for (const auto& tooth : thrown.teeth) {
            if (const auto falling =
                    ThrowFallsShort(*pad->second, *row->second, asked.beyond, *tooth, core)) {
                // "Levels/5.json:17: children[9] (Obstacles/Spikes6)" is placed by children[9]
                // (Obstacles/Spikes6) in Levels/5.json at line 17.
                const std::size_t file = asked.where.find(':');
                const std::size_t line = asked.where.find(": ", file + 1);
                found.push_back(
                    fmt::format("{}, as {} in {} at line {} places it",
                                Refusal(core, engine::FieldError(falling->field, falling->problem)),
                                asked.where.substr(line + 2), asked.where.substr(0, file),
                                asked.where.substr(file + 1, line - file - 1)));
                return false;
            }
        }
    }
    return true;
}

/// The mistakes that the levels make by a setting are the setting's once most of the levels, two
/// at least, make them alike: an author who edits a level spoils that one, and one who edits a
/// setting all that it does not suit. The setting is then named once, at its field, with the first
/// of them; else each is the level's. Once the setting is named for another of its fields, they
/// wait until it is mended.
void NameSettingsAtFault(const std::vector<SettingMistake>& bySetting, std::size_t levels,
                         Mistakes& found) {
    std::vector<std::pair<std::string, std::vector<std::string>>> settings;
    for (const SettingMistake& mistake : bySetting) {
        if (std::ranges::find(settings, std::pair(mistake.asset, mistake.field)) ==
            settings.end()) {
            settings.emplace_back(mistake.asset, mistake.field);
        }
    }
    for (const auto& [asset, field] : settings) {
        std::set<std::string> spoilt;
        std::vector<const SettingMistake*> made;
        for (const SettingMistake& mistake : bySetting) {
            if (mistake.asset == asset && mistake.field == field) {
                spoilt.insert(mistake.level);
                made.push_back(&mistake);
            }
        }
        std::shared_ptr<engine::Asset> setting;
        try {
            setting = engine::AssetLibrary::Current().LoadFile(asset + std::string(JsonExtension));
        } catch (const std::exception&) {
        }
        // A setting that is named already for another of its fields may be what they follow from.
        if (setting != nullptr && std::ranges::any_of(found, [&](const std::string& line) {
                return line.starts_with(asset + std::string(JsonExtension) + ":");
            })) {
            continue;
        }
        if (setting == nullptr || spoilt.size() < 2 || 2 * spoilt.size() <= levels) {
            for (const SettingMistake* mistake : made) {
                found.push_back(mistake->mistake);
            }
            continue;
        }
        // Made alike where the levels place one template, they are that template's, such as a
        // group made wider, and not the setting's, which the levels' other objects all meet.
        if (const std::string& placed = made.front()->placedFrom;
            !placed.empty() && std::ranges::all_of(made, [&](const SettingMistake* mistake) {
                return mistake->placedFrom == placed;
            })) {
            found.push_back(fmt::format(
                "{}{}:1: {} of the {} levels are wrong alike where they place this template, and "
                "nowhere else by {}, so it is taken to be at fault and not they; the first of "
                "them: {}",
                placed, JsonExtension, spoilt.size(), levels, asset, made.front()->mistake));
            continue;
        }
        engine::FieldError error(
            field.front(),
            fmt::format("{} of the {} levels are wrong by it alike, so it is taken to be at fault "
                        "and not they; the first of them: {}",
                        spoilt.size(), levels, made.front()->mistake));
        for (std::size_t step = 1; step < field.size(); ++step) {
            error.At(field[step]);
        }
        found.push_back(Refusal(*setting, error));
    }
}

/// Each finish that the levels place is deep enough for the run speed, as the game asks of the
/// level that it loads.
void CheckRunSpeed(const CoreConfig& core, const engine::Template& finish, Mistakes& found) {
    try {
        finish.Prototype().GetComponent<CFinish>()->RefuseRunningPast(core);
    } catch (const engine::AssetError& error) {
        found.push_back(OneLine(error));
    }
}

/// Compiles the material's shader as the first draws with it would, in every kind of shadow and
/// fog, and names each of the compiler's complaints, and each value that the compiler finds and
/// the reading of the shader has missed, at the shader's files.
void CompileShader(const engine::Material& material, engine::RenderBackend& backend,
                   Mistakes& found) {
    engine::PassValues values;
    for (const engine::ShadowMode shadows : engine::EnumValues<engine::ShadowMode>()) {
        values.shadow.w = static_cast<float>(shadows);
        // 0 is no fog.
        for (int fog = 0; fog <= static_cast<int>(engine::FogMode::ExponentialSquared); ++fog) {
            values.fog.x = static_cast<float>(fog);
            try {
                for (const std::string& unread :
                     material.GetShader()->Unread(backend.Prepare(material, values))) {
                    found.push_back(unread);
                }
            } catch (const engine::AssetError& error) {
                std::istringstream complaints(error.what());
                for (std::string complaint; std::getline(complaints, complaint);) {
                    found.push_back(complaint);
                }
            }
        }
    }
}

/// Compiles each shader that draws with the material: its own, and the one that draws the
/// world's normals in its place, with its keywords, for a camera that asks for them.
void Compile(const engine::Material& material, engine::RenderBackend& backend, Mistakes& found) {
    CompileShader(material, backend, found);
    std::shared_ptr<engine::Shader> normals;
    try {
        normals = engine::LoadAsset<engine::Shader>(engine::RenderService::NormalsShader);
    } catch (const engine::AssetError&) {
        // Named where its file is loaded.
        return;
    }
    engine::Material replaced(normals);
    for (const std::string& keyword : material.Keywords()) {
        replaced.SetKeyword(keyword, true);
    }
    CompileShader(replaced, backend, found);
}

/// Holds a level to its rules even when something that it places is broken, which the loading of
/// the file has reported: the level's tree is built without checking what it places. What is
/// measured from a file in `broken` waits until that file is mended.
void CheckLevelFile(const engine::AssetSource& assets, const std::string& file,
                    const std::vector<std::string>& broken, const CoreConfig* core, Mistakes& found,
                    AskedOfSettings& asked) {
    std::optional<engine::Blueprint::ObjectList> tree;
    try {
        const std::string path = file.substr(0, file.size() - JsonExtension.size());
        tree = engine::LoadAsset<engine::Blueprint>(path)->Build();
    } catch (const std::exception&) {
        return;
    }
    const engine::JsonDocument document(file, assets.Read(file).value_or(""));
    const auto isBroken = [&](std::string_view path) {
        return std::ranges::count(broken, std::string(path) + std::string(JsonExtension)) > 0;
    };
    CheckLevel(assets, *tree->front(), document.Root(), isBroken, core, found, asked);
}

/// What the game refuses of a level as it places it, at the line of the level that is at fault.
/// A level that cannot be loaded has been named already.
void RefuseUnplayable(const std::string& file, const CoreConfig& core, Mistakes& found) {
    std::shared_ptr<engine::Template> level;
    try {
        level =
            engine::LoadAsset<engine::Template>(file.substr(0, file.size() - JsonExtension.size()));
    } catch (const std::exception&) {
        return;
    }
    try {
        MWorld::RefuseUnplayable(*level, core);
    } catch (const engine::AssetError& error) {
        found.push_back(OneLine(error));
    }
}

void LoadEveryFile(const std::shared_ptr<const engine::AssetSource>& assets,
                   const std::function<void(engine::Runtime&)>& plugInDrawing,
                   const Checkpoint& checkpoint, Mistakes& found) {
    engine::Runtime runtime({assets});
    if (plugInDrawing) {
        plugInDrawing(runtime);
    }
    engine::RenderBackend* drawing = runtime.Backend<engine::RenderBackend>();
    ErrorLog log;
    game::RegisterTypes(runtime.Types());
    std::vector<std::shared_ptr<LevelsConfig>> configs;
    std::vector<std::shared_ptr<CoreConfig>> cores;
    std::vector<std::shared_ptr<engine::Template>> finishes;
    Thrown thrown;
    AskedOfSettings asked;
    std::vector<std::string> schemes;
    // The files whose loading failed of themselves, and the lines that blame a file that they use.
    std::vector<std::string> brokenFiles;
    struct Borrowed {
        std::size_t line;
        std::string atFault;
    };
    std::vector<Borrowed> borrowed;
    // Held to their rules once every file is loaded, so that it is known which are broken.
    std::vector<std::string> levels;
    const std::vector<std::string> files = assets->List();
    for (const std::string& file : files) {
        checkpoint();
        try {
            const std::shared_ptr<engine::Asset> asset =
                engine::AssetLibrary::Current().LoadFile(file);
            if (asset == nullptr) {
                found.push_back(file + ": the game loads no file of this kind");
            } else if (const auto* material = dynamic_cast<const engine::Material*>(asset.get());
                       material != nullptr && drawing != nullptr) {
                Compile(*material, *drawing, found);
            } else if (auto config = std::dynamic_pointer_cast<LevelsConfig>(asset)) {
                configs.push_back(std::move(config));
            } else if (auto core = std::dynamic_pointer_cast<CoreConfig>(asset)) {
                cores.push_back(std::move(core));
            } else if (std::dynamic_pointer_cast<ColorSchemeConfig>(asset)) {
                schemes.push_back(file);
            } else if (auto placed = std::dynamic_pointer_cast<engine::Template>(asset)) {
                if (placed->Prototype().GetComponent<CFinish>() != nullptr) {
                    finishes.push_back(placed);
                }
                thrown.Note(placed);
            }
        } catch (const std::exception& error) {
            const std::string atFault = FileAtFault(error, files, file);
            if (atFault == file) {
                brokenFiles.push_back(file);
            } else {
                borrowed.push_back({found.size(), atFault});
            }
            found.push_back(OneLine(error));
        }
        if (LevelNumber(file)) {
            levels.push_back(file);
        }
        for (const engine::LogMessage& message : log.Take()) {
            found.push_back(fmt::format("{}: {}", file, Described(message)));
        }
    }
    // A broken file is named once, not again in every file that uses it; but a file that is
    // only wrong where it is used, such as one of another kind, is named where it is used.
    for (const auto& [line, atFault] : borrowed | std::views::reverse) {
        if (std::ranges::count(brokenFiles, atFault) > 0) {
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(line));
        }
    }
    // The way through a level is followed at the run speed only where that speed is sound.
    const CoreConfig* running = cores.empty() ? nullptr : cores.front().get();
    for (const auto& finish : finishes) {
        Mistakes runsPast;
        if (running != nullptr) {
            CheckRunSpeed(*running, *finish, runsPast);
        }
        running = runsPast.empty() ? running : nullptr;
    }

    for (const std::string& level : levels) {
        checkpoint();
        if (!cores.empty()) {
            RefuseUnplayable(level, *cores.front(), found);
        }
        CheckLevelFile(*assets, level, brokenFiles, running, found, asked);
    }
    // A throw that the settings fail where the levels ask it is named once, in the settings, and
    // not again at every row that it leaves without a way through.
    if (running == nullptr || CheckThrows(*running, thrown, asked.throws, found)) {
        found.insert(found.end(), asked.waysThrough.begin(), asked.waysThrough.end());
    }
    NameSettingsAtFault(asked.bySetting, levels.size(), found);
    CheckSchemeIds(*assets, files, schemes, found);
    for (const auto& config : configs) {
        CheckLevelCount(*config, files, found);
    }
    for (const auto& core : cores) {
        for (const auto& finish : finishes) {
            CheckRunSpeed(*core, *finish, found);
        }
    }
}

/// Where the scene gives a component of that type, or else the scene's file.
std::string PlaceInScene(const engine::AssetNode& node, const std::string& typeName) {
    if (node.IsObject()) {
        std::optional<std::string> place;
        node.ForEachMember([&](const std::string& key, const engine::AssetNode& value) {
            if (!place) {
                std::string inner = key == typeName ? value.Where() : PlaceInScene(value, typeName);
                place = inner.empty() ? std::nullopt : std::optional(std::move(inner));
            }
        });
        return place.value_or("");
    }
    if (node.IsArray()) {
        for (std::size_t i = 0; i < node.Size(); ++i) {
            if (std::string place = PlaceInScene(node[i], typeName); !place.empty()) {
                return place;
            }
        }
    }
    return "";
}

std::vector<ManagerBase*> ManagersInScene() {
    return engine::Scene::Current().FindComponents<ManagerBase>(engine::Include::Inactive);
}

int RegisteredCount() {
    const ManagersContainer* container = ManagersContainer::Instance();
    return container == nullptr ? 0
                                : static_cast<int>(std::ranges::count_if(
                                      ManagersInScene(), [&](const ManagerBase* manager) {
                                          return bool(container->Resolve(manager->GetType()));
                                      }));
}

bool IsReady() {
    return Pennick::Brindle::AppCore::AppCore::AppInitialized().Value();
}

/// Runs frames until the start-up is over, or until no manager has registered for longer than any
/// of them waits. False when the game has given up.
bool RunStartUp(engine::Runtime& runtime, const Checkpoint& checkpoint) {
    double lastProgress = engine::Time::Now(engine::Clock::Real);
    int registered = 0;
    while (!IsReady() && !runtime.IsQuitting() &&
           engine::Time::Now(engine::Clock::Real) < lastProgress + Patience) {
        checkpoint();
        runtime.Frame(FrameSeconds);
        if (const int count = RegisteredCount(); count != registered) {
            registered = count;
            lastProgress = engine::Time::Now(engine::Clock::Real);
        }
    }
    return !runtime.IsQuitting();
}

/// Names each manager that did not register, with what it said about itself.
void ReportManagers(const std::shared_ptr<const engine::AssetSource>& assets,
                    const std::string& sceneFile, std::vector<engine::LogMessage>& messages,
                    Mistakes& found) {
    const std::optional<std::string> text = assets->Read(sceneFile);
    const std::optional<engine::JsonDocument> scene =
        text ? std::optional<engine::JsonDocument>(std::in_place, sceneFile, *text) : std::nullopt;
    const ManagersContainer* container = ManagersContainer::Instance();
    for (const ManagerBase* manager : ManagersInScene()) {
        if (container != nullptr && container->Resolve(manager->GetType())) {
            continue;
        }
        const std::string& name = manager->GetType().Name();
        std::string place = scene ? PlaceInScene(scene->Root(), name) : "";
        std::string line =
            fmt::format("{}: {} did not register", place.empty() ? sceneFile : place, name);
        // What the manager logged names its object; what it threw, the manager itself.
        const std::string object = manager->GetSceneObject().Label();
        const std::string component = manager->Label();
        for (auto message = messages.begin(); message != messages.end();) {
            if (message->context == object || message->context == component) {
                line += (line.ends_with("register") ? ": " : "; ") + Plain(message->text);
                message = messages.erase(message);
            } else {
                ++message;
            }
        }
        found.push_back(line);
        // Whoever waited for it has said so, and a system that needs it stays idle; that is the
        // same mistake.
        const std::string timedOut =
            fmt::format("Awaiting for {} Manager timed out!", manager->GetType().FullName());
        const std::string idle = "Staying idle without " + name;
        std::erase_if(messages, [&](const engine::LogMessage& message) {
            return message.text.ends_with(timedOut) || message.text.ends_with(idle);
        });
    }
}

/// Has the world manager load each level as a round would, and notes what goes wrong.
void LoadEveryLevel(engine::Runtime& runtime, const engine::AssetSource& assets, ErrorLog& log,
                    const Checkpoint& checkpoint, Mistakes& found) {
    const auto config = Tarnwick::Common::ManagersCore::Managers::Resolve<MConfig>();
    const auto data = Tarnwick::Common::ManagersCore::Managers::Resolve<MData>();
    const auto world = Tarnwick::Common::ManagersCore::Managers::Resolve<MWorld>();
    if (!config || !data || !world || !config->Levels()) {
        return;
    }
    // Those of the files that the count takes in, and not every number that it takes in, which
    // may be far more.
    std::vector<int> numbers = LevelNumbers(assets.List());
    numbers.erase(std::ranges::upper_bound(numbers, config->Levels()->levels), numbers.end());
    for (const int number : numbers) {
        if (runtime.IsQuitting()) {
            break;
        }
        const std::string file = LevelFile(number);
        data->Level = number - 1;
        const engine::Task<> load = world->LoadLevel();
        const double until = engine::Time::Now(engine::Clock::Real) + LevelSeconds;
        while (!runtime.IsQuitting() && engine::Time::Now(engine::Clock::Real) < until) {
            checkpoint();
            runtime.Frame(FrameSeconds);
        }
        try {
            if (!load.IsDone()) {
                found.push_back(file + ": the level does not finish loading");
            }
            load.Result();
        } catch (const engine::AssetError& error) {
            // The file itself has been reported already.
            if (!std::ranges::any_of(found, [&](const std::string& seen) {
                    return std::string_view(error.what()).find(seen) != std::string_view::npos;
                })) {
                found.push_back(OneLine(error));
            }
        } catch (const std::exception& error) {
            found.push_back(
                fmt::format("{}: the level cannot be loaded: {}", file, OneLine(error)));
        }
        for (const engine::LogMessage& message : log.Take()) {
            found.push_back(
                fmt::format("{}: when the level is loaded: {}", file, Described(message)));
        }
    }
}

void StartTheGame(const std::shared_ptr<const engine::AssetSource>& assets,
                  const Checkpoint& checkpoint, Mistakes& found) {
    const std::string sceneFile =
        fmt::format("Scenes/{}{}", Pennick::Brindle::AppCore::AppConsts::GameProd, JsonExtension);
    const auto noted = std::make_shared<NotedReads>(assets);
    engine::Runtime runtime({noted});
    ErrorLog log;
    // A broken file that stops the start has been reported when it was loaded.
    const auto alreadyFound = [&](std::string_view text) {
        return std::ranges::any_of(found, [&](const std::string& seen) {
            return text.find(seen) != std::string_view::npos;
        });
    };
    try {
        game::Start(runtime);
    } catch (const std::exception& error) {
        if (!alreadyFound(error.what()) && !IsFoundAlready(error.what(), assets->List(), found)) {
            found.push_back(OneLine(error));
        }
        return;
    }
    const bool started = RunStartUp(runtime, checkpoint);
    std::vector<engine::LogMessage> messages = log.Take();
    if (!started) {
        const std::string failure = runtime.Failure().value_or("the game has quit");
        if (!alreadyFound(failure) && !IsFoundAlready(failure, assets->List(), found)) {
            found.push_back(fmt::format("{}: {}", sceneFile, Plain(failure)));
        }
        return;
    }
    ReportManagers(assets, sceneFile, messages, found);
    for (const engine::LogMessage& message : messages) {
        found.push_back(fmt::format("{}: while starting: {}", sceneFile, Described(message)));
    }
    if (IsReady()) {
        LoadEveryLevel(runtime, *assets, log, checkpoint, found);
        // What the game has not read by now it comes to only by the names that it has read. A
        // mistake found already may be what leaves a file unloaded, such as a name left out, and
        // would be named again at every file that it leaves out.
        if (found.empty()) {
            // A level that the count leaves out is named by the count.
            std::set<std::string> levels;
            for (const int number : LevelNumbers(assets->List())) {
                levels.insert(LevelFile(number));
            }
            CheckEveryFileIsLoaded(*assets, noted->Noted(), LoadedByName, levels, found);
        }
    }
}

} // namespace

Mistakes CheckContent(const std::shared_ptr<const engine::AssetSource>& assets,
                      const std::function<void(engine::Runtime&)>& plugInDrawing,
                      const std::function<void()>& checkpoint) {
    const Checkpoint check = [&checkpoint] {
        if (checkpoint) {
            checkpoint();
        }
    };
    Mistakes found;
    LoadEveryFile(assets, plugInDrawing, check, found);
    StartTheGame(assets, check, found);
    // A broken template is met again in every file that places it.
    Mistakes once;
    for (std::string& mistake : found) {
        if (std::ranges::count(once, mistake) == 0) {
            once.push_back(std::move(mistake));
        }
    }
    return once;
}

} // namespace content
